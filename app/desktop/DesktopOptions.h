#pragma once

#include <string>
#include <vector>

namespace qen {

// The desktop program's command line.
//   --frames N          run N frames without a window (no display needed), then exit
//   --screenshot FILE   write the last frame to FILE as a PNG
//   --size WxH          frame size in pixels when the application does not set one
//   --resources DIR     the resource folder (default: the current folder)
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
    std::string resources;

    bool headless() const { return frames >= 0; }

    // Reads the arguments (without the program name). False with a message in `error`
    // for an unknown option, a missing value or a value out of range.
    bool parse(const std::vector<std::string>& arguments, std::string& error);
    static const char* usage();
};

} // namespace qen
