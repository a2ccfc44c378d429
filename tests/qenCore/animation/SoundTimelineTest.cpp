#include "qenCore/animation/SoundTimeline.h"

#include <gtest/gtest.h>

namespace {

// Keys at 0.2, 0.5 and 0.8 s, in the order the editor writes them.
cc::SoundTimeline threeKeys()
{
    return cc::SoundTimeline({0.2f, 0.5f, 0.8f}, {10, 11, 12});
}

// Which key an application from one time to the next plays (-1: none).
TEST(SoundTimeline, CrossingsTable)
{
    struct Row {
        const char* what;
        float lastTime, time;
        int key;
    };
    const Row rows[] = {
        {"before the first key", -1.f, 0.1f, -1},
        {"first application passes the first key", -1.f, 0.3f, 0},
        {"one key crossed", 0.1f, 0.3f, 0},
        {"nothing new since", 0.3f, 0.4f, -1},
        {"two keys crossed: only the last plays", 0.1f, 0.6f, 1},
        {"three keys crossed: only the last plays", 0.1f, 0.9f, 2},
        {"key at the previous time: strictly after it only", 0.2f, 0.3f, -1},
        {"key at the new time: strictly before it only", 0.4f, 0.5f, -1},
        {"standing still on a key", 0.5f, 0.5f, -1},
        {"wrap before the first key: the end of the old loop", 0.7f, 0.1f, 2},
        {"wrap with nothing left in the old loop", 0.9f, 0.1f, -1},
        {"wrap past the first key: counted from the start", 0.7f, 0.3f, 0},
        {"wrap past two keys of the new loop", 0.9f, 0.6f, 1},
    };
    const cc::SoundTimeline timeline = threeKeys();
    for (const Row& row : rows) {
        EXPECT_EQ(timeline.findKeyToPlay(row.lastTime, row.time), row.key) << row.what;
    }
}

TEST(SoundTimeline, EmptyUnevenAndUnorderedKeys)
{
    EXPECT_EQ(cc::SoundTimeline({}, {}).findKeyToPlay(-1.f, 5.f), -1);

    // The lists are cut to the shorter one.
    const cc::SoundTimeline uneven({0.1f, 0.2f, 0.3f}, {7});
    EXPECT_EQ(uneven.getTimes().size(), 1u);
    EXPECT_EQ(uneven.findKeyToPlay(0.f, 1.f), 0);

    // Keys out of order (a damaged file) still give a key of the list or none.
    const cc::SoundTimeline unordered({0.9f, 0.1f, 0.5f, 0.3f}, {1, 2, 3, 4});
    for (float time = 0.f; time < 2.f; time += 0.05f) {
        const int key = unordered.findKeyToPlay(time - 0.05f, time);
        EXPECT_TRUE(key >= -1 && key < 4) << time;
    }
}

} // namespace
