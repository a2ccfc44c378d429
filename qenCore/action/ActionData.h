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
    // The number of parameters the record has.
    std::size_t parameterCount = 0;
    // The find indices of the leading positions whose kind the type table declares; the
    // positions after them read no bytes from the file and all have find index 0, so they are
    // not stored (a damaged count then costs no memory).
    std::vector<int32_t> findIndices;
    std::vector<ActionData> children;

    // The find index at a position: 0 for a parameter without a declared kind, and -1 (which no
    // pool holds, so the value reads as the pool's neutral value) when the record has fewer
    // parameters than its builder reads.
    int32_t findIndex(std::size_t position) const
    {
        if (position < findIndices.size()) return findIndices[position];
        return position < parameterCount ? 0 : -1;
    }
};

} // namespace cc
