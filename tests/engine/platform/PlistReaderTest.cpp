/*
 * Checks the plist reader on documents that are built by PlistWriter or spelled out as raw text.
 * The tests go through readMapFromData, which takes a pointer and a length; one check also uses
 * readVectorFromData for an array root. Broken input must show up as an empty or smaller result,
 * since the tests look for no error value.
 */
#include "engine/platform/PlistReader.h"

#include "tests/support/PlistWriter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
ValueMap read(const std::string& text) { return plist::readMapFromData(text.data(), text.size()); }
} // namespace

TEST(PlistReader, ReadsEveryElementKind)
{
    testsupport::PlistWriter w;
    w.key("name").string("star & moon");
    w.key("count").integer(-12);
    // Five billion does not fit in 32 bits, so it is read back as a double, which holds it
    // exactly.
    w.key("big").integer(5000000000LL);
    w.key("speed").real(2.5);
    w.key("on").boolean(true);
    w.key("off").boolean(false);
    // Dates and data blocks are expected back as their plain text: "AAEC" stays as it is and is
    // not decoded.
    w.key("when").raw("<date>2024-01-02T03:04:05Z</date>\n");
    w.key("blob").raw("<data>AAEC</data>\n");
    w.key("list").beginArray().integer(1).string("two").beginDict().key("k").real(3).endDict().endArray();
    w.key("inner").beginDict().key("deep").beginDict().key("x").integer(7).endDict().endDict();
    ValueMap map = read(w.finish());

    EXPECT_EQ(map["name"].asString(), "star & moon");
    EXPECT_EQ(map["count"].getType(), Value::Type::Integer);
    EXPECT_EQ(map["count"].asInt(), -12);
    EXPECT_DOUBLE_EQ(map["big"].asDouble(), 5000000000.0);
    EXPECT_DOUBLE_EQ(map["speed"].asDouble(), 2.5);
    EXPECT_TRUE(map["on"].asBool());
    EXPECT_EQ(map["off"].getType(), Value::Type::Bool);
    EXPECT_EQ(map["when"].asString(), "2024-01-02T03:04:05Z");
    EXPECT_EQ(map["blob"].asString(), "AAEC");
    const ValueVector& list = map["list"].asValueVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].asString(), "two");
    EXPECT_DOUBLE_EQ(list[2].asValueMap().at("k").asDouble(), 3.0);
    EXPECT_EQ(map["inner"].asValueMap().at("deep").asValueMap().at("x").asInt(), 7);
}

TEST(PlistReader, BrokenOrForeignDocumentsGiveEmptyResults)
{
    std::string good = testsupport::PlistWriter().key("a").integer(1).finish();
    const std::string cases[] = {
        "",
        "not xml at all",
        good.substr(0, good.size() / 2),
        "<plist><array><integer>1</integer></array></plist>", // an array root is not a dictionary
        "<?xml version=\"1.0\"?><html><body/></html>",
    };
    for (const std::string& text : cases)
        EXPECT_TRUE(read(text).empty()) << text;
    // The array document from the list above is well formed: read as a vector it gives its single
    // element.
    EXPECT_EQ(plist::readVectorFromData(cases[3].data(), cases[3].size()).size(), 1u);
}

TEST(PlistReader, KeysWithoutValuesAndUnknownElementsAreSkipped)
{
    // "lonely" is followed by another key, "odd" by an element the reader does not know, and
    // "last" by the end of the dictionary. Dropping them must not shift "kept" away from its 3.
    ValueMap map = read(testsupport::PlistWriter()
                            .key("lonely")
                            .key("kept")
                            .integer(3)
                            .key("odd")
                            .raw("<color>red</color>\n")
                            .key("last")
                            .finish());
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map["kept"].asInt(), 3);
}

TEST(PlistReader, DeepNestingIsCutOffWithoutCrashing)
{
    std::string text = "<plist><dict>";
    for (int i = 0; i < 5000; ++i)
        text += "<key>k</key><dict>";
    for (int i = 0; i < 5000; ++i)
        text += "</dict>";
    text += "</dict></plist>";
    ValueMap map = read(text);
    // Just the outermost level is checked: its one key "k" must survive, however deep the reader
    // goes before it stops.
    EXPECT_EQ(map.size(), 1u);
}
