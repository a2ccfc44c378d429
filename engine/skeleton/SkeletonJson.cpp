/*
 * Turns skeleton JSON into SkeletonData. The text passes a nesting check, is parsed by rapidjson,
 * and is then walked by a Reader that fills the bones, slots, skins, events and animations in that
 * order, because later sections refer to earlier ones by name. Small helpers read single values
 * with defaults and report a wrong kind as false. A false from any step travels up to readText,
 * which then returns null, so callers get either a complete result or none.
 */
#include "engine/skeleton/SkeletonJson.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

using Json = rapidjson::Value;

// Reads one skeleton document into `data`; every step returns false on damage and the
// caller drops the whole result.
class Reader {
public:
    Reader(SkeletonData& data, float scale) : _data(data), _scale(scale) {}

    bool read(const Json& root);

private:
    bool readHeader(const Json& header);
    bool readBones(const Json& bones);
    bool readSlots(const Json& slots);
    bool readSkins(const Json& skins);
    bool readSkin(const std::string& name, const Json& attachments);
    bool readAttachment(Skin& skin, std::size_t slot, const std::string& key, const Json& value);
    bool readBoundingBox(BoundingBoxAttachment& box, const Json& value) const;
    bool readEvents(const Json& events);
    bool readAnimation(const std::string& name, const Json& value);
    bool readBoneTimelines(SkeletalAnimation& animation, const Json& bones) const;
    bool readSlotTimelines(SkeletalAnimation& animation, const Json& slots) const;
    bool readEventTimeline(SkeletalAnimation& animation, const Json& keys) const;
    bool readDrawOrderTimeline(SkeletalAnimation& animation, const Json& keys) const;

    SkeletonData& _data;
    // Multiplies distances: bone lengths and offsets, region offsets and sizes, box vertices and
    // translate keys. Angles, scale factors, shears and weights stay as written, and so do the
    // header's width and height.
    float _scale;
};

// --- Small value readers: absent keys give the default, present keys must have the kind. ---

bool number(const Json& object, const char* key, float fallback, float& out)
{
    // The object must really be a JSON object, as rapidjson asserts on other kinds; callers check
    // that first. FindMember is used because operator[] asserts when the key is absent.
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd()) {
        out = fallback;
        return true;
    }
    // An explicit null is damage here, unlike in text, where it counts as absent.
    if (!found->value.IsNumber())
        return false;
    out = found->value.GetFloat();
    return std::isfinite(out);
}

bool integer(const Json& object, const char* key, int fallback, int& out)
{
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd()) {
        out = fallback;
        return true;
    }
    // For rapidjson a number written as 2.0 is not an int, so it is refused, as is a value outside
    // the range of int.
    if (!found->value.IsInt())
        return false;
    out = found->value.GetInt();
    return true;
}

// A string value; null counts as absent.
bool text(const Json& object, const char* key, const std::string& fallback, std::string& out)
{
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd() || found->value.IsNull()) {
        out = fallback;
        return true;
    }
    if (!found->value.IsString())
        return false;
    out.assign(found->value.GetString(), found->value.GetStringLength());
    return true;
}

