/*
 * Loads tutorial steps through two separate calls: init() fills the keyed new steps,
 * readFromEditor() the step lists of the two scenes. Until readFromEditor() has run, scene lookups
 * find only empty lists.
 */
#include "game/data/RDTeachData.h"

#include "game/data/RecordReader.h"
#include "qenCore/animation/AniPlayerCreator.h"

namespace qen {

namespace {

// getTeachData() returns this by reference for an unknown scene, so it has to outlive the call.
const std::vector<Teach_Element> kNoSteps;

} // namespace

bool RDTeachData::init()
{
    _newTeach.clear();
    const int count = recordCountOf(kNewTeachTable);
    for (int r = 0; r < count; ++r) {
        const RecordReader in(kNewTeachTable, r);
        const NewTeach step{in.integer(0), in.animation(1), in.int16(2)};
        // Keys are cut to 16 bits here and in newTeach() alike, so key -1 is stored and found as
        // 65535. Keys 65536 apart share one entry, and the later record wins.
        _newTeach[static_cast<uint16_t>(step.key)] = step;
    }
    return true;
}

void RDTeachData::readFromEditor()
{
    std::vector<Teach_Element> lists[2];
    const int count = recordCountOf(kTable);
    for (int r = 0; r < count; ++r) {
        const RecordReader in(kTable, r);
        Teach_Element step;
        step.id = in.int16(0);
        step.text = in.text(3);
        step.animation1 = in.animation(1);
        step.animation2 = in.animation(2);
        step.target = in.linkCount() > 0 ? in.linkIndex(0) : 10;
        lists[in.integer(4) == 0 ? 0 : 1].push_back(std::move(step));
    }
    // emplace() does not overwrite, so a repeated call reads the table again but leaves both lists
    // unchanged, even after another init(), which clears only the new steps.
    _scenes.emplace(0, std::move(lists[0]));
    _scenes.emplace(1, std::move(lists[1]));
}

const std::vector<Teach_Element>& RDTeachData::getTeachData(SceneType scene) const
{
    const auto found = _scenes.find(scene);
    return found == _scenes.end() ? kNoSteps : found->second;
}

const Teach_Element* RDTeachData::getTeachElementByType(SceneType scene, int i) const
{
    return recordAt(getTeachData(scene), i);
}

const NewTeach* RDTeachData::newTeach(int key) const
{
    const auto found = _newTeach.find(static_cast<uint16_t>(key));
    return found == _newTeach.end() ? nullptr : &found->second;
}

int RDTeachData::getNewTeachIndex(int key) const
{
    const NewTeach* step = newTeach(key);
    return step ? step->index : -1;
}

cc::AniPlayer* RDTeachData::getNewTeachIcon(int key) const
{
    const NewTeach* step = newTeach(key);
    // A step can exist without a usable icon, so both cases are ruled out before a player is
    // created.
    if (!step || !step->icon.isValid()) return nullptr;
    return cc::createAniPlayer(step->icon);
}

} // namespace qen
