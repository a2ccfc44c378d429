#pragma once

#include "qenCore/effect/SpineEffectRecords.h"

namespace qen {

// The skeletal particle effects' view of the effect data (RDEffectData of the runtime data,
// looked up on every call, so it follows a rebuild of the readers). An effect record's
// particle group is its text field 3; a new effect's main group is its text field 6.
class RDEffectSpineRecords : public SpineEffectRecords {
public:
    std::string getEffectGroupName(int row) const override;
    NewEffect getNewEffect(int kind, int index) const override;

    // Makes the process-wide reader the records of every SpineParticleEffect.
    static void install();
};

} // namespace qen
