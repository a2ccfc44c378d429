/*
 * Parses the desktop program's arguments into the options structure and finds the default data
 * folder. parse walks the list once, taking an option and its value as a pair, and stops at the
 * first problem. Options read before that keep their new values, so the structure is complete only
 * when parse returns true.
 */
#include "app/desktop/DesktopOptions.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace qen {

namespace {

// Accepts a decimal number only when the whole text is used up and the value lies in the inclusive
// range; otherwise out is left alone. "12a" stops at the letter and is refused.
bool parseWhole(const std::string& text, long low, long high, long& out)
{
    if (text.empty())
        return false;
    // strtol reports overflow through errno and doesn't clear it on success, so an old error has
    // to be reset first.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high)
        return false;
    out = value;
    return true;
}

bool parseSize(const std::string& text, int& width, int& height)
{
    // For "480x854" x is 3, giving "480" and "854"; in "4x5x6" the second part is "5x6", which
    // parseWhole refuses.
    const std::size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parseWhole(text.substr(0, x), 1, DesktopOptions::kMaxFrameSide, w)
        || !parseWhole(text.substr(x + 1), 1, DesktopOptions::kMaxFrameSide, h))
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

std::string DesktopOptions::defaultDataFolder(const std::string& programPath)
{
    const std::size_t slash = programPath.rfind('/');
    // "bin/qen_desktop" gives "bin/data"; a name without a slash gives "data".
    const std::string folder = (slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1)) + "data";
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return folder;
    return std::string();
}

const char* DesktopOptions::usage()
{
    return "usage: qen_desktop [--frames N] [--screenshot FILE.png] [--size WxH] [--data DIR] [--writable DIR]";
}

bool DesktopOptions::parse(const std::vector<std::string>& arguments, std::string& error)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (option == "--help" || option == "-h") {
            error = usage();
            return false;
        }
        if (option != "--frames" && option != "--screenshot" && option != "--size" && option != "--data"
            && option != "--resources" && option != "--writable") {
            error = "unknown option: " + option;
            return false;
        }
        if (!hasValue) {
            error = "missing value for " + option;
            return false;
        }
        const std::string& value = arguments[++i];
        if (option == "--frames") {
            if (!parseWhole(value, 0, 100000000L, frames)) {
                error = "--frames needs a count from 0 to 100000000";
                return false;
            }
        } else if (option == "--screenshot") {
            screenshot = value;
        } else if (option == "--size") {
            if (!parseSize(value, frameWidth, frameHeight)) {
                error = "--size needs WIDTHxHEIGHT in pixels";
                return false;
            }
            frameSizeGiven = true;
        } else if (option == "--writable") {
            writable = value;
        } else {
            // Both --data and --resources end here, and the later one wins.
            resources = value;
        }
    }
    return true;
}

} // namespace qen
