/*
 * Packs text with gzip and zlib and checks that it inflates unchanged, then that damaged input and
 * output beyond a given limit are refused.
 */
#include "engine/base/Inflate.h"

#include "tests/support/ParticlePlistWriter.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

namespace {

// Copies the output whatever the result, so callers can also check what a failed call leaves
// behind.
bool inflateText(const std::string& packed, std::size_t maxLength, std::string* out)
{
    engine::Bytes bytes;
    const bool ok = engine::inflateBytes(reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size(),
                                         maxLength, bytes);
    *out = std::string(bytes.begin(), bytes.end());
    return ok;
}

TEST(Inflate, ReadsGzipAndZlibStreams)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "particle " + std::to_string(i) + "\n";
    std::string out;
    EXPECT_TRUE(inflateText(testsupport::gzipBytes(text), 1 << 20, &out));
    EXPECT_EQ(out, text);

    // compressBound gives the worst-case size for the buffer. compress then replaces length with
    // the real size, to which the string is cut below.
    uLongf length = compressBound(static_cast<uLong>(text.size()));
    std::string zlib(length, '\0');
    compress(reinterpret_cast<Bytef*>(zlib.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    zlib.resize(length);
    EXPECT_TRUE(inflateText(zlib, 1 << 20, &out));
    EXPECT_EQ(out, text);
}

TEST(Inflate, RefusesDamagedTruncatedAndOversizedStreams)
{
    const std::string text(100000, 'x');
    const std::string packed = testsupport::gzipBytes(text);
    std::string out;
    EXPECT_FALSE(inflateText(packed.substr(0, packed.size() / 2), 1 << 20, &out));
    // No partly inflated text may be left over from a truncated stream.
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(inflateText("not compressed at all", 1 << 20, &out));
    EXPECT_FALSE(inflateText("", 1 << 20, &out));
    // The limit is inclusive: 99,999 bytes refuse this text of 100,000, while exactly 100,000
    // accept it in the last check.
    EXPECT_FALSE(inflateText(packed, text.size() - 1, &out)); // would grow past the bound
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(inflateText(packed, text.size(), &out));
}

} // namespace
