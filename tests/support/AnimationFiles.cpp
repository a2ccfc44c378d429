/*
 * Serialises the in-memory tables of ActorFile and SkeletonSideFile into the bytes of the two
 * animation files. The add helpers fill tables that refer to each other by index, and bytes() then
 * writes them in one fixed sequence through a BigEndianWriter. The format has no tags or section
 * offsets, so a reader finds a table only by having consumed exactly what precedes it. Changing a
 * width or the order of two writes shifts everything after it.
 */
#include "tests/support/AnimationFiles.h"

#include "tests/support/BigEndianWriter.h"

#include <algorithm>

namespace testsupport {

namespace {

void writeBox(BigEndianWriter& w, const Ltrb& box)
{
    for (int16_t value : box) w.WriteJInt16(value);
}

template <typename T>
int16_t countOf(const std::vector<T>& list)
{
    return static_cast<int16_t>(list.size());
}

} // namespace

int ActorFile::addImage(const std::string& name, std::vector<std::string> suits)
{
    images.push_back({name, std::move(suits)});
    return static_cast<int>(images.size()) - 1;
}

int ActorFile::addModule(int8_t image, int16_t x, int16_t y, int16_t width, int16_t height)
{
    modules.push_back({image, x, y, width, height});
    return static_cast<int>(modules.size()) - 1;
}

int ActorFile::addFrame(const std::vector<FrameModule>& parts, uint8_t collisionBox, uint8_t attackBox)
{
    // The start index is the table's size before the insert below, so these two statements must
    // keep their order. A frame of 2 modules followed by one of 3 gets starts 0 and 2. The count
    // is one byte, so 256 parts would be stored as 0.
    frames.push_back({collisionBox, attackBox, static_cast<uint8_t>(parts.size()), static_cast<uint16_t>(frameModules.size())});
    frameModules.insert(frameModules.end(), parts.begin(), parts.end());
    return static_cast<int>(frames.size()) - 1;
}

int ActorFile::addAction(const std::vector<Step>& actionSteps)
{
    // Works like addFrame(): the start is taken before the steps are appended, and the step count
    // has to fit in one byte.
    actions.push_back({0, static_cast<uint8_t>(actionSteps.size()), static_cast<int16_t>(steps.size())});
    steps.insert(steps.end(), actionSteps.begin(), actionSteps.end());
    return static_cast<int>(actions.size()) - 1;
}

std::string ActorFile::bytes() const
{
    BigEndianWriter w;
    w.WriteInt8(kind);

    // This count is a single unsigned byte and the suit count a signed one, unlike the 16-bit
    // counts used further down.
    w.WriteUInt8(static_cast<uint8_t>(images.size()));
    for (const Image& image : images) {
        w.WriteStringUTF8(image.name);
        w.WriteInt8(static_cast<int8_t>(image.suits.size()));
        for (const std::string& suit : image.suits) w.WriteStringUTF8(suit);
    }

    w.WriteJUInt16(static_cast<uint16_t>(modules.size()));
    for (const Module& m : modules) w.WriteInt8(m.image).WriteJInt16(m.x).WriteJInt16(m.y).WriteJInt16(m.width).WriteJInt16(m.height);

    w.WriteJInt16(countOf(discardedBytes));
    for (uint8_t b : discardedBytes) w.WriteUInt8(b);
    // One value more than there are bytes: 3 bytes are followed by 0, 1, 2, 3. With no bytes a
    // single 0 is still written.
    for (std::size_t i = 0; i <= discardedBytes.size(); ++i) w.WriteJInt16(static_cast<int16_t>(i));
    w.WriteJInt16(countOf(discardedInts));
    for (int32_t value : discardedInts) w.WriteJInt32(value);

    w.WriteJInt16(countOf(frames));
    // Frames are stored by column, not by record: all box pairs, then all module counts, then all
    // start indices. The loops cannot be merged.
    for (const Frame& f : frames) w.WriteUInt8(f.collisionBox).WriteUInt8(f.attackBox);
    for (const Frame& f : frames) w.WriteUInt8(f.moduleCount);
    // The start column is closed by one extra value, the end of the furthest frame. Frames with
    // starts 0 and 2 and counts 2 and 3 give 0, 2, 5. Taking the maximum keeps this right when the
    // raw table is out of order; without frames it is 0.
    uint16_t moduleEnd = 0;
    for (const Frame& f : frames) {
        w.WriteJUInt16(f.firstModule);
        moduleEnd = std::max<uint16_t>(moduleEnd, static_cast<uint16_t>(f.firstModule + f.moduleCount));
    }
    w.WriteJUInt16(moduleEnd);

    w.WriteJInt16(countOf(frameModules));
    for (const FrameModule& m : frameModules) {
        w.WriteInt8(m.code).WriteJInt16(m.module).WriteJInt16(m.x).WriteJInt16(m.y);
        w.WriteJInt16(m.reserved1).WriteJInt16(m.reserved2).WriteJInt16(m.transform).WriteJInt16(m.reserved3);
    }

    w.WriteJInt16(countOf(actions));
    // Again by column, with a closing end index as for frames, but starts and end are signed here.
    for (const Action& a : actions) w.WriteInt8(a.reserved);
    for (const Action& a : actions) w.WriteUInt8(a.stepCount);
    int16_t stepEnd = 0;
    for (const Action& a : actions) {
        w.WriteJInt16(a.firstStep);
        stepEnd = std::max<int16_t>(stepEnd, static_cast<int16_t>(a.firstStep + a.stepCount));
    }
    w.WriteJInt16(stepEnd);

    w.WriteJInt16(countOf(steps));
    // Steps vary in length, since each carries two counted lists of its own; a wrong count in one
    // step misaligns all later ones.
    for (const Step& s : steps) {
        for (int16_t value : s.base) w.WriteJInt16(value);
        w.WriteUInt8(s.duration).WriteJInt16(s.frame).WriteJInt16(s.sound).WriteJInt16(s.reserved1).WriteJInt16(s.reserved2);
        w.WriteJInt16(countOf(s.customs));
        for (const auto& [key, value] : s.customs) w.WriteJInt16(key).WriteJInt16(value);
        w.WriteJInt16(countOf(s.zones));
        for (const Zone& zone : s.zones) {
            w.WriteJInt16(zone.key);
            writeBox(w, zone.box);
        }
    }

    // Both counts come before either list, so the reader knows the two sizes before the first box.
    w.WriteJInt16(countOf(collisionBoxes)).WriteJInt16(countOf(attackBoxes));
    for (const Ltrb& box : collisionBoxes) writeBox(w, box);
    for (const Ltrb& box : attackBoxes) writeBox(w, box);

    w.WriteJInt16(countOf(reserved));
    for (const auto& entry : reserved) {
        // Each entry is exactly five bytes, so no length is written for it.
        for (uint8_t b : entry) w.WriteUInt8(b);
    }

    w.WriteJInt16(countOf(transforms));
    // Scales take 32 bits and rotation 16. The scales are hundredths: 150 stands for 1.5.
    for (const Transform& t : transforms) w.WriteJInt16(t.rotation).WriteJInt32(t.scaleX).WriteJInt32(t.scaleY).WriteJUInt32(t.argb);
    return w.str();
}

std::string SkeletonSideFile::bytes() const
{
    BigEndianWriter w;
    w.WriteJInt16(countOf(cues));
    for (const Cue& cue : cues) {
        w.WriteStringUTF8(cue.animation).WriteJInt16(countOf(cue.keys));
        for (const Key& key : cue.keys) w.WriteStringUTF8(key.time).WriteJInt16(key.sound);
    }
    w.WriteJInt16(countOf(actions));
    for (const Action& action : actions) {
        w.WriteStringUTF8(action.name);
        // The attack box comes first here, whereas the ".actor" file puts the collision boxes
        // first.
        writeBox(w, action.attack);
        writeBox(w, action.collision);
    }
    return w.str();
}

} // namespace testsupport
