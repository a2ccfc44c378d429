#pragma once

#include "game/board/IBoardView.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The cells chosen by butterflies in flight (and their start cells): no two butterflies
// go for the same cell. Kept in the order the cells were locked.
class ButterflyLocks {
public:
    void add(CellPos cell) { _cells.push_back(cell); }
    // Releases one lock on the cell; nothing when it is not locked.
    void remove(CellPos cell);
    bool isLocked(CellPos cell) const;
    const std::vector<CellPos>& cells() const { return _cells; }
    void clear() { _cells.clear(); }

private:
    std::vector<CellPos> _cells;
};

// One list of butterfly targets (IButterflyTargetVec): the cells of the pieces, covers or
// floors in it, and the next list of lower priority.
class IButterflyTargetVec {
public:
    void addItem(CellPos cell) { _items.push_back(cell); }
    void setNextHandleTargetVec(IButterflyTargetVec* next) { _next = next; }
    IButterflyTargetVec* next() const { return _next; }
    const std::vector<CellPos>& items() const { return _items; }
    void clear() { _items.clear(); }

    // Chooses a target starting at this list: empty lists are passed over along `next`;
    // at the first list with items, those on cells not locked are kept; when none is
    // left the choice goes on from that list's next; otherwise one of them is picked with
    // a uniform index drawn from the process-wide generator and its cell is locked.
    // Returns the chosen cell, or none when no list yields one.
    std::optional<CellPos> handlerResponse(ButterflyLocks& locks) const;
    // Removes every item whose cell has a golden floor (bottomId 130).
    void eraseGoldFloorItem(const IBoardView& board);

private:
    std::vector<CellPos> _items;
    IButterflyTargetVec* _next = nullptr;
};

// The board's seven target lists chained in priority order.
class ButterflyTargetChain {
public:
    enum List : std::size_t {
        CoveredPieces = 0, // pieces under a cover on cells without golden floor
        UncoveredPieces,   // other pieces on cells without golden floor
        LevelTarget,       // what the first open goal wants
        Covers,
        Floors,
        OtherPieces,
        Specials,          // line and bomb specials
        ListCount,
    };

    ButterflyTargetChain();
    ButterflyTargetChain(const ButterflyTargetChain&) = delete;
    ButterflyTargetChain& operator=(const ButterflyTargetChain&) = delete;

    IButterflyTargetVec& list(List which) { return _lists[which]; }
    const IButterflyTargetVec& list(List which) const { return _lists[which]; }
    void clear();
    // handlerResponse from the first list.
    std::optional<CellPos> choose(ButterflyLocks& locks) const { return _lists[0].handlerResponse(locks); }

private:
    std::array<IButterflyTargetVec, ListCount> _lists;
};
