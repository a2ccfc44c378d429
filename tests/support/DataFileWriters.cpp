/*
 * Turns in-memory descriptions of game data files into their bytes and builds small PNG images.
 * The bytes() methods walk their members in file order, so the order of the write calls is the
 * format. Counts are taken from the vectors, while fixed-size arrays and the value lists of AI
 * conditions and actions go out without one. For images, makePng packs the pixels with zlibStored
 * and wraps them with pngChunk; pngContainer strips the outer parts of such a file and hands the
 * rest to imageContainer.
 */
#include "tests/support/DataFileWriters.h"

namespace testsupport {

namespace {

uint32_t crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // Works from the low bit up. The subtraction gives all ones when the low bit is set and
        // zero otherwise, so the polynomial is applied only for set bits.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t adler32(const std::string& bytes)
{
    // The sum starts at 1, so empty input gives 1. For the single byte 97 both sums become 98 and
    // the result is 0x00620062.
    uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::string pngChunk(const std::string& type, const std::string& data)
{
    BigEndianWriter chunk;
    // The length counts the data alone, while the checksum covers type and data. An empty chunk
    // such as IEND therefore still has a checksum over its type.
    chunk.WriteJUInt32(static_cast<uint32_t>(data.size())).WriteBytes(type).WriteBytes(data);
    chunk.WriteJUInt32(crc32(type + data));
    return chunk.str();
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string& raw)
{
    std::string out("\x78\x01", 2);
    std::size_t offset = 0;
    // Runs at least once, so that empty input still yields the final block a deflate stream must
    // end with.
    do {
        // A stored block has a 16-bit length. 70000 bytes become blocks of 65535 and 4465, with
        // only the second marked last; exactly 65535 bytes give a single block.
        const std::size_t length = std::min<std::size_t>(raw.size() - offset, 65535);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        // The length goes low byte first, unlike the big-endian fields around it, and is followed
        // by its complement. For 4465 (0x1171) the four bytes are 71 11 8E EE.
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw, offset, length);
        offset += length;
    } while (offset < raw.size());
    BigEndianWriter tail;
    // Taken over the raw bytes, without the block headers.
    tail.WriteJUInt32(adler32(raw));
    return out + tail.str();
}

void writeAIValues(BigEndianWriter& w, const std::vector<AIFile::Value>& values)
{
    // Neither the kind nor the number of values is written, so a reader has to know both from the
    // type. A test must keep the values in step with the elements of that type.
    for (const AIFile::Value& value : values) {
        switch (value.kind) {
        case 1:
        case 3: w.WriteStringUTF8(value.text); break;
        case 2:
        // Throws std::out_of_range when the value has no number; only the low 16 bits are written.
        case 4: w.WriteJInt16(static_cast<int16_t>(value.numbers.at(0))); break;
        case 6:
            // This kind carries its own count. The default case writes its numbers bare, and
            // nothing at all if there are none.
            w.WriteJInt32(static_cast<int32_t>(value.numbers.size()));
            for (int32_t n : value.numbers) w.WriteJInt32(n);
            break;
        default:
            for (int32_t n : value.numbers) w.WriteJInt32(n);
            break;
        }
    }
}

void writeAITypes(BigEndianWriter& w, const std::vector<AIFile::Type>& types)
{
    w.WriteJInt16(static_cast<int16_t>(types.size()));
    for (const AIFile::Type& type : types) w.WriteJInt16(type.id).WriteArray1Int16(type.elements);
}

void writeAIActions(BigEndianWriter& w, const std::vector<AIFile::Action>& actions)
{
    for (const AIFile::Action& action : actions) {
        w.WriteJInt16(action.typeId);
        writeAIValues(w, action.values);
    }
}

} // namespace

std::string splitFileMeta(uint16_t mask, int8_t maskedBytes, const std::string& firstPart, const std::string& secondPart)
{
    BigEndianWriter w;
    // The mask goes out unmasked and first, because the two paths after it can't be read without
    // it.
    w.WriteJUInt16(mask).WriteInt8(maskedBytes);
    w.WriteEncryptStringUTF8(firstPart, mask).WriteEncryptStringUTF8(secondPart, mask);
    return w.str();
}

std::string maskLeadingBytes(const std::string& contents, uint16_t mask, std::size_t maskedBytes)
{
    std::string out = contents;
    // The second bound covers contents shorter than the masked part. With mask 0x1234 the byte
    // 0x41 becomes 0x75, and applying the same mask again restores it.
    for (std::size_t i = 0; i < maskedBytes && i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ (mask & 0xFF));
    return out;
}

std::string imageContainer(int32_t form, const std::string& data)
{
    BigEndianWriter w;
    w.WriteJInt32(static_cast<int32_t>(data.size())).WriteJInt32(form).WriteBytes(data);
    return w.str();
}

std::string pngContainer(const std::string& pngFile)
{
    // Needs at least 20 bytes, as the subtraction is unsigned, and the end chunk must come last. A
    // 100-byte file leaves 80 bytes, starting at offset 8.
    return imageContainer(0, pngFile.substr(8, pngFile.size() - 8 - 12));
}

std::string makePng(int width, int height, const std::vector<uint32_t>& rgba)
{
    BigEndianWriter header;
    header.WriteJInt32(width).WriteJInt32(height);
    header.WriteUInt8(8).WriteUInt8(6).WriteUInt8(0).WriteUInt8(0).WriteUInt8(0); // 8-bit RGBA
    std::string raw;
    // Each row is one filter byte plus four bytes a pixel, so a 2 x 2 image gives 18 raw bytes.
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        for (int x = 0; x < width; ++x) {
            // Throws when there are fewer than width x height pixels; surplus ones are ignored.
            const uint32_t pixel = rgba.at(static_cast<std::size_t>(y * width + x));
            for (int shift = 24; shift >= 0; shift -= 8) raw.push_back(static_cast<char>((pixel >> shift) & 0xFF));
        }
    }
    return std::string("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header.str()) + pngChunk("IDAT", zlibStored(raw))
        + pngChunk("IEND", "");
}

std::string I18nFile::bytes() const
{
    BigEndianWriter w;
    w.WriteJInt16(static_cast<int16_t>(textPairs.size()));
    for (const auto& pair : textPairs) w.WriteStringUTF8(pair.first).WriteStringUTF8(pair.second);
    w.WriteJInt16(static_cast<int16_t>(fonts.size()));
    for (const auto& entry : fonts) {
        w.WriteStringUTF8(entry.first).WriteJInt16(static_cast<int16_t>(entry.second.size()));
        for (const std::string& path : entry.second) w.WriteStringUTF8(path);
    }
    w.WriteJInt16(static_cast<int16_t>(tags.size()));
    for (const std::string& tag : tags) w.WriteStringUTF8(tag);
    // The number of groups is fixed and not written. The group sizes take 32 bits, unlike the
    // 16-bit counts above.
    for (const TextIds& group : sourceIds) {
        w.WriteJInt32(static_cast<int32_t>(group.size()));
        for (const auto& entry : group) w.WriteStringUTF8(entry.first).WriteJInt32(entry.second);
    }
    return w.str();
}

std::string LanguageDataFile::bytes() const
{
    BigEndianWriter w;
    for (const IdTexts& group : translations) {
        w.WriteJInt32(static_cast<int32_t>(group.size()));
        // Id before text, the reverse of the entries in I18nFile's sourceIds.
        for (const auto& entry : group) w.WriteJInt32(entry.first).WriteStringUTF8(entry.second);
    }
    return w.str();
}

std::string SceneConfigFile::bytes() const
{
    BigEndianWriter w;
    for (int16_t value : header) w.WriteJInt16(value);
    w.WriteJInt16(static_cast<int16_t>(classes.size()));
    for (const AnimationClass& entry : classes)
        w.WriteBool(entry.flag).WriteInt8(entry.resType).WriteInt8(entry.value1).WriteInt8(entry.value2).WriteStringUTF8(entry.fileName);
    w.WriteJInt16(static_cast<int16_t>(scenes.size()));
    // The count above is of scenes, not strings: two scenes give a count of 2 followed by eight
    // strings.
    for (const auto& scene : scenes)
        for (const std::string& text : scene) w.WriteStringUTF8(text);
    w.WriteJInt16(static_cast<int16_t>(images.size()));
    for (const auto& image : images) w.WriteStringUTF8(image.first).WriteBool(image.second);
    return w.str();
}

std::string SceneFile::bytes() const
{
    BigEndianWriter w;
    w.WriteStringUTF8(name).WriteJInt32(value);
    for (const std::string& text : texts) w.WriteStringUTF8(text);
    w.WriteJInt16(static_cast<int16_t>(classes.size()));
    for (const ObjectClass& entry : classes)
        w.WriteJInt16(entry.aiId).WriteInt8(entry.aiType).WriteInt8(entry.flag).WriteStringUTF8(entry.name);
    // Unsigned, unlike the class count, so up to 65535 objects fit.
    w.WriteJUInt16(static_cast<uint16_t>(objects.size()));
    for (const Object& entry : objects) {
        // Object has no members for these four fields, so each object gets the same fixed values.
        w.WriteStringUTF8("a").WriteStringUTF8("b").WriteStringUTF8("c").WriteJInt16(0);
        w.WriteArray1Int16(entry.baseInfo).WriteInt8(entry.classIndex);
    }
    w.WriteJInt16(0);
    return w.str();
}

std::string AIFile::bytes() const
{
    BigEndianWriter w;
    writeAITypes(w, condTypes);
    writeAITypes(w, actionTypes);
    w.WriteJInt16(static_cast<int16_t>(aiTypes.size()));
    for (const AIType& type : aiTypes) {
        w.WriteStringUTF8(type.name).WriteJInt16(static_cast<int16_t>(type.states.size()));
        for (const State& state : type.states) {
            w.WriteStringUTF8(state.name).WriteJInt16(static_cast<int16_t>(state.blocks.size()));
            for (const Block& block : state.blocks) {
                // All three counts come before the first list, and the lists then follow in the
                // same order.
                w.WriteJInt16(static_cast<int16_t>(block.conditions.size()));
                w.WriteJInt16(static_cast<int16_t>(block.actions.size()));
                w.WriteJInt16(static_cast<int16_t>(block.furtherActions.size()));
                for (const Condition& condition : block.conditions) {
                    // Conditions have an operator byte ahead of the type id; actions start
                    // directly with the id.
                    w.WriteInt8(condition.op).WriteJInt16(condition.typeId);
                    writeAIValues(w, condition.values);
                }
                writeAIActions(w, block.actions);
                writeAIActions(w, block.furtherActions);
            }
        }
    }
    return w.str();
}

} // namespace testsupport
