/*
 * Spreads a ripple from a blast by sorting surrounding pieces into direction movers and starting
 * these together. Each ripple runs in one fixed order: gather neighbours, start the movers, forget
 * the lists. willAct is shared by the gathering calls of one ripple and keeps a piece from
 * entering two movers, so the first call to reach a piece decides its direction. Line blasts
 * repeat small ripples along a row or column with growing delays.
 */
#include "game/board/BoxSpritesFluctuationManager.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"

#include <algorithm>
#include <cstdlib>

BoxSpritesFluctuationManager::BoxSpritesFluctuationManager()
    : _up(std::make_unique<UpFluctuation>()),
      _up2(std::make_unique<Up2Fluctuation>()),
      _left(std::make_unique<LeftFluctuation>()),
      _right(std::make_unique<RightFluctuation>()),
      _down(std::make_unique<DownFluctuation>()),
      _topLeft(std::make_unique<TopLeftFluctuation>()),
      _topRight(std::make_unique<TopRightFluctuation>()),
      _downLeft(std::make_unique<DownLeftFluctuation>()),
      _downRight(std::make_unique<DownRightFluctuation>())
{
}

bool BoxSpritesFluctuationManager::isWillActon(BoxSprite* piece) const
{
    return std::find(willAct.begin(), willAct.end(), piece) != willAct.end();
}

// Puts the piece at the given cell into one mover, looking it up on the board that p belongs to.
// Off-board cells, empty cells and pieces already claimed are passed over silently, so callers can
// offer coordinates without checking them. Pieces that are not idle are left out too, as a
// relative bump would add to a move in progress.
void BoxSpritesFluctuationManager::gather(BoxSprite* p, int row, int col, BoxSpriteFluctuationAbstract& mover,
                                          bool skipInfection)
{
    Board* board = p ? p->getBoard() : nullptr;
    if (!board || !Board::inBoard(row, col)) return;
    BoxSprite* piece = board->getCandy(row, col);
    if (!piece || isWillActon(piece) || piece->state != PieceState::Idle) return;
    if (skipInfection && piece->type == CandyId::InfectionSource) return;
    willAct.push_back(piece);
    mover.addItem(piece);
}

void BoxSpritesFluctuationManager::findAroundBoxSpriteNoCorner(BoxSprite* p)
{
    if (!p) return;
    gather(p, p->row + 1, p->col, *_up);
    gather(p, p->row - 1, p->col, *_down);
    gather(p, p->row, p->col - 1, *_left);
    gather(p, p->row, p->col + 1, *_right);
}

void BoxSpritesFluctuationManager::findAroundBoxSpriteWithCorner(BoxSprite* p)
{
    if (!p) return;
    // Straight neighbours go first, then the four diagonals, up to eight pieces in all.
    findAroundBoxSpriteNoCorner(p);
    gather(p, p->row + 1, p->col - 1, *_topLeft);
    gather(p, p->row + 1, p->col + 1, *_topRight);
    gather(p, p->row - 1, p->col - 1, *_downLeft);
    gather(p, p->row - 1, p->col + 1, *_downRight);
}

void BoxSpritesFluctuationManager::startActions(float s, float t)
{
    _up->fluctuation(s, t);
    _up2->fluctuation(s, t);
    _left->fluctuation(s, t);
    _right->fluctuation(s, t);
    _down->fluctuation(s, t);
    _topLeft->fluctuation(s, t);
    _topRight->fluctuation(s, t);
    _downLeft->fluctuation(s, t);
    _downRight->fluctuation(s, t);
}

void BoxSpritesFluctuationManager::clear()
{
    _up->clear();
    _up2->clear();
    _left->clear();
    _right->clear();
    _down->clear();
    _topLeft->clear();
    _topRight->clear();
    _downLeft->clear();
    _downRight->clear();
}

void BoxSpritesFluctuationManager::startAndForget(float s, float t)
{
    // Start before clearing, since the movers read their lists while starting. Both clears are
    // needed: clear() empties only the movers, and a piece left in willAct would be skipped by the
    // next ripple.
    startActions(s, t);
    willAct.clear();
    clear();
}

