/*
 * Plays generated level files through LevelRunner and checks the printed lines, the exit code and
 * the error stream. Most tests go through runLevel, which writes the level into a temporary
 * folder, calls LevelRunner::main with string streams and splits the output, and then use field to
 * pick single values out of a line. The output they expect is one line per move followed by a
 * closing line with the result. LevelRunnerMoveTest instead steps a controller frame by frame to
 * check when a move may go in, and the last test starts the program through the shell.
 */
#include "tools/levelrunner/LevelRunner.h"

#include "tools/levelrunner/BuiltInContent.h"

#include "game/board/Board.h"
#include "game/board/BoxSprite.h"
#include "game/board/PieceState.h"
#include "game/level/LevelController.h"

#include "tests/support/DataFileWriters.h"
#include "tests/support/LevelControllerFixture.h"
#include "tests/support/PlistWriter.h"

#include "tests/support/RunnerLevels.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

using levelrunner::LevelRunner;
namespace levels = testsupport::RunnerLevels;

namespace {

struct RunOutput {
    int code = -1;
    std::vector<std::string> lines;
    std::string text;
    std::string errors;
};

RunOutput runLevel(const testsupport::TempDir& dir, const testsupport::LevelFileBuilder& level,
                   std::vector<std::string> arguments)
{
    // The level path goes in front of the options. The file name is fixed, so two runs in one
    // folder get the same command line and their outputs can be compared.
    arguments.insert(arguments.begin(), dir.writeFile("level_5.bin", levels::fileText(level)));
    std::ostringstream out;
    std::ostringstream err;
    RunOutput run;
    run.code = LevelRunner::main(arguments, out, err);
    run.text = out.str();
    run.errors = err.str();
    std::istringstream lines(run.text);
    // getline adds no empty entry for a final newline, so lines.size() is the number of lines
    // printed.
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    return run;
}

// The text after "key": up to the next field, e.g. "win" or [[1,3,3]].
std::string field(const std::string& line, const std::string& key)
{
    // Tried in order: a nested list up to the first "]]", an empty list, a flat number list, a
    // quoted lowercase word, an integer, true. The quote and colon after the key keep "move" from
    // matching "moves" and "frame" from matching "frames". Quotes stay in the result, so a win
    // compares as "\"win\"".
    const std::regex pattern("\"" + key + "\":(\\[\\[[^a-z]*?\\]\\]|\\[\\]|\\[[0-9,]*\\]|\"[a-z_]*\"|-?[0-9]+|true)");
    std::smatch match;
    // A missing field gives "", which is how a move line without "refused" reads as not refused.
    return std::regex_search(line, match, pattern) ? match[1].str() : "";
}

// The pattern level with a walker in the top row: the turn after the first move finds it
// nowhere to go, it stops on its way out and the level is lost.
testsupport::LevelFileBuilder walkerAtTheTop()
{
    // With a goal of 50 and five moves, neither a win nor a lack of moves can end the level first:
    // the one move collects 3 and leaves 4.
    testsupport::LevelFileBuilder level = levels::patternLevel(1, 50, 5);
    level.board(0).cell(8, 6).elementId = 300;
    return level;
}

} // namespace

