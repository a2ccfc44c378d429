#include "tools/levelrunner/LevelRunner.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/CellInfo.h"
#include "game/board/Level.h"
#include "game/board/PieceState.h"
#include "game/level/LevelController.h"

#include "tests/support/RunnerLevels.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>

using levelrunner::LevelRunner;
using testsupport::LevelFileBuilder;
using testsupport::LevelFileBoard;

namespace {

enum Kinds : unsigned {
    kSpecials = 1 << 0,
    kObstacles = 1 << 1,  // blocks, rocks, infection, crowns, shells, extra moves
    kFloors = 1 << 2,     // floor boards, ice, golden floor
    kCovers = 1 << 3,     // box, mask and charging covers
    kSticks = 1 << 4,
    kMovers = 1 << 5,     // walkers, butterflies
    kConveyors = 1 << 6,
    kPortals = 1 << 7,
    kHoles = 1 << 8,
    kFlows = 1 << 9,
    kTreasures = 1 << 10,
    kAll = (1 << 11) - 1,
};

// Level designs drawn from a seed: every cell of the chosen kinds' ids with a small
// chance, the spawn edge against the board's flow, treasure exits along the edge it leads
// to, belts in loops and lines, portals within a board and from each board to the next, and
// goals for the kinds laid.
struct Generated {
    LevelFileBuilder level;
    // With `tallied`, the goals of the kinds laid (ice, rocks, crowns, shells) cannot be
    // met and there is no score goal, so each such goal counts exactly what left the
    // boards: `laid` of each id at the start, less what is on the boards now.
    bool tallied = false;
    std::map<int, int> laid;
};

int16_t pick(std::mt19937& rng, std::initializer_list<int16_t> ids)
{
    return *(ids.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(ids.size()) - 1)(rng));
}

bool chance(std::mt19937& rng, int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; }

