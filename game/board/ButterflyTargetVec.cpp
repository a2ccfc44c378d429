/*
 * Keeps butterflies from sharing a target: handlerResponse walks the linked lists, drops the cells
 * already locked, picks one of the rest at random and locks it before returning. That lock lasts
 * until remove or clear is called on the same ButterflyLocks.
 */
#include "game/board/ButterflyTargetVec.h"

#include "engine/platform/Random.h"

#include <algorithm>

void ButterflyLocks::remove(CellPos cell)
{
    const auto it = std::find(_cells.begin(), _cells.end(), cell);
    if (it != _cells.end()) _cells.erase(it);
}

bool ButterflyLocks::isLocked(CellPos cell) const
{
    return std::find(_cells.begin(), _cells.end(), cell) != _cells.end();
}

std::optional<CellPos> IButterflyTargetVec::handlerResponse(ButterflyLocks& locks) const
{
    for (const IButterflyTargetVec* list = this; list; list = list->_next) {
        if (list->_items.empty()) continue;
        std::vector<CellPos> free;
        for (const CellPos& cell : list->_items)
            if (!locks.isLocked(cell)) free.push_back(cell);
        if (free.empty()) continue;
        // free is not empty here, so the modulo is never by zero; a cell listed twice is in it
        // twice and twice as likely to be drawn.
        const CellPos chosen = free[static_cast<std::size_t>(engine::Random::next()) % free.size()];
        locks.add(chosen);
        return chosen;
    }
    return std::nullopt;
}

void IButterflyTargetVec::eraseGoldFloorItem(const IBoardView& board)
{
    _items.erase(std::remove_if(_items.begin(), _items.end(),
                                [&board](const CellPos& cell) {
                                    const CellInfo* info = board.cellAt(cell);
                                    return info && info->bottomId == CandyId::GoldenFloor;
                                }),
                 _items.end());
}

ButterflyTargetChain::ButterflyTargetChain()
{
    // The last list keeps a null next, which ends the walk in handlerResponse.
    for (std::size_t i = 0; i + 1 < _lists.size(); ++i) _lists[i].setNextHandleTargetVec(&_lists[i + 1]);
}

void ButterflyTargetChain::clear()
{
    for (IButterflyTargetVec& l : _lists) l.clear();
}
