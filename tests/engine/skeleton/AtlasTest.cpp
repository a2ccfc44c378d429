/*
 * Parses atlas text into pages and regions and checks names, rectangles, offsets and page
 * textures. Text goes straight to Atlas::parse, while the texture tests load atlas files through
 * the fixture's resources. Malformed text has to give null as a whole, but a missing page picture
 * only costs the texture.
 */
#include "engine/skeleton/Atlas.h"

#include "tests/support/SkeletonFixture.h"
#include "tests/support/SkeletonWriter.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::atlasText;

namespace {

class AtlasTest : public testsupport::SkeletonFixture {};

const std::vector<testsupport::AtlasRegionDesc> kRegions = {{"body", 0, 0, 8, 16, false}, {"blade", 8, 2, 4, 6, true}};

} // namespace

TEST_F(AtlasTest, ReadsPagesAndRegionsInBothLayouts)
{
    for (bool newer : {false, true}) {
        SCOPED_TRACE(newer ? "newer layout" : "older layout");
        auto atlas = Atlas::parse(atlasText("page.png", 16, 32, kRegions, newer), "FX/", false);
        ASSERT_NE(atlas, nullptr);
        ASSERT_EQ(atlas->getPages().size(), 1u);
        EXPECT_EQ(atlas->getPages()[0].name, "page.png");
        EXPECT_EQ(atlas->getPages()[0].path, "FX/page.png");
        EXPECT_EQ(atlas->getPages()[0].size, Size(16, 32));
        ASSERT_EQ(atlas->getRegions().size(), 2u);
        const AtlasRegion* blade = atlas->findRegion("blade");
        ASSERT_NE(blade, nullptr);
        // The rectangle keeps the width and height as written, 4 by 6, although the region is
        // stored turned; the turn is told only by the flag.
        EXPECT_EQ(blade->rect, Rect(8, 2, 4, 6));
        EXPECT_TRUE(blade->rotated);
        EXPECT_EQ(blade->originalSize, Size(4, 6)); // no whitespace stripped: the packed size
        EXPECT_FALSE(atlas->findRegion("body")->rotated);
        EXPECT_EQ(atlas->findRegion("missing"), nullptr);
    }
}

TEST_F(AtlasTest, ReadsSeveralPagesAndWhitespaceOffsets)
{
    // The blank line ends the first page. Page one spells its region out in xy, size, orig and
    // offset; page two packs the same facts into fours, so "offsets: 1, 2, 4, 5" is offset (1, 2)
    // and original size (4, 5).
    const std::string text = "a.png\nsize: 8,8\nfilter: Nearest,Nearest\none\n  xy: 1, 2\n  size: 3, 4\n"
                             "  orig: 5, 6\n  offset: 1, 1\n  index: 3\n  split: 1, 1, 1, 1\n\n"
                             "b.png\nformat: RGBA4444\ntwo\n  bounds: 0, 0, 2, 2\n  offsets: 1, 2, 4, 5\n";
    auto atlas = Atlas::parse(text, "", false);
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_FALSE(atlas->getPages()[0].linearFilter);
    const AtlasRegion* one = atlas->findRegion("one");
    const AtlasRegion* two = atlas->findRegion("two");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->page, 0u);
    EXPECT_EQ(one->originalSize, Size(5, 6));
    EXPECT_EQ(one->offset, Vec2(1, 1));
    EXPECT_EQ(one->index, 3);
    EXPECT_EQ(two->page, 1u);
    EXPECT_EQ(two->offset, Vec2(1, 2));
    EXPECT_EQ(two->originalSize, Size(4, 5));
}

TEST_F(AtlasTest, LoadsPageTexturesBesideTheAtlasFile)
{
    auto atlas = Atlas::createFromFile("EFFECT/hero.atlas");
    ASSERT_NE(atlas, nullptr);
    Texture2D* texture = atlas->getTexture(*atlas->findRegion("body"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(16, 16));
    EXPECT_EQ(Atlas::createFromFile("EFFECT/none.atlas"), nullptr);
}

TEST_F(AtlasTest, AMissingPagePictureLeavesTheRegionWithoutTexture)
{
    addResource("EFFECT/lost.atlas", atlasText("lost.png", 16, 16, kRegions));
    auto atlas = Atlas::createFromFile("EFFECT/lost.atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getTexture(*atlas->findRegion("body")), nullptr);
}

TEST_F(AtlasTest, DamagedTextGivesNull)
{
    const std::string good = atlasText("page.png", 16, 32, kRegions);
    // The cuts are found by searching the good text: "size: 4" is 7 characters, so the blade's
    // size loses its second number, and "blade" plus its line break leaves a region with no
    // values. The body region before it is whole, so one bad region rejects the atlas. "nan" needs
    // its own row because the C number functions accept it.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"only blank lines", "\n\n  \n"},
        {"cut inside a number list", good.substr(0, good.rfind("size: 4") + 7)},
        {"cut after a region name", good.substr(0, good.find("blade") + 6)},
        {"region without size", "p.png\nr\n  xy: 1, 2\n"},
        {"letters for numbers", "p.png\nr\n  xy: a, b\n  size: 1, 1\n"},
        {"three numbers for two", "p.png\nr\n  xy: 1, 2, 3\n  size: 1, 1\n"},
        {"negative size", "p.png\nr\n  xy: 0, 0\n  size: -1, 1\n"},
        {"not a number", "p.png\nr\n  xy: nan, 0\n  size: 1, 1\n"},
        {"bad page size", "p.png\nsize: 16\nr\n  xy: 0, 0\n  size: 1, 1\n"},
    };
    // The prefix loop below ignores the results, since a cut between two regions can leave a
    // valid, shorter atlas.
    for (const auto& c : cases)
        EXPECT_EQ(Atlas::parse(c.text, "", false), nullptr) << c.what;
    // Every prefix either parses or gives null; none crashes.
    for (std::size_t n = 0; n < good.size(); ++n)
        (void)Atlas::parse(good.substr(0, n), "", false);
}
