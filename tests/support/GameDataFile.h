#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// "gamedata.bin", built in code: tables with their field kinds, records with their links
// and cells. Each cell is written in the encoding of its field's kind (0 text, 1 J-int32,
// 2 and 3 two J-int16, 4 to 6 one J-int16; any other kind writes nothing).
//
//     GameDataFile file(16);                                  // tables 0..15, all empty
//     file.tables[15] = {"goods", {1, 1, 1}, {}};
//     file.tables[15].records.push_back({{}, {0, 3, 20}});   // no links, three cells
//     folder.write("gamedata.bin", file.bytes());
struct GameDataFile {
    struct Cell {
        Cell() = default;
        Cell(int32_t value) : number(value) {}
        Cell(const char* value) : text(value) {}
        Cell(std::string value) : text(std::move(value)) {}
        Cell(int32_t px, int32_t py) : number(px), y(py) {}
        int32_t number = 0; // the integer, or the point's x
        int32_t y = 0;      // the point's y
        std::string text;
    };
    struct Link {
        int16_t type = 0;
        int16_t index = 0;
        int16_t value1 = 0;
        int16_t value2 = 0;
    };
    struct Record {
        std::vector<Link> links;
        std::vector<Cell> cells;
        // The value count written before the cells; -1 writes cells.size().
        int valueCount = -1;
    };
    struct Table {
        std::string name;
        std::vector<int16_t> kinds;
        std::vector<Record> records;
    };

    GameDataFile() = default;
    // `count` empty tables named "table<n>".
    explicit GameDataFile(std::size_t count);

    std::vector<Table> tables;
    std::string bytes() const;
};

// "Scene/questvar.bin": the variable count, then one (index, scope) pair per variable.
// The pairs are written as given, so a file may hold fewer, more or bad indices; `count`
// of -1 writes the number of pairs.
struct QuestVarFile {
    int count = -1;
    std::vector<std::pair<int8_t, int8_t>> scopes;
    std::string bytes() const;
};

} // namespace testsupport
