/*
 * Inflates a whole in-memory zlib or gzip stream, growing the output by at most 64 KiB per step
 * until zlib reports the end, an error stops it or the size limit is reached.
 */
#include "engine/base/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

bool inflateBytes(const std::uint8_t* data, std::size_t length, std::size_t maxLength, Bytes& out)
{
    out.clear();
    // `avail_in` is a uInt, so a longer input could not be passed in one piece.
    if (!data || length == 0 || length > UINT_MAX)
        return false;
    z_stream stream{};
    // 15 window bits + 32: accept both the zlib and the gzip header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(length);

    constexpr std::size_t kChunk = 64 * 1024;
    int status = Z_OK;
    while (status == Z_OK) {
        if (out.size() >= maxLength) {
            status = Z_BUF_ERROR;
            break;
        }
        const std::size_t room = std::min(kChunk, maxLength - out.size());
        const std::size_t used = out.size();
        out.resize(used + room);
        stream.next_out = out.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // Trims to the bytes really written, so the next round's `used` is the true write
        // position: 65000 of 65536 left unused keeps 536.
        out.resize(used + (room - stream.avail_out));
        // No progress with input left means the stream is cut short.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace engine
