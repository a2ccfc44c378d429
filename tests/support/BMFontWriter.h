#pragma once

#include <string>
#include <vector>

namespace testsupport {

// One "char" line of a BMFont descriptor.
struct FntChar {
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

struct FntKerning {
    int first = 0, second = 0, amount = 0;
};

// The contents of a BMFont descriptor in its text form.
struct FntDescription {
    std::string face = "Test Face";
    int size = 16;
    int lineHeight = 16;
    int base = 12;
    int scaleW = 64;
    int scaleH = 64;
    std::vector<std::string> pages = {"test_0.png"};
    std::vector<FntChar> chars;
    std::vector<FntKerning> kernings;
};

// The descriptor as a BMFont writer would save it.
std::string writeBMFont(const FntDescription& font);

// A font of `count` characters from `first` on, each a `cell` × `cell` box in a grid of
// `columns` columns on one page, advancing by `cell` pixels, with base = cell - 2.
FntDescription makeGridFont(int first, int count, int cell, int columns);

} // namespace testsupport