// Whole levels played from their files: the outcome, the moves printed and what they did.
TEST(LevelRunnerTest, PlaysLevelsToTheirOutcome)
{
    // The size of refused also fixes the expected output: that many move lines plus the result
    // line. When it is empty, lastTargets and movesLeft are not looked at.
    struct Case {
        const char* name;
        testsupport::LevelFileBuilder level;
        std::vector<std::string> arguments;
        const char* result;
        std::vector<bool> refused;    // one entry per move line
        const char* lastTargets;      // of the last move line; "" to skip
        int movesLeft;                // of the last move line; -1 to skip
        const char* errors = "";      // the start of the error stream's one line, "" for none
    };
    const std::string twoMoves = std::string(levels::kPatternMove) + ";" + levels::kPatternMove;
    // The pattern move collects 3 of target 1. With a goal of 3 and five moves that wins at
    // [[1,3,3]] with 4 left; with a goal of 50 and one move it ends at [[1,3,50]] with 0 left. On
    // two boards the same move is played once on each, giving 6 of 6 and 5 - 2 = 3 moves left. Of
    // the three scripted moves in the refused case only the last is paid for, so 4 remain.
    const std::vector<Case> cases = {
        {"one move wins", levels::patternLevel(1, 3, 5), {"--moves", levels::kPatternMove}, "\"win\"", {false}, "[[1,3,3]]", 4},
        {"last move short of the goal", levels::patternLevel(1, 50, 1), {"--moves", levels::kPatternMove},
         "\"out_of_moves\"", {false}, "[[1,3,50]]", 0},
        {"no move ever: reshuffles fail", levels::noMoveLevel(), {"--bot"}, "\"failed\"", {}, "", -1},
        {"second board after the first has no goal left", levels::patternLevel(2, 6, 5), {"--moves", twoMoves},
         "\"win\"", {false, false}, "[[1,6,6]]", 3},
        {"refused moves cost nothing, then the script ends",
         levels::patternLevel(1, 50, 5),
         {"--moves", std::string("0,0>5,5;4,4>4,5;") + levels::kPatternMove},
         "\"stopped\"", {true, true, false}, "[[1,3,50]]", 4},
        {"the bot spends every move of a busy board", levels::busyLevel(20, 21), {"--bot"}, "\"out_of_moves\"",
         std::vector<bool>(20, false), "", 0},
        {"a walker with nowhere to go loses the level", walkerAtTheTop(), {"--moves", levels::kPatternMove},
         "\"failed\"", {false}, "[[1,3,50]]", 4},
        {"frame budget spent before the level rests", levels::patternLevel(1, 3, 5), {"--bot", "--max-frames", "2"},
         "\"hang\"", {}, "", -1, "level-runner: still busy at frame 2: isBonusMode=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const RunOutput run = runLevel(dir, c.level, c.arguments);
        // A lost or hanging level is still a result, so the exit code is the same as for a win.
        EXPECT_EQ(run.code, LevelRunner::kExitDone);
        if (*c.errors) {
            // rfind from position 0 can only match at the start, which makes this a prefix check.
            EXPECT_EQ(run.errors.rfind(c.errors, 0), 0u) << run.errors;
            // The first newline has to be the last character, so there is exactly one line.
            EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << run.errors;
        } else {
            EXPECT_EQ(run.errors, "");
        }
        EXPECT_EQ(run.lines.size(), c.refused.size() + 1) << run.text;
        // Leaves out only this case, since the checks below index lines by the size of refused.
        if (run.lines.size() != c.refused.size() + 1) continue;
        EXPECT_EQ(field(run.lines.back(), "result"), c.result) << run.text;
        for (std::size_t i = 0; i < c.refused.size(); ++i) {
            // Move numbers start at 1 and refused moves are counted too: two refusals make the
            // next move number 3.
            EXPECT_EQ(field(run.lines[i], "move"), std::to_string(i + 1)) << run.lines[i];
            EXPECT_EQ(field(run.lines[i], "refused") == "true", c.refused[i]) << run.lines[i];
        }
        if (!c.refused.empty()) {
            const std::string& last = run.lines[c.refused.size() - 1];
            if (*c.lastTargets) {
                EXPECT_EQ(field(last, "targets"), c.lastTargets) << last;
            }
            if (c.movesLeft >= 0) {
                EXPECT_EQ(field(last, "moves"), std::to_string(c.movesLeft)) << last;
            }
            // No points may be added between the last move line and the result, not even for a win
            // with moves left.
            EXPECT_EQ(field(last, "score"), field(run.lines.back(), "score")) << run.text;
        }
    }
}

TEST(LevelRunnerTest, MoveLinesCarryTheBoardAndTheFrame)
{
    testsupport::TempDir dir;
    const RunOutput run = runLevel(dir, levels::patternLevel(1, 50, 5), {"--moves", "0,0>5,5", "--board"});
    ASSERT_EQ(run.lines.size(), 2u) << run.text;
    // The refused move leaves the pattern as it was: row 8 first, each row by column.
    std::string rows;
    // Builds the text "[..],[..]" for nine rows of nine colours; the commas go before every row
    // but row 8 and every column but 0.
    for (int row = 8; row >= 0; --row) {
        rows += std::string(row < 8 ? "," : "") + "[";
        for (int col = 0; col < 9; ++col) rows += (col ? "," : "") + std::to_string(levels::patternColour(row, col));
        rows += "]";
    }
    // The closing bracket is part of the searched text, so a row too many fails as well as a wrong
    // colour.
    EXPECT_NE(run.lines[0].find("\"board\":[" + rows + "]"), std::string::npos) << run.lines[0];
    EXPECT_EQ(field(run.lines[0], "from"), "[0,0]");
    EXPECT_EQ(field(run.lines[0], "to"), "[5,5]");
    // std::stol throws on an empty string, so a missing field fails the test too.
    EXPECT_GT(std::stol(field(run.lines[0], "frame")), 0);
    EXPECT_GE(std::stol(field(run.lines[1], "frames")), std::stol(field(run.lines[0], "frame")));
}

TEST(LevelRunnerTest, SameSeedAndMovesGiveTheSameOutput)
{
    testsupport::TempDir dir;
    const std::vector<std::string> arguments = {"--bot", "--board", "--seed", "9"};
    const RunOutput first = runLevel(dir, levels::busyLevel(6, 11), arguments);
    const RunOutput second = runLevel(dir, levels::busyLevel(6, 11), arguments);
    // Six moves and the result line. Checking this first keeps two equally empty outputs from
    // passing as the same.
    ASSERT_EQ(first.lines.size(), 7u) << first.text;
    EXPECT_EQ(field(first.lines.back(), "result"), "\"out_of_moves\"");
    EXPECT_EQ(first.text, second.text);
}

// A data folder with the game's files (editor tables, the pieces' sprite sheet) plays as
// the built-in set that holds the same content.
TEST(LevelRunnerTest, DataFolderPlaysLikeTheBuiltInSet)
{
    testsupport::TempDir data;
    const std::vector<unsigned char> tables = levelrunner::BuiltInContent::gameDataBytes();
    data.writeFile("gamedata.bin", std::string(tables.begin(), tables.end()));
    const int side = 95;
    // All frames below share this one white picture: the test compares printed text, so the names
    // and sizes matter, not what is drawn.
    data.writeFile("bubbles.png", testsupport::makePng(side, side, std::vector<uint32_t>(side * side, 0xFFFFFFFFu)));
    std::vector<testsupport::PackedFrame> frames;
    for (CandyAndTargetID id : levelrunner::BuiltInContent::elementIds()) {
        testsupport::PackedFrame frame;
        // The frame name has to be built from pictureName, which ties each element id to its entry
        // in the sheet.
        frame.name = "bubbles/" + levelrunner::BuiltInContent::pictureName(id) + ".png";
        frame.rect = engine::Rect(0, 0, side, side);
        frame.sourceSize = engine::Size(side, side);
        frames.push_back(frame);
    }
    data.writeFile("bubbles.plist", testsupport::texturePackerPlist(frames, "bubbles.png"));

    testsupport::TempDir dir;
    const std::vector<std::string> arguments = {"--moves", std::string(levels::kPatternMove) + ";4,4>4,5", "--board"};
    const RunOutput builtIn = runLevel(dir, levels::patternLevel(1, 50, 5), arguments);
    std::vector<std::string> withData = arguments;
    withData.insert(withData.end(), {"--data", data.path()});
    const RunOutput fromFolder = runLevel(dir, levels::patternLevel(1, 50, 5), withData);
    EXPECT_EQ(fromFolder.errors, "");
    // Two move lines and the result. The script ends with the goal of 50 still open, hence
    // "stopped" below.
    ASSERT_EQ(builtIn.lines.size(), 3u) << builtIn.text;
    EXPECT_EQ(field(builtIn.lines.back(), "result"), "\"stopped\"");
    EXPECT_EQ(fromFolder.text, builtIn.text);
}

TEST(LevelRunnerTest, StarsFollowTheLevelsStarScores)
{
    // 1000 / 2000 / 3000 by default: the pattern's one move scores below the first star.
    testsupport::TempDir dir;
    testsupport::LevelFileBuilder level = levels::patternLevel(1, 3, 5);
    // The score has to reach 20 but not 1000000, which gives two stars out of three even though
    // the level is won.
    level.starScores(10, 20, 1000000);
    const RunOutput run = runLevel(dir, level, {"--moves", levels::kPatternMove});
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(field(run.lines.back(), "stars"), "2") << run.text;
}

// A separate suite, because gtest does not let TEST and TEST_F share one suite name.
class LevelRunnerMoveTest : public testsupport::LevelControllerFixture {};

// A move goes in on the first frame the current board takes a touch, and not while anything
// the touch path refuses is under way. A piece still bouncing from its landing is at rest.
TEST_F(LevelRunnerMoveTest, AMoveGoesInWhenTheBoardTakesATouch)
{
    // change is a plain function pointer, so the lambdas capture nothing and get the controller
    // and board as arguments.
    struct Case {
        const char* name;
        void (*change)(LevelController&, Board&);
        bool takes;
    };
    const Case cases[] = {
        {"everything at rest", [](LevelController&, Board&) {}, true},
        {"a piece bounces from its landing",
         [](LevelController&, Board& b) {
             BoxSprite* piece = b.getCandy(4, 4);
             // These two steps set the landing bounce going; the end of the test repeats them and
             // looks for the action itself.
             piece->pathCount = 1;
             piece->resetPathCount();
         },
         true},
        {"a piece swaps", [](LevelController&, Board& b) { b.getCandy(4, 4)->state = PieceState::Swapping; }, false},
        {"a pause runs", [](LevelController& c, Board&) { c.delay(0.5f); }, false},
        {"touches are off", [](LevelController&, Board& b) { b.setTouchEnabled(false); }, false},
        {"the board is locked", [](LevelController&, Board& b) { b.setLocked(true); }, false},
        {"the per-frame step is paused", [](LevelController& c, Board&) { c.stopUpdate(); }, false},
        {"the level is over", [](LevelController& c, Board&) { c.setLevelOver(true); }, false},
        {"the bonus runs", [](LevelController& c, Board&) { c.setBonusMode(true); }, false},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        LevelController* c = start(levels::patternLevel(1, 3, 5));
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(runUntilPlaying());
        director().stepFrame();
        // Shows that a move would go in before the change, so a refusal afterwards comes from the
        // change alone.
        ASSERT_TRUE(LevelRunner::takesMove(*c));
        tc.change(*c, *board());
        // The change must still hold after a full frame; the half-second pause, for one, has to
        // outlast it.
        director().stepFrame();
        EXPECT_EQ(LevelRunner::takesMove(*c), tc.takes);
        if (tc.takes) {
            // Checked one way only: whenever the runner takes a move, the controller must accept a
            // touch.
            EXPECT_TRUE(c->acceptsTouches());
        }
        // Drops the changed controller, so a lock or a level-over flag does not reach the next
        // case.
        controller.reset();
    }
    // The bounce was still running when the move was taken.
    LevelController* c = start(levels::patternLevel(1, 3, 5));
    ASSERT_TRUE(runUntilPlaying());
    BoxSprite* piece = board()->getCandy(4, 4);
    piece->pathCount = 1;
    piece->resetPathCount();
    director().stepFrame();
    // Without this, the bounce case in the loop would also pass if no bounce had ever started.
    EXPECT_NE(piece->getActionByTag(BoxSprite::kBounceTag), nullptr);
    EXPECT_TRUE(LevelRunner::takesMove(*c));
}

// The program itself: exit codes and one line on the error stream for input it refuses.
TEST(LevelRunnerTest, ProgramExitCodes)
{
    testsupport::TempDir dir;
    const std::string good = dir.writeFile("good.bin", levels::fileText(levels::patternLevel(1, 3, 5)));
    std::string cut = levels::fileText(levels::patternLevel(1, 3, 5));
    // Half of a valid file starts correctly and then breaks off, unlike the empty file, which has
    // nothing to read.
    cut.resize(cut.size() / 2);
    const std::string corrupt = dir.writeFile("cut.bin", cut);
    const std::string empty = dir.writeFile("empty.bin", "");
    struct Case {
        std::string arguments;
        int code;
        bool resultPrinted;
    };
    const std::vector<Case> cases = {
        {"'" + good + "' --moves '" + levels::kPatternMove + "'", 0, true},
        {"'" + dir.path() + "missing.bin'", 2, false},
        {"'" + corrupt + "'", 2, false},
        {"'" + empty + "'", 2, false},
        {"'" + good + "' --seed twelve", 2, false},
        {"'" + good + "' --data '" + dir.path() + "nothing'", 2, false},
        {"", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string out = dir.path() + "out.txt";
        const std::string err = dir.path() + "err.txt";
        // The single quotes keep a path with blanks in one piece and stop the shell from reading
        // the ">" of a move as a redirection. Each case overwrites both output files.
        const std::string command = std::string("'") + LEVEL_RUNNER_PROGRAM + "' " + c.arguments + " >'" + out + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, and WEXITSTATUS means something only if WIFEXITED
        // holds.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.code);
        std::ifstream outFile(out), errFile(err);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::string printed((std::istreambuf_iterator<char>(outFile)), std::istreambuf_iterator<char>());
        const std::string errors((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
        EXPECT_EQ(printed.find("{\"result\":") != std::string::npos, c.resultPrinted) << printed;
        if (c.code != 0) {
            EXPECT_TRUE(printed.empty()) << printed;
            // Must come before the next check: on an empty string size() - 1 wraps round to npos,
            // which is also what find returns.
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors.find('\n'), errors.size() - 1) << errors;
        }
    }
}