Generated generate(unsigned kinds, unsigned seed, int boards, int moves, bool tallied)
{
    std::mt19937 rng(seed);
    Generated g;
    g.tallied = tallied;
    LevelFileBuilder& level = g.level;
    const int colours = std::uniform_int_distribution<int>(3, 6)(rng);
    level.colourCount(static_cast<int16_t>(colours)).seed(static_cast<int16_t>(seed % 1000)).moves(static_cast<int16_t>(moves));
    for (int c = 1; c <= colours; ++c) level.addDropWeight(static_cast<int16_t>(c), 10);
    if (kinds & kSpecials) level.colourBallPercent(5);
    if (kinds & kMovers) level.maxButterflies(3);
    std::set<int> goals;
    for (int slot = 0; slot < boards; ++slot) {
        LevelFileBoard& board = level.addBoard(slot);
        // Pieces fall towards row 0 unless the board flows another way; a cell without a
        // flow direction holds what stands on it.
        int flow = FlowDirection::TowardsLowerRow;
        if (kinds & kFlows) flow = pick(rng, {201, 202, 203, 204, 204});
        // The spawn edge lies against the flow, the treasure exits along the edge it leads to.
        auto spawnCell = [flow](int i) -> std::pair<int, int> {
            switch (flow) {
            case FlowDirection::TowardsHigherRow: return {0, i};
            case FlowDirection::TowardsLowerColumn: return {i, 8};
            case FlowDirection::TowardsHigherColumn: return {i, 0};
            default: return {8, i};
            }
        };
        auto exitCell = [flow](int i) -> std::pair<int, int> {
            switch (flow) {
            case FlowDirection::TowardsHigherRow: return {8, i};
            case FlowDirection::TowardsLowerColumn: return {i, 0};
            case FlowDirection::TowardsHigherColumn: return {i, 8};
            default: return {0, i};
            }
        };
        std::set<std::pair<int, int>> edge;
        for (int i = 0; i < 9; ++i) {
            const auto [row, col] = spawnCell(i);
            board.addSpawn(col, row);
            edge.insert({row, col});
            const auto [erow, ecol] = exitCell(i);
            if (kinds & kTreasures) board.addExit(ecol, erow);
        }
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col) {
                testsupport::LevelFileCell& cell = board.cell(row, col);
                cell.flowDirection = static_cast<int16_t>(flow);
                const bool onEdge = edge.count({row, col}) > 0;
                if (!onEdge && (kinds & kHoles) && chance(rng, 6)) {
                    cell.exists = 0;
                    continue;
                }
                if (onEdge) continue;
                std::vector<int16_t> elements;
                if (kinds & kSpecials) elements.insert(elements.end(), {50, 53, 61, 64, 72, 75, 80, 190, 193});
                if (kinds & kObstacles) elements.insert(elements.end(), {10, 11, 12, 13, 90, 92, 100, 280, 410});
                if (kinds & kMovers) elements.insert(elements.end(), {300, 302, 420, 423});
                if (kinds & kTreasures) elements.push_back(30);
                if (!elements.empty() && chance(rng, 12)) {
                    cell.elementId = elements[std::uniform_int_distribution<std::size_t>(0, elements.size() - 1)(rng)];
                    if (cell.elementId == 300 || cell.elementId == 302) goals.insert(306);
                    if (cell.elementId == 30 || cell.elementId == 90 || cell.elementId == 100 || cell.elementId == 410)
                        goals.insert(cell.elementId);
                }
                if ((kinds & kFloors) && chance(rng, 15)) {
                    cell.bottomId = pick(rng, {20, 21, 22, 40, 40, 130});
                    goals.insert(cell.bottomId == 40 ? 40 : cell.bottomId == 130 ? 130 : 20);
                }
                std::vector<int16_t> tops;
                if (kinds & kCovers) tops.insert(tops.end(), {110, 111, 112, 113, 120, 430});
                if (kinds & kSticks) tops.insert(tops.end(), {200, 203, 205, 207, 209, 211, 214});
                if (!tops.empty() && chance(rng, 10))
                    cell.topId = tops[std::uniform_int_distribution<std::size_t>(0, tops.size() - 1)(rng)];
            }
        if (kinds & kConveyors) {
            // A loop of four (right, up, left, down) low on the board, a long loop of two
            // lines above it and sometimes an open line between them.
            const int r = std::uniform_int_distribution<int>(1, 2)(rng);
            const int c = std::uniform_int_distribution<int>(1, 6)(rng);
            auto belt = [&board](int row, int col, int16_t id) {
                board.cell(row, col).exists = 1;
                board.cell(row, col).bottomId = id;
            };
            belt(r, c, 291);
            belt(r, c + 1, 296);
            belt(r + 1, c + 1, 295);
            belt(r + 1, c, 292);
            const bool plain = chance(rng, 50);
            for (int col = 1; col < 7; ++col) belt(5, col, plain ? 290 : 2901);
            belt(5, 7, 297);
            for (int col = 7; col > 1; --col) belt(6, col, plain ? 294 : 2903);
            belt(6, 1, plain ? 293 : 2900);
            // An open line across row 4: what reaches its end waits there.
            if (chance(rng, 50)) {
                const int16_t line = pick(rng, {291, 295, 2901, 2903});
                for (int col = 0; col < 9; ++col)
                    if (!edge.count({4, col})) belt(4, col, line);
            }
        }
        if ((kinds & kPortals) && flow == FlowDirection::TowardsLowerRow) {
            // Within the board: column 0's bottom feeds column 8's top when both are open.
            if (board.cell(0, 0).exists && board.cell(7, 8).exists)
                level.addPortal(slot, {static_cast<int16_t>(slot), 0, 0, static_cast<int16_t>(slot), 8, 7});
        }
    }
    if ((kinds & kPortals) && boards > 1) {
        // Across boards: the middle column's bottom of board k feeds the top of board k + 1.
        for (int slot = 0; slot + 1 < boards; ++slot)
            if (level.board(slot).cell(0, 4).flowDirection == FlowDirection::TowardsLowerRow
                && level.board(slot + 1).cell(8, 4).flowDirection == FlowDirection::TowardsLowerRow)
                level.addPortal(slot, {static_cast<int16_t>(slot), 4, 0, static_cast<int16_t>(slot + 1), 4, 8});
    }
    level.addTarget(std::uniform_int_distribution<int>(1, colours)(rng), 15);
    for (int id : goals) level.addTarget(id, tallied ? 99 : std::uniform_int_distribution<int>(1, 6)(rng));
    if (!tallied && chance(rng, 30)) level.addTarget(131, 500);
    bool infects = false;
    for (int slot = 0; slot < boards; ++slot)
        for (const testsupport::LevelFileCell& cell : level.board(slot).cells) {
            if (!cell.exists) continue;
            if (cell.bottomId == 40) ++g.laid[40];
            if (cell.elementId == 90 || cell.elementId == 100 || cell.elementId == 410) ++g.laid[cell.elementId];
            if (cell.elementId == 280) infects = true;
        }
    // An infected piece becomes a rock without giving anything back to the rock goal.
    if (infects) g.laid.erase(90);
    if ((kinds & kSpecials) && chance(rng, 30)) level.addTarget(pick(rng, {132, 133, 134}), 1);
    return g;
}

