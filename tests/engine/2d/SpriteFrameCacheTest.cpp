/*
 * Feeds generated plists to the sprite frame cache and checks which frames come out of
 * well-formed, odd and failing input. SetUp() stores one 64×32 picture as ui/sheet.png; the tests
 * put plists beside it, load them and look frames up by name. A plist must be added as a resource
 * before it is loaded. The cache is a shared instance, and the frame count in the last test
 * assumes that it starts without frames.
 */
#include "engine/2d/SpriteFrameCache.h"
#include "engine/renderer/TextureCache.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/PlistWriter.h"
#include "tests/support/RenderingTest.h"

using namespace engine;
using testsupport::PackedFrame;

namespace {

class SpriteFrameCacheTest : public testsupport::RenderingTest {
protected:
    void SetUp() override
    {
        RenderingTest::SetUp();
        addResource("ui/sheet.png", testsupport::pngBytes(*testsupport::solidImage(64, 32, {9, 9, 9, 255})));
        cache = SpriteFrameCache::getInstance();
    }
    SpriteFrameCache* cache = nullptr;
};

} // namespace

TEST_F(SpriteFrameCacheTest, ReadsBothTexturePackerFormatsRelativeToThePlist)
{
    // Offset, trimmed size and original size all differ for a.png, so a mix-up between the fields
    // would show in the checks below.
    std::vector<PackedFrame> frames = {{"a.png", Rect(1, 2, 10, 12), true, Vec2(1, -1), Size(14, 16), {"alias.png"}},
                                       {"b.png", Rect(20, 0, 8, 8), false, Vec2(), Size(8, 8), {}}};
    for (int format : {2, 3}) {
        SCOPED_TRACE(format);
        // Frames from the format 2 pass would otherwise still be there in the format 3 pass and
        // satisfy the lookups without the new plist being read.
        cache->removeSpriteFrames();
        addResource("ui/sheet.plist", testsupport::texturePackerPlist(frames, "sheet.png", format));
        ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/sheet.plist"));
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("ui/sheet.plist"));
        SpriteFrame* a = cache->getSpriteFrameByName("a.png");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->getRect(), Rect(1, 2, 10, 12));
        EXPECT_TRUE(a->isRotated());
        EXPECT_EQ(a->getOffset(), Vec2(1, -1));
        EXPECT_EQ(a->getOriginalSize(), Size(14, 16));
        // The plist names just "sheet.png"; the texture is keyed as ui/sheet.png because the name
        // is taken relative to the plist's folder.
        EXPECT_EQ(a->getTexture(), TextureCache::getInstance()->getTextureForKey("ui/sheet.png"));
        // Aliases are expected from format 3 alone; in the format 2 pass the lookup has to give
        // null.
        EXPECT_EQ(cache->getSpriteFrameByName("alias.png") != nullptr, format == 3);
        EXPECT_FALSE(cache->getSpriteFrameByName("b.png")->isRotated());
    }
    // The frames of the last pass, format 3, are still loaded here. Removing them by file must
    // also clear the file's loaded mark.
    cache->removeSpriteFramesFromFile("ui/sheet.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("a.png"), nullptr);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("ui/sheet.plist"));
}

TEST_F(SpriteFrameCacheTest, MissingKeysGivePartialResultsNeverACrash)
{
    testsupport::PlistWriter w;
    w.key("frames").beginDict();
    w.key("empty.png").beginDict().endDict();
    // The text breaks off before the size, so the position is read as (4, 4) and the size stays
    // zero.
    w.key("half.png").beginDict().key("frame").string("{{4,4}").endDict();
    // Both values have the wrong type: a number where a rectangle string belongs, and the string
    // "yes", which counts as true.
    w.key("typed.png").beginDict().key("frame").integer(5).key("rotated").string("yes").endDict();
    w.key("notadict.png").string("{{0,0},{1,1}}");
    w.endDict();
    w.key("metadata").beginDict().key("textureFileName").string("sheet.png").endDict();
    addResource("ui/odd.plist", w.finish());
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/odd.plist"));
    // An entry that is not a dictionary is skipped without failing the load.
    EXPECT_EQ(cache->getSpriteFrameByName("notadict.png"), nullptr);
    SpriteFrame* half = cache->getSpriteFrameByName("half.png");
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->getRect(), Rect(4, 4, 0, 0));
    // An entry without any keys still becomes a frame, with a zero rectangle.
    EXPECT_EQ(cache->getSpriteFrameByName("empty.png")->getRect(), Rect());
    EXPECT_TRUE(cache->getSpriteFrameByName("typed.png")->isRotated());
}

TEST_F(SpriteFrameCacheTest, MissingFilesOrTexturesAddNothing)
{
    EXPECT_FALSE(cache->addSpriteFramesWithFile("ui/none.plist"));
    addResource("ui/lost.plist", testsupport::texturePackerPlist({{"x.png", Rect(0, 0, 2, 2), false, Vec2(), Size(2, 2), {}}},
                                                               "gone.png"));
    // The plist itself is readable and lists x.png, but its texture does not exist, so the frame
    // must not be added either.
    EXPECT_FALSE(cache->addSpriteFramesWithFile("ui/lost.plist"));
    addResource("ui/broken.plist", "<plist><dict><key>frames</key><dict>");
    EXPECT_FALSE(cache->addSpriteFramesWithFile("ui/broken.plist"));
    // No metadata: the texture is the plist's name with ".png".
    addResource("ui/sheet.plist", testsupport::PlistWriter().key("frames").beginDict().key("y.png").beginDict()
                                      .key("frame").string("{{0,0},{4,4}}").endDict().endDict().finish());
    // Works because SetUp() stored ui/sheet.png, the name derived from this plist.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("ui/sheet.plist"));
    EXPECT_NE(cache->getSpriteFrameByName("y.png"), nullptr);
    EXPECT_EQ(cache->getSpriteFrameByName("x.png"), nullptr);
    // Of the four loads tried, the last one alone adds a frame, y.png.
    EXPECT_EQ(cache->getSpriteFrameCount(), 1u);
}
