#pragma once

#include "engine/math/Vec2.h"
#include "engine/platform/Random.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The game's small shared helpers: tokenising and field parsing, number and time texts,
// random draws on the process-wide generator (`lrand48`) and an angle helper.
class Tools {
public:
    // The tokens between any of the `delimiters` characters; empty tokens are dropped.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);

    // Append every field of `text` separated by "|" (Comma), "," (Douhao), ":" (Maohao) or
    // ";" (Fenhao) to `out`. Empty fields are kept, but a trailing separator adds no trailing
    // empty field (and an empty text adds nothing).
    static void parseStringWithComma(const std::string& text, std::vector<std::string>& out);
    static void parseStringWithDouhao(const std::string& text, std::vector<std::string>& out);
    static void parseStringWithMaohao(const std::string& text, std::vector<std::string>& out);
    static void parseStringWithFenhao(const std::string& text, std::vector<std::string>& out);

    // The pieces between occurrences of `separator`, found as cc::Tools::split finds them,
    // empty pieces dropped (so a trailing separator adds nothing).
    static std::vector<std::string> componentsSeparatedByString(const std::string& text, const std::string& separator);

    // Inserts ":" between groups of three digits counted from the right: 1234567 becomes
    // 1:234:567. A leading sign is kept in front.
    static void changeNum(std::string& text);
    // "%02d:%02d" (minutes, seconds) below an hour, else "%d:%02d:%02d".
    static std::string converterTime(int seconds);
    // "%d_%d_%d".
    static std::string converterString(int a, int b, int c);

    // a + (drawn number mod (b - a)): b is never returned; a when the range is empty.
    static int RandNum(int a, int b);
    // Drawn number mod n; 0 when n is 0.
    static int nextValue(int n);
    // True when chance >= total, otherwise when nextValue(total) < chance.
    static bool canHappen(int chance, int total);
    // Reseeds the generator with the current time, then for i = 0 .. n - 1 swaps element i
    // with element i + (drawn number mod (n - i)).
    template <typename T>
    static void randomVec(std::vector<T>& list)
    {
        reseedWithTime();
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = static_cast<std::size_t>(engine::Random::next()) % (n - i);
            if (j != 0) {
                std::swap(list[i], list[i + j]);
            }
        }
    }

    // Direction from `from` to `to` in degrees, with the axis cases of the board's effects:
    // horizontal 0 or 180, vertical -90 (up) or 90 (down), equal points -90; otherwise
    // atan2(dx, dy) - 90.
    static float getAngle(const engine::Vec2& from, const engine::Vec2& to);

private:
    static void reseedWithTime();
};