struct Played {
    std::string out;
    std::string err;
    std::vector<std::string> faults;
};

// How many pieces of `id` the boards hold (floors for ice, elements otherwise).
int countOnBoards(const Level& level, CandyAndTargetID id)
{
    int count = 0;
    for (int position = 0; position < Level::kBoardSlots; ++position)
        if (const Board* board = level.getBoardAtPosition(position))
            for (const auto& piece : id == CandyId::Ice || id == CandyId::GoldenFloor ? board->bottoms() : board->candies())
                if (piece->type == id) ++count;
    return count;
}

// The invariants of a board at rest: every piece in the element layer on its own playable
// cell, at the cell's centre unless it still bounces from its landing, and no movable piece
// over an empty cell below it.
void checkBoards(const LevelController& controller, std::vector<std::string>& faults, const std::string& where)
{
    const Level& level = *controller.getLevel();
    for (int position = 0; position < Level::kBoardSlots; ++position) {
        const Board* board = level.getBoardAtPosition(position);
        if (!board) continue;
        // While the level runs, nothing at rest stands over an empty cell it could fall into.
        for (int row = 0; !controller.isLevelOver() && row + 1 < Board::kRows; ++row)
            for (int col = 0; col < Board::kCols; ++col) {
                const CellInfo* cell = board->getCellInfo(row, col);
                const CellInfo* above = board->getCellInfo(row + 1, col);
                if (cell->isHole || above->isHole || board->getCandy(row, col) || cell->topId || above->topId) continue;
                if (cell->flowDirection != FlowDirection::TowardsLowerRow
                    || above->flowDirection != FlowDirection::TowardsLowerRow || cell->portalFrom)
                    continue;
                const BoxSprite* piece = board->getCandy(row + 1, col);
                if (!piece || !piece->isMovable()) continue;
                std::ostringstream at;
                at << where << " board " << position << " piece " << piece->type << " at " << row + 1 << ',' << col
                   << " stands over an empty cell";
                faults.push_back(at.str());
            }
        std::map<std::pair<int, int>, int> seen;
        for (const auto& piece : board->candies()) {
            std::ostringstream at;
            at << where << " board " << position << " piece " << piece->type << " at " << piece->row << ',' << piece->col;
            if (!Board::inBoard(piece->row, piece->col)) {
                faults.push_back(at.str() + " off the board");
                continue;
            }
            if (board->getCellInfo(piece->row, piece->col)->isHole) faults.push_back(at.str() + " on a hole");
            if (++seen[{piece->row, piece->col}] == 2) {
                std::ostringstream both;
                for (const auto& other : board->candies())
                    if (other->row == piece->row && other->col == piece->col)
                        both << " [" << other->type << " state " << other->state << " pos " << other->getPosition().x << ','
                             << other->getPosition().y << " board " << (other->getBoard() == board) << "]";
                faults.push_back(at.str() + " shares its cell" + both.str());
            }
            if (piece->getParent() != board->getElementLayer()) faults.push_back(at.str() + " not in the element layer");
            const engine::Vec2 centre = BoxSprite::cellCentre(piece->row, piece->col);
            const engine::Vec2 p = piece->getPosition();
            const bool bumping = piece->getActionByTag(BoxSprite::kBounceTag) || piece->getActionByTag(BoxSprite::kRippleTag);
            // A walker that lost the level stops half a cell on its way out.
            const bool lostWalker = controller.isLevelOver() && CandyId::isWalker(piece->type) && piece->state != PieceState::Idle;
            if (!bumping && !lostWalker && (std::fabs(p.x - centre.x) > 0.5f || std::fabs(p.y - centre.y) > 0.5f)) {
                std::ostringstream off;
                off << " off its centre at " << p.x << ',' << p.y << " state " << piece->state;
                faults.push_back(at.str() + off.str());
            }
        }
    }
}

