/*
 * Writes Spine-style skeleton JSON and atlas text for tests, and defines one sample hero. The
 * chained calls just collect descriptions in lists; json() then walks those lists and produces the
 * whole document in one go. Attachments and timelines are kept flat, so json() groups them by skin
 * and slot, or by bone and slot, as it writes. The hero's attachment names, atlas regions and
 * picture must agree, because they are joined by name.
 */
#include "tests/support/SkeletonWriter.h"

#include "tests/support/PictureWriter.h"
#include "tests/support/TempDir.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <sstream>

namespace testsupport {

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void key(JsonWriter& w, const char* name) { w.Key(name); }

void text(JsonWriter& w, const char* name, const std::string& value)
{
    w.Key(name);
    w.String(value.c_str());
}

// Widening a float keeps its exact value, so 0.1f is written as 0.10000000149011612 and reads back
// as the same float.
void number(JsonWriter& w, const char* name, float value)
{
    w.Key(name);
    w.Double(static_cast<double>(value));
}

// Writes a number unless it has the reader's default.
void numberUnless(JsonWriter& w, const char* name, float value, float fallback)
{
    // An exact comparison is enough, as the defaults 0 and 1 are represented exactly. A key at
    // time 0 therefore has no "time" member.
    if (value != fallback)
        number(w, name, value);
}

// Adds to the key object that is already open. A curve text other than these two writes nothing,
// which leaves the key linear.
void writeCurve(JsonWriter& w, const SkeletonWriter::Key& k)
{
    if (k.curve == "stepped") {
        text(w, "curve", "stepped");
    } else if (k.curve == "bezier") {
        key(w, "curve");
        w.StartArray();
        // The control values go out as a plain array under "curve", in the order they are held.
        for (float c : k.c)
            w.Double(static_cast<double>(c));
        w.EndArray();
    }
}

// The timeline's kind decides which fields of the key count: a holds the angle or x, b holds y,
// and the others are ignored.
void writeKey(JsonWriter& w, const std::string& kind, const SkeletonWriter::Key& k)
{
    w.StartObject();
    numberUnless(w, "time", k.time, 0.f);
    if (kind == "rotate") {
        number(w, "angle", k.a);
    } else if (kind == "translate" || kind == "scale" || kind == "shear") {
        number(w, "x", k.a);
        number(w, "y", k.b);
    } else if (kind == "attachment") {
        key(w, "name");
        // An explicit null means that the slot shows no attachment from this time on, which
        // differs from an empty name.
        if (k.nullName)
            w.Null();
        else
            w.String(k.name.c_str());
    } else if (kind == "color") {
        text(w, "color", k.color);
    }
    // Attachment changes happen at once, with nothing to interpolate, so a curve set on such a key
    // is dropped.
    if (kind != "attachment")
        writeCurve(w, k);
    w.EndObject();
}

} // namespace

SkeletonWriter& SkeletonWriter::bone(const std::string& name, const std::string& parent, float x, float y, float rotation,
                                     float scaleX, float scaleY)
{
    _bones.push_back({name, parent, x, y, rotation, scaleX, scaleY});
    return *this;
}

SkeletonWriter& SkeletonWriter::slot(const std::string& name, const std::string& boneName, const std::string& attachment,
                                     const std::string& color, const std::string& blend)
{
    _slots.push_back({name, boneName, attachment, color, blend});
    return *this;
}

// Attachments of all skins and slots share one list. The skin and slot names stored here are what
// json() later groups by, and the order of calls sets the order of first mention.
SkeletonWriter& SkeletonWriter::region(const std::string& skin, const std::string& slotName, const std::string& name,
                                       float width, float height, float x, float y, float rotation, const std::string& path)
{
    Attachment a;
    a.skin = skin;
    a.slot = slotName;
    a.name = name;
    a.type = "region";
    a.path = path;
    a.width = width;
    a.height = height;
    a.x = x;
    a.y = y;
    a.rotation = rotation;
    _attachments.push_back(a);
    return *this;
}

// The vertices are a flat list of x, y pairs, so their number must be even.
SkeletonWriter& SkeletonWriter::boundingBox(const std::string& skin, const std::string& slotName, const std::string& name,
                                            const std::vector<float>& vertices)
{
    Attachment a;
    a.skin = skin;
    a.slot = slotName;
    a.name = name;
    a.type = "boundingbox";
    a.vertices = vertices;
    _attachments.push_back(a);
    return *this;
}

