#pragma once

#include <memory>
#include <string>

namespace engine {

class Atlas;
class SkeletonData;

// Reads skeleton data from the JSON export format: "skeleton" (header), "bones", "slots",
// "skins" (the object form keyed by skin name and the array form of {name, attachments}),
// "events" and "animations" (bone rotate/translate/scale/shear, slot attachment/color, events,
// draw order; linear, stepped and Bézier curves). Region and bounding-box attachments are
// read; other attachment kinds and unknown keys are skipped. Lengths and positions are
// multiplied by `scale`.
//
// Every reader returns null for a damaged file: bad JSON (a truncated file), a value of the
// wrong kind, a name that refers to no bone, slot or event, a count or index out of range, or
// key times that go backwards. Region attachments whose picture the atlas lacks are kept but
// draw nothing.
class SkeletonJson {
public:
    static std::shared_ptr<SkeletonData> readFile(const std::string& jsonFile, std::shared_ptr<Atlas> atlas,
                                                  float scale = 1.f);
    static std::shared_ptr<SkeletonData> readText(const std::string& json, std::shared_ptr<Atlas> atlas,
                                                  float scale = 1.f);
};

} // namespace engine
