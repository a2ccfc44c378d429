// Random bytes as a level file, played headless. An even first byte hands the rest over as
// the file; an odd one builds a playable level from the rest (a board in play position 0,
// pieces, floors and covers of every kind, spawns along the top, goals and drops the game
// knows), now and then damaged. When the reader gives a level, the level runner's bot
// plays it for a few thousand frames, and after every settled move the boards and the
// controller's counters are checked; anything inconsistent stops the fuzzer.
#include "fuzz/FuzzBytes.h"
#include "tools/levelrunner/LevelRunner.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/CandyAndTargetID.h"
#include "game/board/Level.h"
#include "game/board/PieceState.h"
#include "game/level/LevelController.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using fuzzbytes::ByteSource;
using fuzzbytes::put16;
using fuzzbytes::put32;

// Frames one input may play, and how long a board may stay busy after a move, scoring
// nothing, before the run counts as hung (the longest chains of the rules settle far sooner).
constexpr long kMaxFrames = 1500;
constexpr long kMaxBusyFrames = 900;

template <std::size_t N>
int16_t pick(ByteSource& src, const std::array<int16_t, N>& ids)
{
    return ids[static_cast<std::size_t>(src.small(static_cast<int>(N)))];
}

constexpr std::array<int16_t, 36> kElements = {1,   2,   3,   4,   5,   6,   10,  11,  12,  13,  30,  50,
                                               53,  55,  60,  62,  65,  70,  71,  75,  80,  90,  92,  100,
                                               190, 193, 280, 300, 301, 303, 410, 420, 421, 424, -1,  0};
constexpr std::array<int16_t, 18> kBottoms = {20,  21,  22,  40,  130, 290, 291, 292,  293,
                                              294, 295, 296, 297, 2900, 2901, 2902, 2903, 131};
constexpr std::array<int16_t, 22> kTops = {110, 111, 112, 113, 120, 200, 201, 202, 203, 204, 205,
                                           206, 207, 208, 209, 210, 211, 212, 213, 214, 430, 431};
constexpr std::array<int16_t, 20> kGoals = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 51, 52, 53, 80, 90, 100, 130, 306, 410};
constexpr std::array<int16_t, 12> kDropExtras = {30, 50, 60, 70, 80, 90, 92, 190, 280, 300, 410, 420};

void putCells(ByteSource& src, std::vector<unsigned char>& out)
{
    const int holes = src.small(4); // 0: none, else about one cell in 4 << holes is a hole
    const int busy = 1 + src.small(6); // how often a cell carries something else
    for (int cell = 0; cell < Board::kCellCount; ++cell) {
        put16(out, holes == 0 || src.small(4 << holes) != 0);
        put16(out, src.small(8) < busy ? pick(src, kElements) : 0);
        put16(out, src.small(16) < busy ? pick(src, kBottoms) : 0);
        put16(out, src.small(16) < busy ? pick(src, kTops) : 0);
        put16(out, src.small(24) == 0 ? 201 + src.small(4) : 0);
    }
}

void putCellList(std::vector<unsigned char>& out, const std::vector<std::pair<int, int>>& cells)
{
    put16(out, static_cast<int>(cells.size()));
    for (const auto& [col, row] : cells) {
        put16(out, col);
        put16(out, row);
    }
}

