#pragma once

#include <cstdint>
#include <vector>

namespace cc {

// One node of an action tree read from "gameaction.bin": the action type, one find index per
// parameter position (an index into the value pool that the position's kind selects) and the
// child actions in file order.
struct ActionData {
    int32_t typeId = -1; // -1: no action
    bool hasAction = false;
    std::vector<int32_t> findIndices;
    std::vector<ActionData> children;

    // The find index at a position; -1 (which no pool holds, so the value reads as the pool's
    // neutral value) when the record has fewer parameters than its builder reads.
    int32_t findIndex(std::size_t position) const
    {
        return position < findIndices.size() ? findIndices[position] : -1;
    }
};

} // namespace cc
