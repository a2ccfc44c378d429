/*
 * Builds property-list text from key and value pairs, and turns image bytes into text that can be
 * stored in such a list. ParticlePlist gathers pairs until text() writes them out. Separately,
 * embeddedImageData() compresses first and encodes second, and its result can be handed to
 * setText().
 */
#include "tests/support/ParticlePlistWriter.h"

#include "tests/support/PlistWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace testsupport {

ParticlePlist& ParticlePlist::set(const std::string& key, double value)
{
    // Appends without looking for the key, so setting a key twice writes it twice.
    numbers.emplace_back(key, value);
    return *this;
}

ParticlePlist& ParticlePlist::setText(const std::string& key, const std::string& value)
{
    texts.emplace_back(key, value);
    return *this;
}

std::string ParticlePlist::text() const
{
    PlistWriter w;
    for (const auto& [key, value] : numbers)
        w.key(key).real(value);
    for (const auto& [key, value] : texts)
        w.key(key).string(value);
    return w.finish();
}

std::string gzipBytes(const std::string& bytes)
{
    z_stream stream{};
    // 15 window bits + 16: a gzip header and trailer.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream. Room for the whole result lets the single
    // Z_FINISH call below complete; total_out then trims the excess.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string base64Text(const std::string& bytes, std::size_t lineLength)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    auto put = [&](char c) {
        // A full line takes lineLength + 1 characters with its break, so at 64 the remainder
        // modulo 65 is 64 when a break is due. Breaking before the next character leaves no
        // trailing newline.
        if (lineLength > 0 && !out.empty() && out.size() % (lineLength + 1) == lineLength)
            out.push_back('\n');
        out.push_back(c);
    };
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n input bytes yield n + 1 symbols and the rest is padding: the single byte 4D gives
        // "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            put(k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=');
    }
    return out;
}

std::string embeddedImageData(const std::string& imageFileBytes)
{
    return base64Text(gzipBytes(imageFileBytes), 64);
}

} // namespace testsupport
