#pragma once

#include <string>
#include <vector>

namespace testsupport {

class TempDir;

// Skeleton JSON built in code. Values left at their defaults are not written, so the reader's
// defaults are exercised too.
class SkeletonWriter {
public:
    // One key frame. `a`/`b` are the angle (rotate) or x/y (translate, scale, shear); `name` is
    // an attachment or event name, `color` an "RRGGBBAA" text. `curve`: "" (linear), "stepped",
    // or "bezier" with the four control values in `c`.
    struct Key {
        float time = 0.f;
        float a = 0.f, b = 0.f;
        std::string name;
        bool nullName = false; // writes "name": null (an attachment key that hides the slot)
        std::string color;
        std::string curve;
        float c[4] = {0.f, 0.f, 1.f, 1.f};
    };
    struct Timeline {
        std::string owner; // bone or slot name
        std::string kind;  // "rotate", "translate", "scale", "shear", "attachment", "color"
        std::vector<Key> keys;
    };
    struct DrawOrderKey {
        float time = 0.f;
        std::vector<std::pair<std::string, int>> offsets; // slot, offset
    };
    struct AnimationDesc {
        std::string name;
        std::vector<Timeline> timelines;
        std::vector<Key> events; // time, name; int/float/string from `a` (int), `b`, `color`
        std::vector<DrawOrderKey> drawOrder;
    };

    SkeletonWriter& bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0.f,
                         float scaleX = 1.f, float scaleY = 1.f);
    SkeletonWriter& slot(const std::string& name, const std::string& bone, const std::string& attachment,
                         const std::string& color = std::string(), const std::string& blend = std::string());
    // A region attachment (path defaults to the attachment name).
    SkeletonWriter& region(const std::string& skin, const std::string& slot, const std::string& name, float width,
                           float height, float x = 0.f, float y = 0.f, float rotation = 0.f,
                           const std::string& path = std::string());
    // A bounding box with plain (x, y) vertices.
    SkeletonWriter& boundingBox(const std::string& skin, const std::string& slot, const std::string& name,
                                const std::vector<float>& vertices);
    SkeletonWriter& event(const std::string& name, int intValue = 0, float floatValue = 0.f,
                          const std::string& stringValue = std::string());
    SkeletonWriter& animation(const AnimationDesc& description);
    // Skins in the newer array form ([{name, attachments}]) instead of the object form.
    SkeletonWriter& skinsAsArray(bool asArray = true);

    std::string json() const;

private:
    struct Attachment {
        std::string skin, slot, name, type, path;
        float width = 0.f, height = 0.f, x = 0.f, y = 0.f, rotation = 0.f;
        std::vector<float> vertices;
    };
    struct BoneDesc {
        std::string name, parent;
        float x, y, rotation, scaleX, scaleY;
    };
    struct SlotDesc {
        std::string name, bone, attachment, color, blend;
    };
    struct EventDesc {
        std::string name;
        int intValue;
        float floatValue;
        std::string stringValue;
    };

    std::vector<BoneDesc> _bones;
    std::vector<SlotDesc> _slots;
    std::vector<Attachment> _attachments;
    std::vector<EventDesc> _events;
    std::vector<AnimationDesc> _animations;
    bool _skinsAsArray = false;
};

// An atlas page of packed regions, written in the older text layout ("xy", "size", "orig",
// "offset", "index") or the newer one ("bounds").
struct AtlasRegionDesc {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
};
std::string atlasText(const std::string& pageFile, int pageWidth, int pageHeight,
                      const std::vector<AtlasRegionDesc>& regions, bool newerLayout = false);

// The skeleton most tests use, written to "EFFECT/hero.json", "EFFECT/hero.atlas" and the page
// "EFFECT/hero.png" (16 × 16: a red left half and a green right half) in `folder`.
//
// Bones: root at (0, 0); "arm" on root at (10, 0) turned 90°; "hand" on arm at (20, 0).
// Slots, in draw order: "body" (root, region "body" 20 × 10, red half), "weapon" (hand, region
// "sword" 4 × 12, green half), "hitbox" (root, bounding box "box": (-5,-5) (5,-5) (5,5) (-5,5)).
// Skin "gold": "weapon" shows region "sword" from the picture "sword_gold" (the whole page).
// Events: "step" (int 7), "hit" (string "ow").
// Animations:
// - "walk", 1 s: root translates linearly from x 0 (t 0) to x 100 (t 1); arm rotates by 0
//   (stepped) at t 0 and by 90 at t 0.5; events "step" at 0.25 and 0.75.
// - "attack", 0.5 s: arm rotates from 0 (t 0) to -90 (t 0.5); "weapon" shows nothing from
//   t 0.25; event "hit" at 0.25.
SkeletonWriter heroSkeleton();
void writeHeroSkeleton(const TempDir& folder);

} // namespace testsupport
