#pragma once

#include "qenCore/base/SingletonT.h"

#include <cstdint>

// The road gifts of the level map. Only the cycle time stamp and its expiry test exist so
// far; loading, cycles and the gifts themselves arrive with the player-state issue.
class RoadGiftManager : public cc::SingletonT<RoadGiftManager> {
public:
    // Seconds a cycle's gifts can be taken.
    static constexpr std::int64_t kGiftTakeSeconds = 21600;

    // More than 21600 seconds since the cycle time stamp (by the engine's clock).
    bool checkIsTimeOver() const;

    std::int64_t getCycleTimestamp() const { return _cycleTimestamp; }
    void setCycleTimestamp(std::int64_t seconds) { _cycleTimestamp = seconds; }

private:
    friend class cc::SingletonT<RoadGiftManager>;
    RoadGiftManager() = default;

    // Unix seconds when the gifts of the current cycle were placed.
    std::int64_t _cycleTimestamp = 0;
};
