// Feeds arbitrary bytes to the skeleton readers: the text before the first NUL byte is read as
// an atlas, the rest as skeleton JSON over that atlas. Whatever loads is then played: every
// animation on two tracks for a few frames, with the bones, bounding boxes and skins used, so
// any reader check that lets bad counts or indices through shows up as a memory error.
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    const std::string atlasText = bytes.substr(0, split);
    const std::string json = split == std::string::npos ? bytes : bytes.substr(split + 1);

    std::shared_ptr<engine::Atlas> atlas = engine::Atlas::parse(atlasText, "", false);
    std::shared_ptr<engine::SkeletonData> skeletonData = engine::SkeletonJson::readText(json, atlas, 0.5f);
    if (!skeletonData)
        return 0;

    engine::Skeleton skeleton(skeletonData);
    engine::AnimationState state(skeletonData);
    for (const auto& skin : skeletonData->skins)
        skeleton.setSkin(skin->getName());
    const std::vector<std::string> names = skeletonData->getAnimationNames();
    for (std::size_t i = 0; i < names.size() && i < 8; ++i) {
        state.setAnimation(0, names[i], i % 2 == 0);
        state.addAnimation(1, names[i], false, -0.1f);
        for (int frame = 0; frame < 20; ++frame) {
            state.update(0.1f);
            state.apply(skeleton);
            skeleton.updateWorldTransform();
        }
        (void)skeleton.getBoundingBoxPolygons();
        for (const engine::Slot& slot : skeleton.getSlots())
            if (const engine::Attachment* a = slot.getAttachment(); a && a->getType() == engine::AttachmentType::Region)
                (void)static_cast<const engine::RegionAttachment*>(a)->computeWorldVertices(slot.getBone());
    }
    return 0;
}
