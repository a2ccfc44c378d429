/*
 * Feeds the manager a small unit file built in memory and compares the tables it keeps with the
 * values put in. The bytes go in as a stream, whole or damaged, and in the last test through the
 * resource folder, where property lists are read as well. A new manager for each test or damaged
 * case keeps the tables of one load out of the next.
 */
#include "qenCore/particle/ParticleDataManager.h"

#include "qenCore/data/InputStream.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParticleFileWriter.h"
#include "tests/support/PlistWriter.h"
#include "tests/support/ResourceFolder.h"

#include <gtest/gtest.h>

namespace {

using cc::ParticleDataManager;
using testsupport::FlyerFile;

FlyerFile sampleFlyer()
{
    // The header holds lists of different lengths, one of them empty, so a reader that skips a
    // fixed number of bytes would start the tables at the wrong place.
    FlyerFile file;
    file.header = {{{1, 2, 3}, {4, 5, 6}}, {}, {{-7, 8, 9}}};
    FlyerFile::Unit bee{11, "bee", {}};
    for (int i = 0; i < 16; ++i) bee.rest[static_cast<std::size_t>(i)] = static_cast<int16_t>(100 + i);
    FlyerFile::Unit moth{-2, "moth", {}};
    // Only the last of the sixteen trailing numbers is set, and to a negative value, so a shift by
    // one or a lost sign shows up.
    moth.rest[15] = -300;
    file.tables = {{bee, moth}, {}, {moth}};
    return file;
}

bool load(ParticleDataManager& manager, const std::string& bytes)
{
    // The stream ends with this call, so the tests look at the tables after their source is gone.
    cc::InputStream stream(std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return manager.initWithStream(stream);
}

TEST(ParticleDataManagerTest, SkipsTheHeaderAndKeepsTheUnitsInFileOrder)
{
    ParticleDataManager manager;
    ASSERT_TRUE(load(manager, sampleFlyer().bytes()));
    EXPECT_EQ(manager.getTableCount(), 3);
    const auto& tables = manager.getTables();
    ASSERT_EQ(tables.size(), 3u);
    ASSERT_EQ(tables[0].size(), 2u);
    EXPECT_TRUE(tables[1].empty());
    const ParticleDataManager::ParticleUnit& bee = tables[0][0];
    EXPECT_EQ(bee.name, "bee");
    EXPECT_EQ(bee.values[0], 11);
    // The leading number takes index 0 and pushes the others up by one: rest[0] = 100 lands in
    // values[1] and rest[15] = 115 in values[16].
    EXPECT_EQ(bee.values[1], 100);
    EXPECT_EQ(bee.values[16], 115);
    EXPECT_EQ(tables[2][0].name, "moth");
    EXPECT_EQ(tables[2][0].values[0], -2);
    EXPECT_EQ(tables[2][0].values[16], -300);
}

TEST(ParticleDataManagerTest, DamagedFilesFailAndKeepWholeTables)
{
    const std::string full = sampleFlyer().bytes();
    // One header list is announced, with a length of -1 here and of 32767 below, and no data
    // follows either.
    testsupport::BigEndianWriter negativeHeader;
    negativeHeader.WriteJInt16(1).WriteJInt16(-1);
    testsupport::BigEndianWriter hugeHeader;
    hugeHeader.WriteJInt16(1).WriteJInt16(0x7FFF);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t tables;
    };
    // The cut of three bytes falls in the moth of the third table. The two tables before it stay,
    // the empty one included, and the load still reports failure.
    const Case cases[] = {
        {"empty", "", 0},
        {"cut in the header", full.substr(0, 5), 0},
        {"cut in the last unit", full.substr(0, full.size() - 3), 2},
        {"negative header count", negativeHeader.str(), 0},
        {"header beyond the file", hugeHeader.str(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleDataManager manager;
        EXPECT_FALSE(load(manager, c.bytes));
        EXPECT_EQ(manager.getTables().size(), c.tables);
    }
}

TEST(ParticleDataManagerTest, FilesAndPropertyListsComeThroughTheResourceFolder)
{
    testsupport::ResourceFolder folder;
    testsupport::LogCapture log;
    ParticleDataManager manager;
    EXPECT_FALSE(manager.initWithFile("Scene/flyer.bin"));
    EXPECT_TRUE(log.contains("LoadFile :Scene/flyer.bin Failed!"));
    folder.write("Scene/flyer.bin", sampleFlyer().bytes());
    // The same manager succeeds once the file exists, so an earlier failure does not stick.
    EXPECT_TRUE(manager.initWithFile("Scene/flyer.bin"));
    EXPECT_EQ(manager.getTables().size(), 3u);

    folder.write("particles/star.plist", testsupport::PlistWriter().key("maxParticles").integer(40).finish());
    EXPECT_EQ(manager.getParticleValueMapBy("particles/star.plist").at("maxParticles").asInt(), 40);
    folder.write("particles/star.plist", testsupport::PlistWriter().key("maxParticles").integer(7).finish());
    // The file now says 7, but the first read, 40, is still returned.
    EXPECT_EQ(manager.getParticleValueMapBy("particles/star.plist").at("maxParticles").asInt(), 40)
        << "read once, then cached";
    EXPECT_TRUE(manager.getParticleValueMapBy("particles/missing.plist").empty());
}

} // namespace
