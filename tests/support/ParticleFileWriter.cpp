/*
 * Serialises the particle and flyer structures into byte strings. ParticleFile::bytes() sets the
 * order of the sections, while ParticleWriter carries the version and the output buffer and writes
 * the nested records. No field tags are written, so the order of the write calls is the format:
 * moving, adding or dropping one shifts everything after it. Fields gated by a version are left
 * out entirely below it, even when a test has filled them in. FlyerFile::bytes() shares none of
 * this state and has no versions.
 */
#include "tests/support/ParticleFileWriter.h"

namespace testsupport {

namespace {

class ParticleWriter {
public:
    explicit ParticleWriter(int version) : _version(version) {}

    // The gate is the first version that has the field: has(103) holds for 103 and 106 but not for
    // 102.
    bool has(int gate) const { return _version >= gate; }
    BigEndianWriter& out() { return _out; }
    // Passes the stored pair on without computing a float, so Dec(1, 25) and Dec(2, 250) both mean
    // 2.5 but stay different pairs.
    void dec(const Dec& value) { _out.WriteJFloat(value.places, value.mantissa); }
    void text(const std::string& value) { _out.WriteStringUTF8(value); }
    void count32(std::size_t n) { _out.WriteJInt32(static_cast<int32_t>(n)); }
    // Lists counted here must stay within 32767 entries for the count to remain positive. Which of
    // the two count widths a list uses is part of the format, so they are not interchangeable.
    void count16(std::size_t n) { _out.WriteJInt16(static_cast<int16_t>(n)); }

    // Writes the tree depth first: an emitter's children come right after its own fields and
    // before its next sibling. A leaf writes a child count of 0, which ends the recursion. For A
    // with child B, followed by C, the sequence is 2, A, 1, B, 0, C, 0.
    void emitters(const std::vector<ParticleFile::Emitter>& list)
    {
        count32(list.size());
        for (const auto& emitter : list) {
            text(emitter.name);
            dec(emitter.x);
            dec(emitter.y);
            _out.WriteJInt32(emitter.zOrder);
            if (has(103)) text(emitter.pathName);
            emitters(emitter.children);
        }
    }

    // Serves both the emitter and the particle events of a description. Path-point events have a
    // different layout, without a key, and are written in path().
    void events(const std::vector<ParticleFile::Event>& list)
    {
        count32(list.size());
        for (const auto& event : list) {
            _out.WriteJInt32(event.type);
            dec(event.key);
            text(event.text1);
            _out.WriteJInt32(event.number);
            dec(event.value);
            text(event.text2);
        }
    }

    void description(const ParticleFile::Description& d)
    {
        text(d.name);
        text(d.namePath);
        text(d.pathName);
        text(d.textureFile);
        if (has(106)) text(d.packedTextureName);
        text(d.deathGroupName);
        if (has(101)) text(d.customZoneName);
        _out.WriteBool(d.rotationFollowsDirection).WriteBool(d.loopForever);
        _out.WriteInt8(d.emitterMode).WriteInt8(d.positionType).WriteJInt32(d.totalParticles);
        dec(d.duration);
        _out.WriteJInt32(d.loopCount).WriteInt8(d.zoneType);
        _out.WriteBool(d.outlineOnly).WriteBool(d.removeOnFinish).WriteBool(d.separateXYSize);
        _out.WriteJInt16(d.blendSource).WriteJInt16(d.blendDestination).WriteBool(d.continuousEmission);
        if (has(101)) _out.WriteInt8(d.endColorMode);
        if (has(105)) {
            // The seven flags go out without a count, so the array's size and order are fixed by
            // the format.
            for (bool flag : d.batchFlags) _out.WriteBool(flag);
        }
        // One gate covers the texture name and both event lists, which sit ahead of the time
        // lines; an older version goes straight on to the time line count.
        if (has(102)) {
            text(d.dynamicTextureName);
            events(d.emitterEvents);
            events(d.particleEvents);
        }
        count16(d.timeLines.size());
        for (const auto& line : d.timeLines) {
            _out.WriteJInt16(line.type);
            dec(line.storedA);
            dec(line.storedB);
            count32(line.points.size());
            for (const auto& point : line.points) {
                dec(point.first);
                dec(point.second);
            }
        }
    }

    // No count is stored, so exactly valueCount decimals must go out whatever the caller filled
    // in. Missing values are padded with zero and surplus ones dropped: a skew given one value
    // writes it and then three zeros.
    void transform(const ParticleFile::Transform& t, std::size_t valueCount)
    {
        _out.WriteBool(t.relative).WriteBool(t.enabled).WriteInt8(t.easeType);
        for (std::size_t i = 0; i < valueCount; ++i) dec(i < t.values.size() ? t.values[i] : Dec{});
    }