Played play(const Generated& g, long seed)
{
    testsupport::TempDir dir;
    const std::string file = dir.writeFile("level_7.bin", testsupport::RunnerLevels::fileText(g.level));
    levelrunner::RunnerOptions options;
    options.levelFile = file;
    options.bot = true;
    options.seed = seed;
    options.maxFrames = 40000;
    LevelRunner runner(options);
    Played played;
    int lastScore = 0;
    std::vector<int> lastCollected;
    int call = 0;
    runner.setSettledHook([&](const LevelController& controller, bool atRest) {
        if (!atRest) return;
        const std::string where = "after call " + std::to_string(++call);
        checkBoards(controller, played.faults, where);
        if (controller.score() < lastScore) played.faults.push_back(where + " score went down");
        lastScore = controller.score();
        const std::vector<LevelTarget>& targets = controller.targets_;
        lastCollected.resize(targets.size(), 0);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const bool spreads = targets[i].id == 40 || targets[i].id == 90;
            if (!spreads && targets[i].collected < lastCollected[i])
                played.faults.push_back(where + " goal " + std::to_string(targets[i].id) + " went down");
            lastCollected[i] = targets[i].collected;
            // Spreading lays one more and takes one back from the goal, so the tally holds.
            // Every golden floor laid, from the start on, counts for its goal.
            if (g.tallied && targets[i].id == CandyId::GoldenFloor) {
                const int laid = countOnBoards(*controller.getLevel(), CandyId::GoldenFloor);
                if (targets[i].collected != laid)
                    played.faults.push_back(where + " golden floor goal counts " + std::to_string(targets[i].collected)
                                            + " for " + std::to_string(laid) + " laid");
            }
            if (g.tallied && g.laid.count(targets[i].id)) {
                const int left = g.laid.at(targets[i].id) - countOnBoards(*controller.getLevel(), targets[i].id);
                if (targets[i].collected != left)
                    played.faults.push_back(where + " goal " + std::to_string(targets[i].id) + " counts "
                                            + std::to_string(targets[i].collected) + " for " + std::to_string(left) + " taken");
            }
        }
        if (controller.moveCount < 0) played.faults.push_back(where + " negative moves");
    });
    std::ostringstream out;
    std::ostringstream err;
    runner.run(out, err);
    played.out = out.str();
    played.err = err.str();
    return played;
}

std::string resultOf(const std::string& out)
{
    const std::size_t at = out.rfind("{\"result\":\"");
    if (at == std::string::npos) return "none";
    const std::size_t start = at + 11;
    return out.substr(start, out.find('"', start) - start);
}

struct GeneratedCase {
    const char* name;
    unsigned kinds;
    unsigned seed;
    int boards;
    bool tallied;
};

const GeneratedCase kCases[] = {
    {"everything_one_board", kAll, 0, 1, false},
    {"everything_two_boards", kAll, 3, 2, true},
    {"everything_six_boards", kAll, 15, 6, false},
    {"specials_and_colour_balls", kSpecials, 4, 1, false},
    {"obstacles_and_floors", kObstacles | kFloors, 2, 1, true},
    {"covers_and_sticks", kCovers | kSticks, 6, 1, false},
    {"walkers_and_butterflies", kMovers | kHoles, 8, 1, false},
    {"belt_loops", kConveyors | kCovers, 2, 1, false},
    {"portals_across_three_boards", kPortals | kHoles, 1, 3, false},
    {"flows_and_treasures", kFlows | kTreasures, 10, 2, false},
    {"holes_and_flows_with_obstacles", kHoles | kFlows | kObstacles, 13, 1, true},
    {"golden_floor_ice_and_belts", kFloors | kSpecials | kConveyors, 1, 1, true},
};

void PrintTo(const GeneratedCase& c, std::ostream* os) { *os << c.name; }

class GeneratedLevelsTest : public ::testing::TestWithParam<GeneratedCase> {};

} // namespace

// Generated levels of every kind of piece, floor, cover and mover, on one to six boards
// with every flow direction, played by the bot to a decided result. After every move the
// boards at rest keep each piece on its own playable cell and at its centre, the score and
// goals only grow (spread goals aside), goals of laid kinds count what was taken, and a second run of the same seed prints the same
// lines.
TEST_P(GeneratedLevelsTest, BotPlaysToAnEndWithTheBoardsIntact)
{
    const GeneratedCase& c = GetParam();
    const Generated level = generate(c.kinds, c.seed, c.boards, 5, c.tallied);
    const Played first = play(level, c.seed + 1);
    const std::string result = resultOf(first.out);
    EXPECT_TRUE(result == "win" || result == "out_of_moves" || result == "failed") << result << ' ' << first.err;
    EXPECT_EQ(first.err, "");
    for (const std::string& fault : first.faults) ADD_FAILURE() << fault;
    const Played second = play(level, c.seed + 1);
    EXPECT_EQ(second.out, first.out);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeneratedLevelsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GeneratedCase>& param) { return std::string(param.param.name); });
