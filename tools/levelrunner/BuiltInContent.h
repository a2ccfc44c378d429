#pragma once

#include "game/board/CandyAndTargetID.h"

#include <string>
#include <vector>

namespace levelrunner {

// The small content set the level runner plays with when no data folder is given: an
// editor-table file ("gamedata.bin" layout) with an element record for every piece id the
// board knows and a general record, and one plain sprite frame per element picture, so
// that every piece has a 76 x 76 point bounding box on the board (touches find it).
namespace BuiltInContent {

// Every id that has an element record: pieces, floors, covers, sticks, conveyors, the
// portal markers and the goal-only ids that get a goal copy.
const std::vector<CandyAndTargetID>& elementIds();
// The picture name of an id's record ("bubbles/<name>.png" is its sprite frame).
std::string pictureName(CandyAndTargetID id);
// The editor-table file of the set.
std::vector<unsigned char> gameDataBytes();
// Loads the set: the editor tables, the runtime-data records built from them and the
// sprite frames. False when the tables cannot be read (a fault of this file).
bool install();

} // namespace BuiltInContent

} // namespace levelrunner