// "RRGGBBAA" or "RRGGBB".
bool color(const Json& object, const char* key, Color4F& out)
{
    std::string value;
    if (!text(object, key, std::string(), value))
        return false;
    // With no colour given, out keeps the value it had, so callers pass in a freshly made colour
    // as the default.
    if (value.empty())
        return true;
    if (value.size() != 8 && value.size() != 6)
        return false;
    // On its own strtoul would accept leading spaces or a sign and stop quietly at the first bad
    // character, so each character is tested first.
    for (char c : value)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    const unsigned long packed = std::strtoul(value.c_str(), nullptr, 16);
    // Six digits get a full alpha byte appended: FF8000 becomes FF8000FF. The loop then takes the
    // bytes from the top down, giving 1, 128 / 255 (about 0.5), 0 and 1.
    const unsigned long rgba = value.size() == 8 ? packed : (packed << 8) | 0xffu;
    float parts[4];
    for (int i = 0; i < 4; ++i)
        parts[i] = static_cast<float>((rgba >> (24 - 8 * i)) & 0xffu) / 255.f;
    out = Color4F(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

bool curve(const Json& key, KeyCurve& out)
{
    // A key without a curve leaves out as the caller made it.
    const auto found = key.FindMember("curve");
    if (found == key.MemberEnd())
        return true;
    const Json& value = found->value;
    if (value.IsString()) {
        const std::string name = value.GetString();
        if (name == "stepped")
            out = KeyCurve::stepped();
        return true; // "linear" and names we do not know stay linear
    }
    float c[4] = {0.f, 0.f, 1.f, 1.f};
    if (value.IsArray()) {
        // Four control values; files that key two values (x and y) may give four per value,
        // and the first four serve both.
        if (value.Size() < 4 || value.Size() % 4 != 0)
            return false;
        for (rapidjson::SizeType i = 0; i < 4; ++i) {
            if (!value[i].IsNumber())
                return false;
            c[i] = value[i].GetFloat();
        }
    } else if (value.IsNumber()) {
        // In this form the first control value is the curve itself and the others have keys of
        // their own. A curve of 0.25 with only c3 set to 0.75 gives 0.25, 0, 0.75, 1.
        c[0] = value.GetFloat();
        if (!number(key, "c2", 0.f, c[1]) || !number(key, "c3", 1.f, c[2]) || !number(key, "c4", 1.f, c[3]))
            return false;
    } else {
        return false;
    }
    // The values taken straight from GetFloat have not been tested for infinity yet, so all four
    // are tested here.
    for (float v : c)
        if (!std::isfinite(v))
            return false;
    out = KeyCurve::bezier(c[0], c[1], c[2], c[3]);
    return true;
}

// Appends a key's time and curve; false when the time is bad or earlier than the last one.
bool keyTime(const Json& key, KeyedTimeline& timeline, bool withCurve)
{
    if (!key.IsObject())
        return false;
    float time = 0.f;
    if (!number(key, "time", 0.f, time) || time < 0.f)
        return false;
    // Equal times are allowed, so two keys can share a moment: 0, 0.5, 0.5 is read, while 0, 0.5,
    // 0.4 is refused.
    if (!timeline.times.empty() && time < timeline.times.back())
        return false;
    KeyCurve keyCurve;
    if (withCurve && !curve(key, keyCurve))
        return false;
    // Times and curves grow together, also for timelines read without curves, so one index means
    // the same key in both. The caller must append that key's value next to keep its own list in
    // step.
    timeline.times.push_back(time);
    timeline.curves.push_back(keyCurve);
    return true;
}

float lastKeyTime(const SkeletalAnimation& animation)
{
    // Stays zero for an animation without timelines.
    float duration = 0.f;
    for (const auto& timeline : animation.getTimelines())
        duration = std::max(duration, timeline->getLastKeyTime());
    return duration;
}

// Goes by dependence, not by the order in the file: slots name bones, skins name slots, and
// animations name bones, slots and events. A section that is absent leaves its list empty and is
// no error in itself, but a later section that names something from it then fails.
bool Reader::read(const Json& root)
{
    if (!root.IsObject())
        return false;
    const auto header = root.FindMember("skeleton");
    if (header != root.MemberEnd() && !readHeader(header->value))
        return false;
    const auto bones = root.FindMember("bones");
    if (bones != root.MemberEnd() && !readBones(bones->value))
        return false;
    const auto slots = root.FindMember("slots");
    if (slots != root.MemberEnd() && !readSlots(slots->value))
        return false;
    const auto skins = root.FindMember("skins");
    if (skins != root.MemberEnd() && !readSkins(skins->value))
        return false;
    const auto events = root.FindMember("events");
    if (events != root.MemberEnd() && !readEvents(events->value))
        return false;
    const auto animations = root.FindMember("animations");
    if (animations != root.MemberEnd()) {
        if (!animations->value.IsObject())
            return false;
        for (const auto& entry : animations->value.GetObject())
            if (!readAnimation(entry.name.GetString(), entry.value))
                return false;
    }
    return true;
}

bool Reader::readHeader(const Json& header)
{
    if (!header.IsObject())
        return false;
    return text(header, "spine", std::string(), _data.version) && number(header, "width", 0.f, _data.width)
           && number(header, "height", 0.f, _data.height);
}

bool Reader::readBones(const Json& bones)
{
    if (!bones.IsArray())
        return false;
    for (const Json& value : bones.GetArray()) {
        if (!value.IsObject())
            return false;
        BoneData bone;
        std::string parent;
        if (!text(value, "name", std::string(), bone.name) || bone.name.empty() || !text(value, "parent", std::string(), parent))
            return false;
        if (!parent.empty()) {
            // The bone joins the list only at the end of this loop, so naming itself or a later
            // bone finds nothing and the file is refused. This keeps the list parents first, which
            // the world transforms depend on.
            bone.parent = _data.findBoneIndex(parent); // only earlier bones can be parents
            if (bone.parent < 0)
                return false;
        }
        if (!number(value, "length", 0.f, bone.length) || !number(value, "x", 0.f, bone.x)
            || !number(value, "y", 0.f, bone.y) || !number(value, "rotation", 0.f, bone.rotation)
            || !number(value, "scaleX", 1.f, bone.scaleX) || !number(value, "scaleY", 1.f, bone.scaleY)
            || !number(value, "shearX", 0.f, bone.shearX) || !number(value, "shearY", 0.f, bone.shearY))
            return false;
        bone.length *= _scale;
        bone.x *= _scale;
        bone.y *= _scale;
        _data.bones.push_back(bone);
    }
    return true;
}

bool Reader::readSlots(const Json& slots)
{
    if (!slots.IsArray())
        return false;
    for (const Json& value : slots.GetArray()) {
        if (!value.IsObject())
            return false;
        SlotData slot;
        std::string bone, blend;
        if (!text(value, "name", std::string(), slot.name) || slot.name.empty() || !text(value, "bone", std::string(), bone)
            || !text(value, "attachment", std::string(), slot.attachmentName) || !text(value, "blend", "normal", blend)
            || !color(value, "color", slot.color))
            return false;
        // Each slot needs a bone. An absent key gives an empty name, which matches none because
        // readBones refuses bones without a name.
        const int boneIndex = _data.findBoneIndex(bone);
        if (boneIndex < 0)
            return false;
        slot.bone = static_cast<std::size_t>(boneIndex);
        // Any other mode name, known or not, leaves the slot at Normal.
        if (blend == "additive")
            slot.blend = SlotBlendMode::Additive;
        else if (blend == "multiply")
            slot.blend = SlotBlendMode::Multiply;
        else if (blend == "screen")
            slot.blend = SlotBlendMode::Screen;
        _data.slots.push_back(slot);
    }
    return true;
}

bool Reader::readSkins(const Json& skins)
{
    // Two layouts are accepted: an object that maps skin names to attachments, or an array of
    // objects that hold a name and their attachments.
    if (skins.IsObject()) {
        for (const auto& entry : skins.GetObject())
            if (!readSkin(entry.name.GetString(), entry.value))
                return false;
        return true;
    }
    if (!skins.IsArray())
        return false;
    for (const Json& skin : skins.GetArray()) {
        if (!skin.IsObject())
            return false;
        std::string name;
        if (!text(skin, "name", std::string(), name) || name.empty())
            return false;
        const auto attachments = skin.FindMember("attachments");
        // Used for a skin that lists no attachments, so that the skin is still created and can be
        // found by name.
        static const Json empty(rapidjson::kObjectType);
        if (!readSkin(name, attachments == skin.MemberEnd() ? empty : attachments->value))
            return false;
    }
    return true;
}

bool Reader::readSkin(const std::string& name, const Json& attachments)
{
    if (!attachments.IsObject())
        return false;
    auto skin = std::make_unique<Skin>(name);
    for (const auto& slotEntry : attachments.GetObject()) {
        // Attachments are stored by slot index, so the slots must have been read already; an
        // unknown slot refuses the file.
        const int slot = _data.findSlotIndex(slotEntry.name.GetString());
        if (slot < 0 || !slotEntry.value.IsObject())
            return false;
        for (const auto& entry : slotEntry.value.GetObject())
            if (!readAttachment(*skin, static_cast<std::size_t>(slot), entry.name.GetString(), entry.value))
                return false;
    }
    _data.skins.push_back(std::move(skin));
    return true;
}

bool Reader::readAttachment(Skin& skin, std::size_t slot, const std::string& key, const Json& value)
{
    if (!value.IsObject())
        return false;
    std::string type, name;
    // The key is what the attachment is stored and looked up under; the name only serves as the
    // default picture path. With key "head", name "head-happy" and no path, the skin holds "head"
    // and the atlas is asked for "head-happy".
    if (!text(value, "type", "region", type) || !text(value, "name", key, name))
        return false;
    if (type == "region") {
        auto region = std::make_unique<RegionAttachment>(key);
        Color4F tint;
        if (!text(value, "path", name, region->path) || !number(value, "x", 0.f, region->x)
            || !number(value, "y", 0.f, region->y) || !number(value, "rotation", 0.f, region->rotation)
            || !number(value, "scaleX", 1.f, region->scaleX) || !number(value, "scaleY", 1.f, region->scaleY)
            || !number(value, "width", 32.f, region->width) || !number(value, "height", 32.f, region->height)
            || !color(value, "color", tint))
            return false;
        region->color = tint;
        region->x *= _scale;
        region->y *= _scale;
        region->width *= _scale;
        region->height *= _scale;
        // A picture that the atlas lacks is only warned about and the attachment is kept, so one
        // absent image does not refuse the whole skeleton. Without an atlas no lookup is made at
        // all.
        if (_data.atlas) {
            region->region = _data.atlas->findRegion(region->path);
            if (region->region)
                region->texture = _data.atlas->getTexture(*region->region);
            else
                log(LogLevel::Warn, "skeleton", "region %s is not in the atlas", region->path.c_str());
        }
        skin.addAttachment(slot, std::move(region));
        return true;
    }
    if (type == "boundingbox") {
        auto box = std::make_unique<BoundingBoxAttachment>(key);
        if (!readBoundingBox(*box, value))
            return false;
        skin.addAttachment(slot, std::move(box));
        return true;
    }
    // Accepted but not stored, so the file still loads and the skin has nothing under this key.
    return true; // meshes, paths, points and clipping are not used by the game
}

bool Reader::readBoundingBox(BoundingBoxAttachment& box, const Json& value) const
{
    int count = 0;
    if (!integer(value, "vertexCount", 0, count) || count < 0)
        return false;
    const auto found = value.FindMember("vertices");
    // Leaving the vertices out is valid only for a polygon of no vertices.
    if (found == value.MemberEnd())
        return count == 0;
    const Json& vertices = found->value;
    if (!vertices.IsArray())
        return false;
    std::vector<float> numbers;
    numbers.reserve(vertices.Size());
    for (const Json& n : vertices.GetArray()) {
        if (!n.IsNumber() || !std::isfinite(n.GetFloat()))
            return false;
        numbers.push_back(n.GetFloat());
    }
    box.vertexCount = static_cast<std::size_t>(count);
    // The amount of numbers alone tells the two layouts apart: 4 vertices with exactly 8 numbers
    // are plain x, y pairs, and any other amount is read as weighted.
    if (numbers.size() == box.vertexCount * 2) {
        for (float& n : numbers)
            n *= _scale;
        box.vertices = std::move(numbers);
        return true;
    }
    // Weighted: per vertex a bone count, then (bone index, x, y, weight) per bone.
    box.weighted = true;
    std::size_t at = 0;
    for (std::size_t v = 0; v < box.vertexCount; ++v) {
        if (at >= numbers.size())
            return false;
        const float bones = numbers[at++];
        // Tested while still a float, because converting a negative or huge value to an unsigned
        // integer is undefined. The upper bound also keeps the multiplication by 4 below from
        // overflowing.
        if (bones < 0.f || bones != std::floor(bones) || bones > static_cast<float>(numbers.size()))
            return false;
        const std::size_t influences = static_cast<std::size_t>(bones);
        // Compares with what is left; at never passes the end here, so the subtraction cannot
        // wrap.
        if (numbers.size() - at < influences * 4)
            return false;
        // Bone counts and bone indices share weightBones, while weights gets three floats per
        // influence. At scale 0.5 the numbers 1, 3, 10, 20, 1 add 1, 3 to the first and 5, 10, 1
        // to the second.
        box.weightBones.push_back(static_cast<int>(influences));
        for (std::size_t k = 0; k < influences; ++k, at += 4) {
            const float bone = numbers[at];
            // The index must name a bone that was read, which works because bones come before
            // skins.
            if (bone < 0.f || bone != std::floor(bone) || bone >= static_cast<float>(_data.bones.size()))
                return false;
            box.weightBones.push_back(static_cast<int>(bone));
            box.weights.push_back(numbers[at + 1] * _scale);
            box.weights.push_back(numbers[at + 2] * _scale);
            box.weights.push_back(numbers[at + 3]);
        }
    }
    // Numbers left over mean that the vertex count and the list disagree.
    return at == numbers.size();
}

bool Reader::readEvents(const Json& events)
{
    if (!events.IsObject())
        return false;
    for (const auto& entry : events.GetObject()) {
        if (!entry.value.IsObject())
            return false;
        SkeletonEventData event;
        event.name = entry.name.GetString();
        // These values become the defaults for animation keys that fire the event without giving
        // their own.
        if (!integer(entry.value, "int", 0, event.intValue) || !number(entry.value, "float", 0.f, event.floatValue)
            || !text(entry.value, "string", std::string(), event.stringValue))
            return false;
        _data.events.push_back(event);
    }
    return true;
}

bool Reader::readAnimation(const std::string& name, const Json& value)
{
    if (!value.IsObject())
        return false;
    auto animation = std::make_unique<SkeletalAnimation>(name, 0.f);
    const auto bones = value.FindMember("bones");
    if (bones != value.MemberEnd() && !readBoneTimelines(*animation, bones->value))
        return false;
    const auto slots = value.FindMember("slots");
    if (slots != value.MemberEnd() && !readSlotTimelines(*animation, slots->value))
        return false;
    const auto events = value.FindMember("events");
    if (events != value.MemberEnd() && !readEventTimeline(*animation, events->value))
        return false;
    auto drawOrder = value.FindMember("drawOrder");
    // Both spellings are accepted; drawOrder wins when a file has both.
    if (drawOrder == value.MemberEnd())
        drawOrder = value.FindMember("draworder");
    if (drawOrder != value.MemberEnd() && !readDrawOrderTimeline(*animation, drawOrder->value))
        return false;
    // Must come after all timelines are read: last keys at 0.8, 1.2 and 1 s give a duration of 1.2
    // s.
    animation->setDuration(lastKeyTime(*animation));
    _data.animations.push_back(std::move(animation));
    return true;
}

bool Reader::readBoneTimelines(SkeletalAnimation& animation, const Json& bones) const
{
    if (!bones.IsObject())
        return false;
    for (const auto& boneEntry : bones.GetObject()) {
        const int bone = _data.findBoneIndex(boneEntry.name.GetString());
        if (bone < 0 || !boneEntry.value.IsObject())
            return false;
        for (const auto& timelineEntry : boneEntry.value.GetObject()) {
            const std::string kind = timelineEntry.name.GetString();
            BoneProperty property;
            // The fallback stands in for an absent x or y and is the value that changes nothing: 1
            // for scale, 0 for the rest. Only translate keys are distances, so only they get the
            // file scale as factor.
            float fallback = 0.f, factor = 1.f;
            if (kind == "rotate") {
                property = BoneProperty::Rotate;
            } else if (kind == "translate") {
                property = BoneProperty::Translate;
                factor = _scale;
            } else if (kind == "scale") {
                property = BoneProperty::Scale;
                fallback = 1.f;
            } else if (kind == "shear") {
                property = BoneProperty::Shear;
            } else {
                // An unknown kind of timeline is passed over, while an unknown bone above refuses
                // the file.
                continue;
            }
            if (!timelineEntry.value.IsArray())
                return false;
            auto timeline = std::make_unique<BoneTimeline>(property, static_cast<std::size_t>(bone));
            for (const Json& key : timelineEntry.value.GetArray()) {
                if (!keyTime(key, *timeline, true))
                    return false;
                if (property == BoneProperty::Rotate) {
                    float angle = 0.f;
                    // The angle may be stored under either key; when both are absent it is 0.
                    const char* name = key.HasMember("angle") ? "angle" : "value";
                    if (!number(key, name, 0.f, angle))
                        return false;
                    // Rotate timelines hold one value per key and the other kinds two, so a key's
                    // place in values depends on the property.
                    timeline->values.push_back(angle);
                    continue;
                }
                float x = fallback, y = fallback;
                if (!number(key, "x", fallback, x) || !number(key, "y", fallback, y))
                    return false;
                timeline->values.push_back(x * factor);
                timeline->values.push_back(y * factor);
            }
            animation.addTimeline(std::move(timeline));
        }
    }
    return true;
}

bool Reader::readSlotTimelines(SkeletalAnimation& animation, const Json& slots) const
{
    if (!slots.IsObject())
        return false;
    for (const auto& slotEntry : slots.GetObject()) {
        const int slotIndex = _data.findSlotIndex(slotEntry.name.GetString());
        if (slotIndex < 0 || !slotEntry.value.IsObject())
            return false;
        const std::size_t slot = static_cast<std::size_t>(slotIndex);
        for (const auto& timelineEntry : slotEntry.value.GetObject()) {
            const std::string kind = timelineEntry.name.GetString();
            if (kind != "attachment" && kind != "color")
                continue;
            if (!timelineEntry.value.IsArray())
                return false;
            if (kind == "attachment") {
                auto timeline = std::make_unique<AttachmentTimeline>(slot);
                for (const Json& key : timelineEntry.value.GetArray()) {
                    std::string name;
                    // Attachment keys are read without a curve, and a null or absent name is kept
                    // as an empty string.
                    if (!keyTime(key, *timeline, false) || !text(key, "name", std::string(), name))
                        return false;
                    timeline->names.push_back(name);
                }
                animation.addTimeline(std::move(timeline));
                continue;
            }
            auto timeline = std::make_unique<ColorTimeline>(slot);
            for (const Json& key : timelineEntry.value.GetArray()) {
                Color4F keyColor;
                // A key without a colour keeps the default of Color4F.
                if (!keyTime(key, *timeline, true) || !color(key, "color", keyColor))
                    return false;
                timeline->colors.push_back(keyColor);
            }
            animation.addTimeline(std::move(timeline));
        }
    }
    return true;
}

bool Reader::readEventTimeline(SkeletalAnimation& animation, const Json& keys) const
{
    if (!keys.IsArray())
        return false;
    auto timeline = std::make_unique<EventTimeline>();
    for (const Json& key : keys.GetArray()) {
        std::string name;
        if (!keyTime(key, *timeline, false) || !text(key, "name", std::string(), name))
            return false;
        // This pointer goes into the events vector and is kept in the timeline. That works because
        // all events are read before the first animation; adding events afterwards could move them
        // and leave it dangling.
        const SkeletonEventData* data = _data.findEvent(name);
        if (!data)
            return false;
        SkeletonEvent event;
        event.data = data;
        // keyTime has just appended this key's time, so the last entry belongs to this key.
        event.time = timeline->times.back();
        // A key overrides the event's values one by one: if the event has int 5, a key without int
        // fires 5 and a key with int 7 fires 7.
        if (!integer(key, "int", data->intValue, event.intValue)
            || !number(key, "float", data->floatValue, event.floatValue)
            || !text(key, "string", data->stringValue, event.stringValue))
            return false;
        timeline->keyEvents.push_back(event);
    }
    animation.addTimeline(std::move(timeline));
    return true;
}

bool Reader::readDrawOrderTimeline(SkeletalAnimation& animation, const Json& keys) const
{
    if (!keys.IsArray())
        return false;
    const std::size_t slotCount = _data.slots.size();
    auto timeline = std::make_unique<DrawOrderTimeline>();
    for (const Json& key : keys.GetArray()) {
        if (!keyTime(key, *timeline, false))
            return false;
        const auto offsets = key.FindMember("offsets");
        if (offsets == key.MemberEnd() || offsets->value.IsNull()) {
            timeline->orders.emplace_back(); // back to the setup order
            continue;
        }
        if (!offsets->value.IsArray())
            return false;
        // Listed slots move by their offset; the others keep their relative order and fill
        // the remaining places.
        constexpr std::size_t kFree = static_cast<std::size_t>(-1);
        // Indexed by place in the draw order and holding slot indices; kFree marks a place that is
        // not taken yet.
        std::vector<std::size_t> order(slotCount, kFree);
        std::vector<std::size_t> unmoved;
        std::size_t next = 0;
        for (const Json& change : offsets->value.GetArray()) {
            std::string slotName;
            int offset = 0;
            if (!change.IsObject() || !text(change, "slot", std::string(), slotName) || !integer(change, "offset", 0, offset))
                return false;
            const int slot = _data.findSlotIndex(slotName);
            // Everything below next is already dealt with, so changes must be listed by rising
            // slot index; a repeated or earlier slot refuses the file.
            if (slot < 0 || static_cast<std::size_t>(slot) < next)
                return false;
            while (next < static_cast<std::size_t>(slot))
                unmoved.push_back(next++);
            // By now next equals the slot, so the offset counts from its setup place: slot 3 with
            // offset -2 goes to place 1. The signed 64-bit sum lets a negative place show up
            // instead of wrapping.
            const long long place = static_cast<long long>(next) + offset;
            if (place < 0 || place >= static_cast<long long>(slotCount) || order[static_cast<std::size_t>(place)] != kFree)
                return false;
            order[static_cast<std::size_t>(place)] = next++;
        }
        while (next < slotCount)
            unmoved.push_back(next++);
        // Each slot either took a place or went into unmoved, so free places and unmoved slots are
        // equal in number and back() never meets an empty list. Filling from the end keeps their
        // order. With 4 slots and slot 0 moved by 2, unmoved is 1, 2, 3 and the result is 1, 2, 0,
        // 3.
        for (std::size_t i = slotCount; i-- > 0;)
            if (order[i] == kFree) {
                order[i] = unmoved.back();
                unmoved.pop_back();
            }
        timeline->orders.push_back(std::move(order));
    }
    animation.addTimeline(std::move(timeline));
    return true;
}

// Skeleton files nest a few levels deep; the parser recurses once per level, so a document
// nested deeper than any skeleton file is refused before it is parsed.
constexpr int kMaxNesting = 64;

// Counts open brackets without recursion, so deep input costs no stack here. It does not check
// that brackets match; the parser does that afterwards. With a limit of 2, two nested arrays pass
// and the third opening bracket fails.
bool nestingWithin(const std::string& json, int limit)
{
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : json) {
        if (inString) {
            // A backslash covers just the one character after it, so an escaped quote does not end
            // the string, and brackets inside strings are not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

std::shared_ptr<SkeletonData> SkeletonJson::readFile(const std::string& jsonFile, std::shared_ptr<Atlas> atlas, float scale)
{
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(jsonFile))
        return nullptr;
    std::shared_ptr<SkeletonData> data = readText(files->getStringFromFile(jsonFile), std::move(atlas), scale);
    // A file that does not exist has already returned null without a message, so this error is
    // logged only for a file that was found but could not be read as a skeleton.
    if (!data)
        log(LogLevel::Error, "skeleton", "skeleton %s is damaged", jsonFile.c_str());
    return data;
}

std::shared_ptr<SkeletonData> SkeletonJson::readText(const std::string& json, std::shared_ptr<Atlas> atlas, float scale)
{
    rapidjson::Document document;
    // Must run before Parse, whose recursion it bounds.
    if (!nestingWithin(json, kMaxNesting))
        return nullptr;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError())
        return nullptr;
    auto data = std::make_shared<SkeletonData>();
    // Set before reading, because readAttachment looks up its pictures here. The data then shares
    // ownership of the atlas that its regions point into.
    data->atlas = std::move(atlas);
    Reader reader(*data, scale);
    // On failure the half-filled data is released with its last pointer, so no caller sees it.
    if (!reader.read(document))
        return nullptr;
    return data;
}

} // namespace engine
