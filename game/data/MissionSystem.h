#pragma once

#include "game/board/CandyAndTargetID.h"
#include "qenCore/base/SingletonT.h"

// The daily missions. So far it holds the mission being played and counts collected board
// pieces toward it; loading, the mission tables and rewards arrive with the player-data issue.
class MissionSystem : public cc::SingletonT<MissionSystem> {
public:
    // The kinds of mission; kind 4 collects one kind of board piece, kind 5 makes specials.
    enum MissionType : int { CollectPieces = 4, MakeSpecial = 5 };

    // A collected board piece: when the current mission collects pieces, is active and
    // targets `id`, its progress grows by `count`; otherwise nothing.
    void collectEle(MissionType type, CandyAndTargetID id, int count);

    bool active = false;
    int currentType = -1;              // the kind of the mission being played
    CandyAndTargetID targetElement = 0; // the piece a collecting mission counts
    int progress = 0;

private:
    friend class cc::SingletonT<MissionSystem>;
    MissionSystem() = default;
};