std::vector<unsigned char> buildLevel(ByteSource& src)
{
    std::vector<unsigned char> out;
    put16(out, 0);
    put16(out, 0);
    const int colours = 3 + src.small(4);
    put16(out, colours);
    put16(out, src.int16());
    put16(out, 1 + src.small(20));
    for (int star = 1; star <= 3; ++star) put32(out, star * 100 * (1 + src.small(20)));
    const int goals = src.small(4);
    put16(out, goals);
    for (int i = 0; i < goals; ++i) {
        put32(out, pick(src, kGoals));
        put32(out, 1 + src.small(40));
    }
    const int extras = src.small(3);
    put16(out, colours + extras);
    for (int colour = 1; colour <= colours; ++colour) {
        put16(out, colour);
        put16(out, 1 + src.small(30));
    }
    for (int i = 0; i < extras; ++i) {
        put16(out, pick(src, kDropExtras));
        put16(out, 1 + src.small(4));
    }
    put16(out, src.small(4) == 0 ? src.small(40) : 0);
    put16(out, src.small(4));
    put16(out, src.small(5));
    // Slot 0 plays first; now and then a second board follows in position 1.
    const int second = src.small(4) == 0 ? 1 + src.small(5) : -1;
    for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
        const bool present = slot == 0 || slot == second;
        put16(out, present);
        if (!present) continue;
        put16(out, slot == 0 ? 0 : 1);
        putCells(src, out);
        std::vector<std::pair<int, int>> spawns;
        for (int col = 0; col < Board::kCols; ++col)
            if (src.small(6) != 0) spawns.emplace_back(col, 8);
        for (int extra = src.small(3); extra > 0; --extra) spawns.emplace_back(src.small(9), src.small(9));
        putCellList(out, spawns);
        std::vector<std::pair<int, int>> exits;
        for (int extra = src.small(4); extra > 0; --extra) exits.emplace_back(src.small(9), src.small(3));
        putCellList(out, exits);
    }
    for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
        const bool present = slot == 0 || slot == second;
        put16(out, present);
        if (!present) continue;
        const int portals = src.small(4) == 0 ? 1 + src.small(3) : 0;
        put16(out, portals);
        for (int i = 0; i < portals; ++i) {
            const int toPosition = second >= 0 ? src.small(2) : 0;
            put16(out, slot == 0 ? 0 : 1);
            put16(out, src.small(9));
            put16(out, src.small(9));
            put16(out, toPosition);
            put16(out, src.small(9));
            put16(out, src.small(9));
        }
    }
    if (src.small(8) == 0) fuzzbytes::damage(src, out);
    return out;
}

[[noreturn]] void fail(const char* what, int board, int row, int col)
{
    std::fprintf(stderr, "level_play: %s (board %d, cell %d,%d)\n", what, board, row, col);
    std::abort();
}

bool atRest(const BoxSprite& piece)
{
    return piece.state == PieceState::Idle && piece.getNumberOfRunningActions() == 0;
}

// One list of a board: every piece on a cell of the board that is not a hole, one per
// cell, found there by the board, and at its cell's centre when at rest.
void checkList(const Board& board, int slot, const std::vector<engine::RefPtr<BoxSprite>>& pieces,
               BoxSprite* (Board::*find)(int, int) const, bool onePerCell, bool levelOver)
{
    std::array<int, Board::kCellCount> count{};
    for (const auto& piece : pieces) {
        if (!piece) fail("null piece in a list", slot, -1, -1);
        const int row = piece->row;
        const int col = piece->col;
        if (!Board::inBoard(row, col)) fail("piece outside the board", slot, row, col);
        if (piece->getBoard() != &board) fail("piece on the list of another board", slot, row, col);
        if (board.getCellInfo(row, col)->isHole) fail("piece on a hole", slot, row, col);
        if (onePerCell && ++count[static_cast<std::size_t>(9 * row + col)] > 1) {
            for (const auto& other : pieces)
                if (other->row == row && other->col == col)
                    std::fprintf(stderr, "level_play: piece %d state %d at (%.1f, %.1f)\n", other->type, other->state,
                                 other->getPosition().x, other->getPosition().y);
            fail("two pieces on one cell", slot, row, col);
        }
        if (!(board.*find)(row, col)) fail("piece its board does not find", slot, row, col);
        // Once the level is lost or won the board is left as it stands: what a move was
        // doing when the level ended is not finished.
        if (atRest(*piece) && !levelOver) {
            const engine::Vec2 centre = BoxSprite::cellCentre(row, col);
            const engine::Vec2 at = piece->getPosition();
            if (std::abs(at.x - centre.x) > 0.5f || std::abs(at.y - centre.y) > 0.5f) {
                std::fprintf(stderr, "level_play: piece %d at (%.1f, %.1f)\n", piece->type, at.x, at.y);
                fail("piece at rest away from its cell", slot, row, col);
            }
        }
    }
}

