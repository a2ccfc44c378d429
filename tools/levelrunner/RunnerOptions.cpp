/*
 * Turns the runner's argument list into option fields, reporting the first problem found as a
 * message and a false return. One pass over the arguments writes straight into the fields, so
 * those set before a failure keep their new values. Numbers and cell coordinates go through the
 * same strict range check, and the move script is split into entries, then cells, then numbers.
 */
#include "tools/levelrunner/RunnerOptions.h"

#include <cerrno>
#include <cstdlib>

namespace levelrunner {

namespace {

// A whole decimal number within [low, high]; nothing else (no blanks, no trailing text).
bool parseNumber(const std::string& text, long low, long high, long& value)
{
    if (text.empty() || text.find_first_of(" \t") != std::string::npos) return false;
    // strtol reports overflow only through errno and never resets it, so a stale value would
    // reject a good number.
    errno = 0;
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // Comparing `end` with the full length refuses text such as "12x", where strtol stops after
    // the 2.
    if (errno != 0 || end != text.c_str() + text.size() || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// "r,c" with both 0-8.
bool parseCell(const std::string& text, CellPos& cell)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    long row = 0;
    long col = 0;
    // "1,2,3" splits at the first comma, and the column text "2,3" then fails as a number.
    if (!parseNumber(text.substr(0, comma), 0, 8, row) || !parseNumber(text.substr(comma + 1), 0, 8, col)) return false;
    cell = CellPos{static_cast<int>(row), static_cast<int>(col)};
    return true;
}

} // namespace

bool parseMoveList(const std::string& text, std::vector<ScriptedMove>& moves, std::string& error)
{
    moves.clear();
    if (text.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        // "0,0>0,1;" fails: after the semicolon an empty entry remains, and it has no arrow.
        const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t arrow = entry.find('>');
        ScriptedMove move;
        if (arrow == std::string::npos || !parseCell(entry.substr(0, arrow), move.from)
            || !parseCell(entry.substr(arrow + 1), move.to)) {
            error = "bad move \"" + entry + "\" in --moves (expected r,c>r,c with rows and columns 0-8)";
            // Callers never see the valid entries that preceded a bad one.
            moves.clear();
            return false;
        }
        moves.push_back(move);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

bool RunnerOptions::parse(const std::vector<std::string>& arguments, std::string& error)
{
    bool movesGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool takesValue = arg == "--data" || arg == "--seed" || arg == "--moves" || arg == "--max-frames";
        // This check lets the branches below read `arguments[++i]` without a bounds test; the
        // increment also keeps the value from being parsed as an option.
        if (takesValue && i + 1 >= arguments.size()) {
            error = arg + " needs a value";
            return false;
        }
        if (arg == "--data") {
            dataFolder = arguments[++i];
            if (dataFolder.empty()) {
                error = "--data needs a folder";
                return false;
            }
        } else if (arg == "--seed") {
            if (!parseNumber(arguments[++i], 0, 0x7FFFFFFFL, seed)) {
                error = "--seed needs a whole number from 0 to 2147483647";
                return false;
            }
        } else if (arg == "--moves") {
            if (!parseMoveList(arguments[++i], moves, error)) return false;
            // A flag is needed because --moves "" leaves the list empty but still conflicts with
            // --bot.
            movesGiven = true;
        } else if (arg == "--max-frames") {
            if (!parseNumber(arguments[++i], 1, 0x7FFFFFFFL, maxFrames)) {
                error = "--max-frames needs a whole number from 1 to 2147483647";
                return false;
            }
        } else if (arg == "--bot") {
            bot = true;
        } else if (arg == "--board") {
            printBoard = true;
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        } else if (levelFile.empty() && !arg.empty()) {
            levelFile = arg;
        } else {
            error = arg.empty() ? "empty level file name" : "more than one level file (" + arg + ")";
            return false;
        }
    }
    if (levelFile.empty()) {
        error = "no level file given";
        return false;
    }
    // Tested after the loop so that the order of the two options doesn't matter.
    if (bot && movesGiven) {
        error = "--moves and --bot cannot be used together";
        return false;
    }
    return true;
}

const char* RunnerOptions::usage()
{
    return "usage: level-runner LEVEL_FILE [--data DIR] [--seed N] [--moves \"r,c>r,c;...\"] [--bot] "
           "[--max-frames N] [--board]";
}

} // namespace levelrunner