void BoxSpritesFluctuationManager::bombFluctuating(BoxSprite* bomb, float /*strength*/)
{
    if (!bomb) return;
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            // Keeps the ring two cells out without its four corners, 12 cells in all. Offset (2,
            // 1) passes with maximum 2 and sum 3; (1, 1) is too near, and (2, 2) is a corner with
            // sum 4.
            if (std::max(std::abs(i), std::abs(j)) != 2 || std::abs(i) + std::abs(j) == 4) continue;
            BoxSpriteFluctuationAbstract* mover = nullptr;
            // The signs of the offsets choose the direction away from the bomb: (1, -2) goes to
            // the top-left mover, (0, 2) to the right one. The casts give both branches of each
            // conditional a common pointer type.
            if (i == 0)
                mover = j < 0 ? static_cast<BoxSpriteFluctuationAbstract*>(_left.get()) : _right.get();
            else if (i > 0)
                mover = j < 0 ? static_cast<BoxSpriteFluctuationAbstract*>(_topLeft.get())
                              : j > 0 ? static_cast<BoxSpriteFluctuationAbstract*>(_topRight.get()) : _up.get();
            else
                mover = j < 0 ? static_cast<BoxSpriteFluctuationAbstract*>(_downLeft.get())
                              : j > 0 ? static_cast<BoxSpriteFluctuationAbstract*>(_downRight.get()) : _down.get();
            gather(bomb, bomb->row + i, bomb->col + j, *mover, true);
        }
    }
    startAndForget(1, 1);
}

void BoxSpritesFluctuationManager::findRoundBoxSpritesAndFluctuating(BoxSprite* p, float s, float t, bool withCorners)
{
    if (withCorners)
        findAroundBoxSpriteWithCorner(p);
    else
        findAroundBoxSpriteNoCorner(p);
    startAndForget(s, t);
}

void BoxSpritesFluctuationManager::findRoundBoxSpritesAndFluctuating(BoxSprite* p, BoxSprite* q, float s, float t)
{
    // The order settles which centre wins. With p at (4, 4) and q at (4, 5), cell (5, 4) is above
    // p and diagonal to q; p claims it first, so it moves straight up. The last call adds only the
    // corners of p that are still free.
    findAroundBoxSpriteNoCorner(p);
    findAroundBoxSpriteWithCorner(q);
    findAroundBoxSpriteWithCorner(p);
    startAndForget(s, t);
}

void BoxSpritesFluctuationManager::findRoundBoxSpritesAndFluctuating(BoxSprite* p, BoxSprite* q, BoxSprite* r, float s,
                                                                     float t)
{
    // Straight neighbours of p and q take precedence over the diagonals of r and p. The corners of
    // q are not gathered for q itself.
    findAroundBoxSpriteNoCorner(p);
    findAroundBoxSpriteNoCorner(q);
    findAroundBoxSpriteWithCorner(r);
    findAroundBoxSpriteWithCorner(p);
    startAndForget(s, t);
}

void BoxSpritesFluctuationManager::lineWaves(BoxSprite* p, bool alongRow, bool alongColumn)
{
    if (!p) return;
    findRoundBoxSpritesAndFluctuating(p, kWaveStrength, 1, false);
    Board* board = p->getBoard();
    if (!board) return;
    // The piece is looked up now, but its ripple is gathered when the delay ends, around the cell
    // it then holds. An empty or off-board cell drops just its own ripple, and the wave goes on
    // beyond it.
    const auto later = [board](int row, int col, int h) {
        if (!Board::inBoard(row, col)) return;
        BoxSprite* piece = board->getCandy(row, col);
        if (!piece) return;
        piece->runAction(engine::Sequence::create(
            engine::DelayTime::create(static_cast<float>(h) * kWaveStep), engine::CallFunc::create([piece] {
                getInstance().findRoundBoxSpritesAndFluctuating(piece, kWaveStrength, 1, false);
            })));
    };
    // Both sides of p fire together at each distance: h = 2 along a row starts ripples at col - 2
    // and col + 2 after two wave steps.
    for (int h = 1; h <= kWaveReach; ++h) {
        if (alongRow) {
            later(p->row, p->col - h, h);
            later(p->row, p->col + h, h);
        }
        if (alongColumn) {
            later(p->row - h, p->col, h);
            later(p->row + h, p->col, h);
        }
    }
}

// The strength and time arguments are ignored here and in the two line variants: lineWaves uses
// kWaveStrength and time factor 1.
void BoxSpritesFluctuationManager::crossFluctuating(BoxSprite* p, float, float) { lineWaves(p, true, true); }

void BoxSpritesFluctuationManager::horizontalLineFluctuating(BoxSprite* p, float, float) { lineWaves(p, true, false); }

void BoxSpritesFluctuationManager::verticalLineFluctuating(BoxSprite* p, float, float) { lineWaves(p, false, true); }