    void path(const ParticleFile::Path& p)
    {
        text(p.name);
        for (const Dec& value : p.startOffset) dec(value);
        _out.WriteBool(p.loopForever).WriteJInt32(p.repeatCount).WriteInt8(p.easeType);
        if (has(104)) _out.WriteBool(p.reRandomise);
        count32(p.points.size());
        for (const auto& point : p.points) {
            _out.WriteInt8(point.segmentType);
            dec(point.duration);
            dec(point.durationVariance);
            _out.WriteInt8(point.easeType);
            for (const Dec& value : point.vectors) dec(value);
            transform(point.rotation, 6);
            transform(point.scale, 6);
            transform(point.skew, 4);
            count16(point.events.size());
            for (const auto& event : point.events) {
                _out.WriteJInt32(event.type);
                text(event.text1);
                // The byte order differs from the type field above: 1 is written as 01 00 00 00
                // here, but as 00 00 00 01 there.
                _out.WriteInt32(event.number); // little-endian
                dec(event.value);
                text(event.text2);
            }
        }
    }

private:
    int _version;
    BigEndianWriter _out;
};

} // namespace

std::string ParticleFile::bytes() const
{
    ParticleWriter w(version);
    // This must stay a reference to the writer's own buffer, so that direct writes and those made
    // through w land in one stream in call order.
    BigEndianWriter& out = w.out();
    // The version is written first and without a gate, because it decides which of the later
    // fields are present.
    out.WriteJInt16(version);
    if (w.has(105)) w.text(headerText);
    if (w.has(106)) {
        w.count32(packed.size());
        for (const auto& info : packed) {
            w.text(info.name);
            w.text(info.textureFile);
            w.count32(info.frames.size());
            for (const auto& frame : info.frames) {
                w.text(frame.name);
                w.count32(frame.rects.size());
                // The two words are written as given; packing is up to the caller. For x = 3 and y
                // = 5, a is 3 << 16 | 5 = 196613.
                for (const auto& rect : frame.rects) out.WriteJInt32(rect.a).WriteJInt32(rect.b);
            }
        }
    }
    w.count32(groups.size());
    for (const auto& group : groups) {
        w.text(group.name);
        w.text(group.unused);
        w.dec(group.x);
        w.dec(group.y);
        out.WriteJInt32(group.zOrder);
        if (w.has(103)) w.text(group.pathName);
        w.count32(group.layers.size());
        for (const auto& layer : group.layers) {
            w.text(layer.name);
            w.text(layer.unused);
            w.dec(layer.x);
            w.dec(layer.y);
            out.WriteJInt32(layer.zOrder);
            if (w.has(103)) w.text(layer.pathName);
            w.emitters(layer.emitters);
        }
    }
    w.count32(descriptions.size());
    for (const auto& description : descriptions) w.description(description);
    // The sections from here on exist only from their own version: a version 100 file ends after
    // the descriptions, and a version 101 file ends after the zones.
    if (w.has(101)) {
        w.count16(zones.size());
        for (const auto& zone : zones) {
            w.text(zone.name);
            out.WriteJInt16(zone.originX).WriteJInt16(zone.originY);
            w.count32(zone.points.size());
            for (uint32_t point : zone.points) out.WriteInt32(static_cast<int32_t>(point)); // little-endian
        }
    }
    if (w.has(102)) {
        w.count16(clipTextures.size());
        for (const auto& clip : clipTextures) {
            w.text(clip.name);
            w.text(clip.textureFile);
            out.WriteJInt32(clip.columns).WriteJInt32(clip.rows);
        }
        w.count16(dynamicTextures.size());
        for (const auto& dynamic : dynamicTextures) {
            w.text(dynamic.name);
            w.text(dynamic.clipTextureName);
            out.WriteInt8(dynamic.playMode).WriteBool(dynamic.randomStartFrame);
            w.count32(dynamic.frames.size());
            for (const auto& frame : dynamic.frames) out.WriteJInt16(frame.first).WriteJInt16(frame.second);
        }
    }
    if (w.has(103)) {
        w.count16(paths.size());
        for (const auto& path : paths) w.path(path);
    }
    return out.str();
}

// Both parts are lists of lists, with a 16-bit count before the outer list and before each inner
// one. The triples and the 16 trailing values of a unit have fixed lengths and carry no count.
std::string FlyerFile::bytes() const
{
    BigEndianWriter out;
    out.WriteJInt16(static_cast<int16_t>(header.size()));
    for (const auto& list : header) {
        out.WriteJInt16(static_cast<int16_t>(list.size()));
        for (const auto& triple : list) {
            for (int16_t value : triple) out.WriteJInt16(value);
        }
    }
    out.WriteJInt16(static_cast<int16_t>(tables.size()));
    for (const auto& table : tables) {
        out.WriteJInt16(static_cast<int16_t>(table.size()));
        for (const auto& unit : table) {
            out.WriteJInt16(unit.first).WriteStringUTF8(unit.name);
            for (int16_t value : unit.rest) out.WriteJInt16(value);
        }
    }
    return out.str();
}

} // namespace testsupport
