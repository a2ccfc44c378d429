// level-runner: plays a level file headless and prints one JSON line per move and a result.
#include "tools/levelrunner/LevelRunner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return levelrunner::LevelRunner::main(arguments, std::cout, std::cerr);
}
