// Random bytes for the two animation file readers. The first byte chooses the reader, the
// rest is the file; every query of the loaded data is then driven over the indices the file
// names and a margin around them, so unchecked indices show up as sanitizer reports.
#include "qenCore/animation/AnimationData.h"
#include "qenCore/animation/SoundTimeline.h"
#include "qenCore/animation/SpineAnimationData.h"
#include "qenCore/animation/SpritePlacement.h"
#include "qenCore/data/InputStream.h"

#include "engine/platform/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

void exerciseClipData(const cc::AnimationData& data)
{
    volatile long sink = 0;
    const int actions = data.getActionCount();
    for (int a = -1; a <= actions && a < 64; ++a) {
        const int steps = data.getStepCount(a);
        for (int s = -1; s <= steps + 1 && s < 64; ++s) {
            sink += data.getFrameID(a, s) + data.isKeyFrame(a, s);
            for (int type = 0; type < cc::AnimationData::kKeyFrameBaseTypeCount; ++type) {
                const auto base = static_cast<cc::AnimationData::KeyFrameBaseType>(type);
                sink += data.getKeyFrameBaseData(a, s, base) + data.isKeyFrameBaseDataExist(a, s, base);
            }
            for (int key = -1; key < 4; ++key) {
                sink += data.getKeyFrameCustomData(a, s, key) + data.isKeyFrameCustomDataExist(a, s, key);
                sink += static_cast<long>(data.getKeyFrameCustomZoneData(a, s, key).size.width);
            }
            sink += static_cast<long>(data.getCollisionBox(a, s).size.width + data.getAttackBox(a, s).size.height);
        }
    }
    // What a clip player does for every frame: each frame module with its module, image,
    // suits and transform entry, for both flips.
    const int frames = static_cast<int>(data.getFrames().size());
    for (int f = 0; f < frames && f < 256; ++f) {
        const cc::AnimationData::Frame* frame = data.getFrame(f);
        for (int k = 0; k <= frame->moduleCount; ++k) {
            const cc::AnimationData::FrameModule* part = data.getFrameModule(*frame, k);
            if (!part) continue;
            const cc::AnimationData::Module* module = data.getModule(part->moduleIndex);
            if (!module) continue;
            if (const cc::AnimationData::Image* image = data.getImage(module->imageIndex)) {
                sink += static_cast<long>(image->fullPath.size()) + data.isSuitIDVaild(module->imageIndex, 0);
            }
            for (bool flipped : {false, true}) {
                const cc::SpritePlacement placement =
                    cc::placeFrameModule(*part, *module, data.getTransform(part->transformIndex), flipped);
                sink += placement.code + placement.opacity;
            }
        }
    }
    (void)sink;
}

// A skeleton with two animations for the side file's cues to land on.
const std::shared_ptr<engine::SkeletonData>& freshSkeleton()
{
    static std::shared_ptr<engine::SkeletonData> skeleton;
    skeleton = engine::SkeletonJson::readText(
        R"({"bones":[{"name":"root"}],"animations":{"walk":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":1,"angle":90}]}}},"attack":{}}})",
        nullptr);
    return skeleton;
}

void exerciseSideFile(cc::InputStream& stream)
{
    cc::SpineAnimationData data(nullptr, freshSkeleton());
    data.addSoundTimeLineData(stream);
    volatile long sink = 0;
    for (int i = -1; i <= data.getActionCount() && i < 64; ++i) {
        sink += static_cast<long>(data.getActionNameByIndex(i).size()) + data.getActionIndexByName(data.getActionNameByIndex(i));
        sink += static_cast<long>(data.getAttackBox(i).size.width + data.getCollisionBox(i).size.height + data.getAnimationDuration(i));
    }
    if (!data.getSkeletonData()) return;
    for (const auto& animation : data.getSkeletonData()->animations) {
        for (const auto& timeline : animation->getTimelines()) {
            const auto* sounds = dynamic_cast<const cc::SoundTimeline*>(timeline.get());
            if (!sounds) continue;
            for (float time = -1.f; time < 3.f; time += 0.25f) sink += sounds->findKeyToPlay(time, time + 0.3f);
            sink += sounds->findKeyToPlay(2.f, 0.1f);
        }
    }
    (void)sink;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    std::vector<unsigned char> file(data + 1, data + size);
    cc::InputStream stream(file.data(), file.size());
    if (data[0] % 2 == 0) {
        cc::AnimationData clip;
        // Whatever was read before a failure is queried too.
        (void)clip.initWithStream(stream);
        exerciseClipData(clip);
    } else {
        exerciseSideFile(stream);
    }
    return 0;
}
