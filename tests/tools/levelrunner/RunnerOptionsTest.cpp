/*
 * Checks how the runner's command line is turned into a RunnerOptions object and a list of moves.
 * Accepted arguments are compared field by field, including the defaults left by options not
 * given. Refused ones must make parse return false and leave a message in the error string passed
 * in.
 */
#include "tools/levelrunner/RunnerOptions.h"

#include <gtest/gtest.h>

using levelrunner::RunnerOptions;

TEST(RunnerOptionsTest, ReadsEveryOption)
{
    RunnerOptions options;
    std::string error;
    // The level file stands between two options here, so it is recognised without having to come
    // first.
    ASSERT_TRUE(options.parse({"--seed", "42", "level_3.bin", "--data", "content", "--moves", "1,2>0,2;8,8>8,7",
                               "--max-frames", "500", "--board"},
                              error))
        << error;
    EXPECT_EQ(options.levelFile, "level_3.bin");
    EXPECT_EQ(options.dataFolder, "content");
    EXPECT_EQ(options.seed, 42);
    EXPECT_EQ(options.maxFrames, 500);
    EXPECT_TRUE(options.printBoard);
    EXPECT_FALSE(options.bot);
    ASSERT_EQ(options.moves.size(), 2u);
    // A move is written row,column>row,column, so "1,2>0,2" goes from row 1 to row 0 in column 2.
    EXPECT_EQ(options.moves[0].from, (CellPos{1, 2}));
    EXPECT_EQ(options.moves[0].to, (CellPos{0, 2}));
    EXPECT_EQ(options.moves[1].from, (CellPos{8, 8}));
    EXPECT_EQ(options.moves[1].to, (CellPos{8, 7}));

    // A fresh object, so nothing from the first parse can pass for a default.
    RunnerOptions defaults;
    ASSERT_TRUE(defaults.parse({"a.bin", "--bot"}, error));
    EXPECT_EQ(defaults.seed, RunnerOptions::kDefaultSeed);
    EXPECT_EQ(defaults.maxFrames, RunnerOptions::kDefaultMaxFrames);
    EXPECT_TRUE(defaults.bot);
    EXPECT_TRUE(defaults.moves.empty());
    EXPECT_TRUE(defaults.dataFolder.empty());
}

TEST(RunnerOptionsTest, RefusesBadArguments)
{
    const std::vector<std::vector<std::string>> cases = {
        {},                                       // no level file
        {"a.bin", "b.bin"},                       // two level files
        {"a.bin", "--speed", "2"},                // unknown option
        {"a.bin", "--seed"},                      // missing value
        {"a.bin", "--seed", "12x"},               // trailing text
        {"a.bin", "--seed", "-1"},                // out of range
        {"a.bin", "--max-frames", "0"},           // no frames
        {"a.bin", "--data", ""},                  // empty folder
        {"a.bin", "--moves", "1,2>0,2;"},         // empty entry
        {"a.bin", "--moves", "1,2>0,9"},          // column out of the board
        {"a.bin", "--moves", "1,2-0,2"},          // no arrow
        {"a.bin", "--moves", "1 ,2>0,2"},         // blanks
        {"a.bin", "--moves", "1,2>0,2", "--bot"}, // both move sources
    };
    for (const auto& arguments : cases) {
        RunnerOptions options;
        std::string error;
        std::string shown;
        for (const std::string& a : arguments) shown += "[" + a + "]";
        EXPECT_FALSE(options.parse(arguments, error)) << shown;
        EXPECT_FALSE(error.empty()) << shown;
        // The message has to fit on one line of the error stream.
        EXPECT_EQ(error.find('\n'), std::string::npos) << shown;
    }
}

TEST(RunnerOptionsTest, EmptyMoveListIsNoMove)
{
    // Starts with one entry, so the test also shows that parsing clears the list it is given.
    std::vector<levelrunner::ScriptedMove> moves{{}};
    std::string error;
    EXPECT_TRUE(levelrunner::parseMoveList("", moves, error));
    EXPECT_TRUE(moves.empty());
}