void checkCounters(const LevelController& controller)
{
    if (controller.moveCount < 0) fail("negative move count", controller.curBoardIndex, controller.moveCount, -1);
    if (controller.score_ < 0) fail("negative score", controller.curBoardIndex, controller.score_, -1);
    for (const LevelTarget& target : controller.targets_) {
        // Every goal but the score counts one removal at a time only while it is open.
        if (target.id != CandyId::ScoreTarget && target.collected > std::max(target.needed, 0))
            fail("goal counted past its need", target.id, target.collected, target.needed);
    }
}

struct Checks {
    // The director's frame count (from the run's start) at the last settled move.
    long lastSettled = 0;

    // The board in play when the run ended busy has too few cells to play on: the level
    // then waits for good, as the rules say.
    bool stuckOnEmptyBoard = false;

    // The score at the last settled move, and whether a run that ended busy scored since:
    // a long cascade is still under way, not stuck.
    int settledScore = 0;
    bool scoredSinceSettled = false;
    // The pieces still busy when the run ended, one line each.
    std::string busyPieces;

    void describeBusyPieces(const Board& board)
    {
        for (const auto* pieces : {&board.candies(), &board.bottoms(), &board.tops()})
            for (const auto& piece : *pieces) {
                if (piece->state == PieceState::Idle) continue;
                char line[160];
                std::snprintf(line, sizeof line, "busy piece %d state %d cell %d,%d at (%.1f, %.1f), %zu actions\n",
                              piece->type, piece->state, piece->row, piece->col, piece->getPosition().x,
                              piece->getPosition().y, piece->getNumberOfRunningActions());
                busyPieces += line;
            }
    }

    void operator()(const LevelController& controller, bool atRest)
    {
        checkCounters(controller);
        if (!atRest) {
            const Board* board = controller.currentBoard();
            stuckOnEmptyBoard = board && !board->hasPlayableCells();
            scoredSinceSettled = controller.score_ != settledScore;
            if (board) describeBusyPieces(*board);
            return;
        }
        lastSettled = static_cast<long>(engine::Director::getInstance().getTotalFrames());
        settledScore = controller.score_;
        const Level* level = controller.getLevel();
        if (!level) return;
        for (int slot = 0; slot < Level::kBoardSlots; ++slot) {
            const Board* board = level->getBoard(slot);
            if (!board) continue;
            checkList(*board, slot, board->candies(), &Board::getCandy, true, controller.isLevelOver());
            checkList(*board, slot, board->bottoms(), &Board::getBottom, false, controller.isLevelOver());
            checkList(*board, slot, board->tops(), &Board::getTop, false, controller.isLevelOver());
        }
    }
};

void play(std::vector<unsigned char> file)
{
    levelrunner::RunnerOptions options;
    options.levelFile = "level_7.bin";
    options.levelBytes = std::move(file);
    options.bot = true;
    options.maxFrames = kMaxFrames;
    levelrunner::LevelRunner runner(options);
    Checks checks;
    runner.setSettledHook([&checks](const LevelController& controller, bool atRest) { checks(controller, atRest); });
    std::ostringstream out;
    std::ostringstream err;
    if (runner.run(out, err) != levelrunner::LevelRunner::kExitDone) return;
    const std::string lines = out.str();
    if (lines.find("\"result\":\"hang\"") == std::string::npos) return;
    // Busy at the budget is a hang only when the last settled move lies far back; a bot move
    // the board refuses is always one.
    const long busy = runner.framesRun() - checks.lastSettled;
    const bool refused = err.str().find("refuses") != std::string::npos;
    if (refused || (busy > kMaxBusyFrames && !checks.stuckOnEmptyBoard && !checks.scoredSinceSettled)) {
        std::fprintf(stderr, "level_play: hang\n%s%s%s", lines.c_str(), err.str().c_str(), checks.busyPieces.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    ByteSource src(data + 1, size - 1);
    std::vector<unsigned char> file = (data[0] & 1) ? buildLevel(src) : std::vector<unsigned char>(data + 1, data + size);
    // LEVEL_PLAY_DUMP=<path> keeps the level file of the input, for the level-runner program.
    if (const char* dump = std::getenv("LEVEL_PLAY_DUMP")) {
        if (FILE* f = std::fopen(dump, "wb")) {
            std::fwrite(file.data(), 1, file.size(), f);
            std::fclose(f);
        }
    }
    play(std::move(file));
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
