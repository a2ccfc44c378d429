/*
 * Turns text into fields, numbers and times into display text, and random draws into yes/no
 * answers, keeping no state of its own: results are returned, appended to the caller's vector or
 * written into the caller's string. The four parseStringWith functions differ only in the
 * separator they hand to appendFields. Draws come from a process-wide generator, so a result also
 * depends on what was drawn before it.
 */
#include "game/tools/Tools.h"

#include "qenCore/tools/Math.h"
#include "qenCore/tools/Tools.h"

#include <algorithm>

#include <cmath>
#include <cstdio>

namespace {

// Fields separated by one character; empty fields kept, no trailing empty field.
void appendFields(const std::string& text, char separator, std::vector<std::string>& out)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, found - start));
        // Stepping past a final separator makes start equal to the size and ends the loop: "a,,b,"
        // gives "a", "" and "b", with no fourth field.
        start = found + 1;
    }
}

} // namespace

std::vector<std::string> Tools::split(const std::string& text, const std::string& delimiters)
{
    std::vector<std::string> tokens;
    // Text made of delimiters alone gives npos here, so the loop never runs and the result is
    // empty.
    std::size_t start = text.find_first_not_of(delimiters);
    while (start != std::string::npos) {
        const std::size_t end = text.find_first_of(delimiters, start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(delimiters, end);
    }
    return tokens;
}

void Tools::parseStringWithComma(const std::string& text, std::vector<std::string>& out)
{
    appendFields(text, '|', out);
}

void Tools::parseStringWithDouhao(const std::string& text, std::vector<std::string>& out)
{
    appendFields(text, ',', out);
}

void Tools::parseStringWithMaohao(const std::string& text, std::vector<std::string>& out)
{
    appendFields(text, ':', out);
}

void Tools::parseStringWithFenhao(const std::string& text, std::vector<std::string>& out)
{
    appendFields(text, ';', out);
}

std::vector<std::string> Tools::componentsSeparatedByString(const std::string& text, const std::string& separator)
{
    // The framework's splitter, without the empty pieces.
    std::vector<std::string> pieces = cc::Tools::split(text, separator);
    pieces.erase(std::remove(pieces.begin(), pieces.end(), std::string()), pieces.end());
    return pieces;
}

void Tools::changeNum(std::string& text)
{
    const std::size_t digitsStart = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (text.size() <= digitsStart) {
        return;
    }
    // Insert from the right so earlier positions stay valid.
    for (std::size_t pos = text.size(); pos > digitsStart + 3; pos -= 3) {
        // For "1234567" the colons go in at 4 and then at 1. For "-123456" only one goes in at 4,
        // because the loop stops before a colon could land right behind the sign.
        text.insert(pos - 3, ":");
    }
}

std::string Tools::converterTime(int seconds)
{
    char buffer[48];
    if (seconds < 3600) {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    } else {
        // 3725 seconds gives "1:02:05": 3725 % 3600 leaves 125, which holds 2 full minutes. Hours
        // are not padded.
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    return buffer;
}

std::string Tools::converterString(int a, int b, int c)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d_%d_%d", a, b, c);
    return buffer;
}

int Tools::RandNum(int a, int b)
{
    // Equal bounds would divide by zero; the only value of an empty range is a.
    return cc::Math::random(a, b);
}

int Tools::nextValue(int n)
{
    // Checked before the draw, so n = 0 avoids the modulo by zero and uses up no random number.
    if (n == 0) {
        return 0;
    }
    return static_cast<int>(engine::Random::next() % n);
}

bool Tools::canHappen(int chance, int total)
{
    // A certain outcome is decided without a draw and leaves the generator where it was.
    if (chance >= total) {
        return true;
    }
    return nextValue(total) < chance;
}

float Tools::getAngle(const engine::Vec2& from, const engine::Vec2& to)
{
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // The axis cases come first; straight left must give 180, where the formula below would give
    // -180.
    if (dy == 0.f) {
        if (dx < 0.f) {
            return 180.f;
        }
        return dx > 0.f ? 0.f : -90.f;
    }
    if (dx == 0.f) {
        return dy > 0.f ? -90.f : 90.f;
    }
    // Up and to the right by equal amounts, atan2 gives 45 and the result is -45; down and to the
    // right it gives 135 and the result is 45.
    return static_cast<float>(std::atan2(dx, dy) * 180.0 / 3.14159265358979323846) - 90.f;
}

void Tools::reseedWithTime()
{
    // Defined here rather than beside the randomVec template, so the header needs no include of
    // the framework's Math.h.
    cc::Math::randomize();
}
