#pragma once

#include "game/board/ILevelContext.h"

#include <string>
#include <vector>

namespace testsupport {

// The level as the piece rules see it, without a controller or forms: goals, moves and
// the loss kept as plain fields. Losing ends the level once; the "lose" form is recorded
// as opened once however many walkers fail.
class HeadlessLevelContext : public ILevelContext {
public:
    bool isLevelOver() const override { return levelOver; }
    std::vector<LevelTarget>& targets() override { return goals; }
    void updateTargetInfo() override { ++targetInfoUpdates; }
    void addMoves(int count) override { moves += count; }
    void resetSwapCount() override { swapCount = 0; }
    int chargeReleaseItemCount() const override { return chargeReleaseCount; }
    void loseLevel() override
    {
        ++lossReports;
        if (levelOver) return;
        levelOver = true;
        openedForms.push_back("lose");
    }

    bool levelOver = false;
    std::vector<LevelTarget> goals;
    int targetInfoUpdates = 0;
    int moves = 0;
    int swapCount = 0;
    int chargeReleaseCount = 3;
    int lossReports = 0;
    std::vector<std::string> openedForms;
};

} // namespace testsupport
