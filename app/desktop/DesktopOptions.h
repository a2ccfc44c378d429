#pragma once

#include <string>
#include <vector>

namespace qen {

// The desktop program's command line.
//   --frames N          run N frames without a window (no display needed), then exit
//   --screenshot FILE   write the last frame to FILE as a PNG
//   --size WxH          run on a device view of that frame size instead of the desktop window
//   --data DIR          the folder of game data (also --resources); by default a "data"
//                       folder next to the program, else the current folder
//   --writable DIR      the folder of saved settings (default: "writable" in the current folder)
struct DesktopOptions {
    static constexpr int kDefaultFrameWidth = 480;
    static constexpr int kDefaultFrameHeight = 854;
    // Frame sizes outside 1..kMaxFrameSide are refused.
    static constexpr int kMaxFrameSide = 8192;

    // Negative: run with a window until it is closed.
    long frames = -1;
    std::string screenshot;
    int frameWidth = kDefaultFrameWidth;
    int frameHeight = kDefaultFrameHeight;
    // Whether --size was given: the program then brings a view of that size, as a device
    // does; otherwise the application makes its own desktop window.
    bool frameSizeGiven = false;
    std::string resources;
    std::string writable;

    bool headless() const { return frames >= 0; }
    // The data folder when --data is not given: "data" beside the program when that folder
    // exists, else "" (the current folder).
    static std::string defaultDataFolder(const std::string& programPath);

    // Reads the arguments (without the program name). False with a message in `error`
    // for an unknown option, a missing value or a value out of range.
    bool parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* usage();
};

} // namespace qen
