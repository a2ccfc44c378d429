#pragma once

#include "tools/levelrunner/RunnerOptions.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class Board;
class Level;
class LevelController;

namespace levelrunner {

class RunnerLevelLayer;

// Plays one level headless on the virtual clock, from scripted moves or the bot, and
// prints one JSON line per move once the board has settled after it, then one result line:
//
//   {"move":1,"frame":212,"from":[4,3],"to":[4,4],"score":360,"moves":19,"targets":[[1,9,30]]}
//   {"result":"win","frames":640,"score":2210,"stars":2}
//
// Moves go through the engine's input queue as a touch that begins on the first cell's
// centre, slides to the second's and ends, at the first frame the current board takes a
// touch once the previous move has settled (takesMove). A move that spends nothing (no
// move spent, no points) is printed with "refused":true. Results: "win", "out_of_moves"
// (the offer of more moves is declined), "failed" (reshuffles or a walker), "stopped" (the
// scripted moves ran out before the level was decided) and "hang" (still busy at the frame
// budget; the flags that keep it busy go to the error stream; also when the board refuses
// a move the bot chose).
class LevelRunner {
public:
    static constexpr int kExitDone = 0;
    static constexpr int kExitBadInput = 2;

    // The whole program: parses the arguments (without the program name) and runs. Exit
    // code kExitDone once a result line was printed; kExitBadInput with one line on `err`
    // for bad arguments or a missing, unreadable or invalid level file or data folder.
    static int main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

    explicit LevelRunner(RunnerOptions options);
    ~LevelRunner();
    LevelRunner(const LevelRunner&) = delete;
    LevelRunner& operator=(const LevelRunner&) = delete;

    // Runs the level once; the same options give the same output, byte for byte.
    int run(std::ostream& out, std::ostream& err);

    // Called with the controller and true each time a move has settled (after its line is
    // printed) and when the run ends with the level decided or the moves run out; with false
    // when the run ends busy at its frame budget. Checks that walk the boards go here.
    using SettledHook = std::function<void(const LevelController&, bool atRest)>;
    void setSettledHook(SettledHook hook) { _settled = std::move(hook); }

    // Frames stepped by the last run.
    long framesRun() const { return _frames; }

    // Whether the next move goes in now: the current board takes a touch (the controller
    // found everything at rest this frame and runs its per-frame step, no pause runs, the
    // level is open and not in its bonus, the board's touches are on, it is not locked, no
    // piece on it is busy and no destroyed piece waits). A piece still bouncing from its
    // landing does not hold a move back.
    static bool takesMove(const LevelController& controller);

    // The level number a level file's name carries ("level_12.bin" is 12), else 1.
    static int levelNumberOf(const std::string& path);

private:
    struct Move;

    bool loadLevel(std::unique_ptr<Level>& level, std::string& error) const;
    bool loadContent(std::string& error) const;
    void play(LevelController& controller, RunnerLevelLayer& layer, std::ostream& out, std::ostream& err);
    bool nextMove(LevelController& controller, ScriptedMove& move, bool& exhausted);
    void inject(const Board& board, const ScriptedMove& move) const;
    // Prints the move's line; true when the move was refused.
    bool printMove(LevelController& controller, const Move& move, std::ostream& out) const;
    long frameNow() const;

    RunnerOptions _options;
    SettledHook _settled;
    std::size_t _nextScripted = 0;
    unsigned long long _startFrame = 0;
    long _frames = 0;
};

} // namespace levelrunner
