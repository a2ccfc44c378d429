#pragma once

#include "game/board/IBoardView.h"

#include <string>
#include <vector>

namespace levelrunner {

// One scripted move: the finger starts on `from` and slides to `to` (row, column 0-8).
struct ScriptedMove {
    CellPos from;
    CellPos to;
};

// The level runner's command line:
//   level-runner LEVEL_FILE [--data DIR] [--seed N] [--moves "r,c>r,c;..."] [--bot]
//                [--max-frames N] [--board]
struct RunnerOptions {
    static constexpr long kDefaultSeed = 1;
    static constexpr long kDefaultMaxFrames = 100000;

    std::string levelFile;
    // The level file's bytes, when the level comes from memory rather than from a file
    // (levelFile then only names it); not set by parse.
    std::vector<unsigned char> levelBytes;
    // The game's data folder; empty plays with the built-in content set.
    std::string dataFolder;
    // Seeds the process-wide generator (lrand48); the level's own seed comes from its file.
    long seed = kDefaultSeed;
    std::vector<ScriptedMove> moves;
    // Moves come from the bot instead of the script.
    bool bot = false;
    long maxFrames = kDefaultMaxFrames;
    // Every move line also carries the current board's piece ids.
    bool printBoard = false;

    // Reads the arguments (without the program name). False with a one-line message in
    // `error` for an unknown option, a missing or malformed value, a second level file, no
    // level file, or --moves together with --bot.
    [[nodiscard]] bool parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* usage();
};

// Reads "r,c>r,c;r,c>r,c" (rows and columns 0-8; an empty text is no move). False with a
// message in `error` for anything else.
[[nodiscard]] bool parseMoveList(const std::string& text, std::vector<ScriptedMove>& moves, std::string& error);

} // namespace levelrunner