SkeletonWriter& SkeletonWriter::event(const std::string& name, int intValue, float floatValue, const std::string& stringValue)
{
    _events.push_back({name, intValue, floatValue, stringValue});
    return *this;
}

SkeletonWriter& SkeletonWriter::animation(const AnimationDesc& description)
{
    _animations.push_back(description);
    return *this;
}

// Chooses the layout json() uses for skins; it can be set before or after the attachments, since
// nothing is written until then.
SkeletonWriter& SkeletonWriter::skinsAsArray(bool asArray)
{
    _skinsAsArray = asArray;
    return *this;
}

// Changes no member, so it can be called repeatedly and the writer extended in between. Each
// StartObject or StartArray must be matched by its end on every path, as the rapidjson writer
// relies on correct nesting.
std::string SkeletonWriter::json() const
{
    rapidjson::StringBuffer buffer;
    JsonWriter w(buffer);
    w.StartObject();

    key(w, "skeleton");
    w.StartObject();
    text(w, "spine", "3.8.99");
    number(w, "width", 100.f);
    number(w, "height", 50.f);
    w.EndObject();

    key(w, "bones");
    w.StartArray();
    for (const BoneDesc& b : _bones) {
        w.StartObject();
        text(w, "name", b.name);
        // A root bone has an empty parent and gets no "parent" member. Bones and slots keep their
        // call order, which for slots is also the setup draw order.
        if (!b.parent.empty())
            text(w, "parent", b.parent);
        numberUnless(w, "x", b.x, 0.f);
        numberUnless(w, "y", b.y, 0.f);
        numberUnless(w, "rotation", b.rotation, 0.f);
        numberUnless(w, "scaleX", b.scaleX, 1.f);
        numberUnless(w, "scaleY", b.scaleY, 1.f);
        w.EndObject();
    }
    w.EndArray();

    key(w, "slots");
    w.StartArray();
    for (const SlotDesc& s : _slots) {
        w.StartObject();
        text(w, "name", s.name);
        text(w, "bone", s.bone);
        if (!s.attachment.empty())
            text(w, "attachment", s.attachment);
        if (!s.color.empty())
            text(w, "color", s.color);
        if (!s.blend.empty())
            text(w, "blend", s.blend);
        w.EndObject();
    }
    w.EndArray();

    // Skins in order of first mention; within a skin, slots in order of first mention.
    std::vector<std::string> skins;
    // A linear search in a vector keeps the order of first mention, which a sorted set would lose.
    for (const Attachment& a : _attachments)
        if (std::find(skins.begin(), skins.end(), a.skin) == skins.end())
            skins.push_back(a.skin);
    key(w, "skins");
    // As an object, each skin name maps straight to its slots. As an array, each element is an
    // object with a "name" and an "attachments" member, so that form is one level deeper.
    _skinsAsArray ? w.StartArray() : w.StartObject();
    for (const std::string& skin : skins) {
        if (_skinsAsArray) {
            w.StartObject();
            text(w, "name", skin);
            key(w, "attachments");
        } else {
            key(w, skin.c_str());
        }
        w.StartObject();
        std::vector<std::string> slots;
        // Slots are collected afresh for each skin, so a slot used by two skins, such as the
        // hero's "weapon", appears under both.
        for (const Attachment& a : _attachments)
            if (a.skin == skin && std::find(slots.begin(), slots.end(), a.slot) == slots.end())
                slots.push_back(a.slot);
        for (const std::string& slotName : slots) {
            key(w, slotName.c_str());
            w.StartObject();
            // Scanning the whole list again gathers attachments of this slot even when calls for
            // other slots came between them. A repeated name within one skin and slot would repeat
            // the JSON key.
            for (const Attachment& a : _attachments) {
                if (a.skin != skin || a.slot != slotName)
                    continue;
                key(w, a.name.c_str());
                w.StartObject();
                if (a.type == "boundingbox") {
                    text(w, "type", "boundingbox");
                    key(w, "vertexCount");
                    // Counts points, not numbers: the hero's box has 8 floats and so 4 vertices.
                    w.Int(static_cast<int>(a.vertices.size() / 2));
                    key(w, "vertices");
                    w.StartArray();
                    for (float v : a.vertices)
                        w.Double(static_cast<double>(v));
                    w.EndArray();
                } else {
                    // The path is needed only where the atlas region is named differently from the
                    // attachment, as with the gold sword.
                    if (!a.path.empty())
                        text(w, "path", a.path);
                    numberUnless(w, "x", a.x, 0.f);
                    numberUnless(w, "y", a.y, 0.f);
                    numberUnless(w, "rotation", a.rotation, 0.f);
                    number(w, "width", a.width);
                    number(w, "height", a.height);
                }
                w.EndObject();
            }
            w.EndObject();
        }
        w.EndObject();
        // Closes the extra object that the array form opened around the name and attachments.
        if (_skinsAsArray)
            w.EndObject();
    }
    _skinsAsArray ? w.EndArray() : w.EndObject();

    key(w, "events");
    w.StartObject();
    for (const EventDesc& e : _events) {
        key(w, e.name.c_str());
        w.StartObject();
        // Zero and empty values are left out, so an event without values becomes an empty object
        // under its name.
        if (e.intValue != 0) {
            key(w, "int");
            w.Int(e.intValue);
        }
        numberUnless(w, "float", e.floatValue, 0.f);
        if (!e.stringValue.empty())
            text(w, "string", e.stringValue);
        w.EndObject();
    }
    w.EndObject();

    key(w, "animations");
    w.StartObject();
    for (const AnimationDesc& anim : _animations) {
        key(w, anim.name.c_str());
        w.StartObject();
        // Two passes over the same timelines, because the format keeps bone and slot timelines in
        // separate objects.
        for (const char* group : {"bones", "slots"}) {
            const bool bones = std::string(group) == "bones";
            std::vector<std::string> owners;
            for (const Timeline& t : anim.timelines) {
                // The kind alone decides the group: attachment and color belong to slots, and any
                // other kind counts as a bone timeline.
                const bool boneKind = t.kind != "attachment" && t.kind != "color";
                if (boneKind == bones && std::find(owners.begin(), owners.end(), t.owner) == owners.end())
                    owners.push_back(t.owner);
            }
            // A group without timelines is left out altogether, unlike the top-level sections,
            // which are written even when empty.
            if (owners.empty())
                continue;
            key(w, group);
            w.StartObject();
            for (const std::string& owner : owners) {
                key(w, owner.c_str());
                w.StartObject();
                for (const Timeline& t : anim.timelines) {
                    const bool boneKind = t.kind != "attachment" && t.kind != "color";
                    // Checking the kind as well as the owner keeps a bone and a slot of the same
                    // name apart. Each remaining timeline writes its own key, so an owner should
                    // have at most one timeline of a kind per animation.
                    if (t.owner != owner || boneKind != bones)
                        continue;
                    key(w, t.kind.c_str());
                    w.StartArray();
                    for (const Key& k : t.keys)
                        writeKey(w, t.kind, k);
                    w.EndArray();
                }
                w.EndObject();
            }
            w.EndObject();
        }
        if (!anim.events.empty()) {
            key(w, "events");
            w.StartArray();
            // An event key carries just its time and name; the int, float and string of the key
            // come from the event's definition above.
            for (const Key& k : anim.events) {
                w.StartObject();
                numberUnless(w, "time", k.time, 0.f);
                text(w, "name", k.name);
                w.EndObject();
            }
            w.EndArray();
        }
        if (!anim.drawOrder.empty()) {
            key(w, "drawOrder");
            w.StartArray();
            for (const DrawOrderKey& k : anim.drawOrder) {
                w.StartObject();
                numberUnless(w, "time", k.time, 0.f);
                key(w, "offsets");
                w.StartArray();
                // Each offset tells how many places a slot moves from its setup position in the
                // draw order. A key with no offsets writes an empty array, which restores the
                // setup order.
                for (const auto& offset : k.offsets) {
                    w.StartObject();
                    text(w, "slot", offset.first);
                    key(w, "offset");
                    w.Int(offset.second);
                    w.EndObject();
                }
                w.EndArray();
                w.EndObject();
            }
            w.EndArray();
        }
        w.EndObject();
    }
    w.EndObject();

    w.EndObject();
    // The text is copied into the returned string before the local buffer goes away.
    return buffer.GetString();
}

// Writes an atlas of a single page: a page header followed by one block per region. Both layouts
// share the header and differ in the region lines.
std::string atlasText(const std::string& pageFile, int pageWidth, int pageHeight,
                      const std::vector<AtlasRegionDesc>& regions, bool newerLayout)
{
    std::ostringstream out;
    out << "\n" << pageFile << "\n";
    out << "size: " << pageWidth << "," << pageHeight << "\n";
    out << "format: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    for (const AtlasRegionDesc& r : regions) {
        out << r.name << "\n";
        // The newer layout packs position and size into one "bounds" line and mentions rotation
        // only when there is one. The older layout spells out each field.
        if (newerLayout) {
            out << "  bounds: " << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "\n";
            if (r.rotated)
                out << "  rotate: 90\n";
            continue;
        }
        out << "  rotate: " << (r.rotated ? "true" : "false") << "\n";
        out << "  xy: " << r.x << ", " << r.y << "\n";
        out << "  size: " << r.width << ", " << r.height << "\n";
        // The original size equals the packed size and the offset is zero, so regions are
        // described as untrimmed.
        out << "  orig: " << r.width << ", " << r.height << "\n";
        out << "  offset: 0, 0\n";
        out << "  index: -1\n";
    }
    return out.str();
}

SkeletonWriter heroSkeleton()
{
    using Key = SkeletonWriter::Key;
    // Sets the first value only, which is the angle of a rotate key or the x of a translate key;
    // the y keeps the Key default.
    auto key = [](float time, float a, const std::string& curve = std::string()) {
        Key k;
        k.time = time;
        k.a = a;
        k.curve = curve;
        return k;
    };
    auto named = [](float time, const std::string& name) {
        Key k;
        k.time = time;
        k.name = name;
        return k;
    };
    // Empties the weapon slot a quarter of a second into "attack".
    Key hide;
    hide.time = 0.25f;
    hide.nullName = true;

    SkeletonWriter writer;
    // The arm sits at (10, 0) turned by 90 degrees, so its x axis points up and the hand, 20 along
    // it, stands at (10, 20) in the setup pose. The "gold" skin replaces just the sword, keeping
    // its attachment name but using another atlas region.
    writer.bone("root", "", 0.f, 0.f)
        .bone("arm", "root", 10.f, 0.f, 90.f)
        .bone("hand", "arm", 20.f, 0.f)
        .slot("body", "root", "body")
        .slot("weapon", "hand", "sword")
        .slot("hitbox", "root", "box")
        .region("default", "body", "body", 20.f, 10.f)
        .region("default", "weapon", "sword", 4.f, 12.f)
        .boundingBox("default", "hitbox", "box", {-5.f, -5.f, 5.f, -5.f, 5.f, 5.f, -5.f, 5.f})
        .region("gold", "weapon", "sword", 4.f, 12.f, 0.f, 0.f, 0.f, "sword_gold")
        .event("step", 7)
        .event("hit", 0, 0.f, "ow");

    SkeletonWriter::AnimationDesc walk;
    walk.name = "walk";
    // The root travels 100 units along x in one second with a linear curve, so it is at 25 when
    // the first "step" event fires.
    walk.timelines.push_back({"root", "translate", {key(0.f, 0.f), key(1.f, 100.f)}});
    // The stepped first key holds angle 0 until 0.5 seconds, where the arm jumps to 90 instead of
    // turning gradually.
    walk.timelines.push_back({"arm", "rotate", {key(0.f, 0.f, "stepped"), key(0.5f, 90.f)}});
    walk.events = {named(0.25f, "step"), named(0.75f, "step")};
    writer.animation(walk);

    SkeletonWriter::AnimationDesc attack;
    attack.name = "attack";
    // Linear this time: halfway, at 0.25 seconds, the arm has turned by -45 degrees, just as the
    // sword disappears and "hit" fires.
    attack.timelines.push_back({"arm", "rotate", {key(0.f, 0.f), key(0.5f, -90.f)}});
    attack.timelines.push_back({"weapon", "attachment", {hide}});
    attack.events = {named(0.25f, "hit")};
    writer.animation(attack);
    return writer;
}

void writeHeroSkeleton(const TempDir& folder)
{
    folder.writeFile("EFFECT/hero.json", heroSkeleton().json());
    // The page size must match the 16 x 16 picture written below. The first two regions are its
    // left and right halves, while "sword_gold" covers the whole page.
    folder.writeFile("EFFECT/hero.atlas", atlasText("hero.png", 16, 16,
                                                {{"body", 0, 0, 8, 16, false},
                                                 {"sword", 8, 0, 8, 16, false},
                                                 {"sword_gold", 0, 0, 16, 16, false}}));
    // The top and bottom colours are equal, which makes the picture a red left half and a green
    // right half. "body" thus samples red, "sword" green and "sword_gold" both, so a pixel colour
    // tells which region was drawn. The temporary image lives until the end of this statement,
    // long enough for the encoder to read it.
    folder.writeFile("EFFECT/hero.png", pngBytes(*quadrantImage(16, 16, {255, 0, 0, 255}, {0, 255, 0, 255},
                                                            {255, 0, 0, 255}, {0, 255, 0, 255})));
}

} // namespace testsupport
