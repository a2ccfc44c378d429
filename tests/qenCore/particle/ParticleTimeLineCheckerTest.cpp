/*
 * Samples time lines through ParticleTimeLineChecker. The time is turned into a percentage of the
 * total and the value is interpolated between the two neighbouring keys. The checker remembers the
 * segment it used last, so the tests cover both fresh checkers and one that is reused while time
 * moves forwards, backwards and onto another line.
 */
#include "qenCore/particle/ParticleTimeLineChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using cc::ExtendParticleData;
using cc::ParticleTimeLineChecker;

// Each point is a key in percent of the total time, then the value at that key.
ExtendParticleData::TimeLine line(std::vector<ExtendParticleData::TimeLinePropertyData> points)
{
    ExtendParticleData::TimeLine result;
    result.points = std::move(points);
    return result;
}

TEST(ParticleTimeLineCheckerTest, SamplesAsATable)
{
    const auto flat = line({{0, 7}, {100, 7}});
    const auto ramp = line({{0, 0}, {100, 10}});
    const auto bend = line({{0, 0}, {50, 10}, {100, 0}});
    const auto late = line({{20, 4}, {60, 8}});
    const auto single = line({{0, 3}});
    const auto empty = line({});
    const auto step = line({{0, 1}, {50, 1}, {50, 9}, {100, 9}});
    struct Case {
        const char* what;
        const ExtendParticleData::TimeLine* line;
        float t, total, expected;
    };
    // For "between late keys", 0.4 of 1 is 40 percent, halfway from key 20 to key 60, so the value
    // is halfway from 4 to 8. Past the last key the slope goes on: 3 of 2 is 150 percent, which
    // gives 15 on the ramp. At a doubled key the value after the jump wins.
    const Case cases[] = {
        {"no line", nullptr, 0.5f, 1.f, 0.f},
        {"no points", &empty, 0.5f, 1.f, 0.f},
        {"two equal values", &flat, 0.3f, 1.f, 7.f},
        {"two equal values past the end", &flat, 9.f, 1.f, 7.f},
        {"ramp at the start", &ramp, 0.f, 2.f, 0.f},
        {"ramp in the middle", &ramp, 1.f, 2.f, 5.f},
        {"ramp at the end", &ramp, 2.f, 2.f, 10.f},
        {"ramp extends past the last key", &ramp, 3.f, 2.f, 15.f},
        {"bend rising", &bend, 0.25f, 1.f, 5.f},
        {"bend at its peak", &bend, 0.5f, 1.f, 10.f},
        {"bend falling", &bend, 0.75f, 1.f, 5.f},
        {"before the first key", &late, 0.1f, 1.f, 4.f},
        {"between late keys", &late, 0.4f, 1.f, 6.f},
        {"a single point", &single, 0.7f, 1.f, 3.f},
        {"a life of zero", &ramp, 0.5f, 0.f, 0.f},
        {"a jump at equal keys", &step, 0.5f, 1.f, 9.f},
        {"before the jump", &step, 0.25f, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new checker for each row keeps the segment found by one row from influencing the next.
        ParticleTimeLineChecker fresh(c.line);
        EXPECT_FLOAT_EQ(fresh.sample(c.t, c.total), c.expected);
    }
}

TEST(ParticleTimeLineCheckerTest, KeepsItsSegmentAndFindsItAgainWhenTimeJumps)
{
    const auto bend = line({{0, 0}, {50, 10}, {100, 0}});
    ParticleTimeLineChecker checker(&bend);
    // -1 means that no segment has been chosen yet. Afterwards the index is that of the segment's
    // end point, so 1 stands for the stretch from point 0 to point 1.
    EXPECT_EQ(checker.getIndex(), -1);
    EXPECT_FLOAT_EQ(checker.sample(0.2f, 1.f), 4.f);
    EXPECT_EQ(checker.getIndex(), 1);
    EXPECT_FLOAT_EQ(checker.sample(0.4f, 1.f), 8.f);
    EXPECT_EQ(checker.getIndex(), 1);
    EXPECT_FLOAT_EQ(checker.sample(0.9f, 1.f), 2.f);
    EXPECT_EQ(checker.getIndex(), 2);
    EXPECT_FLOAT_EQ(checker.sample(0.1f, 1.f), 2.f) << "time going back finds the first segment again";
    EXPECT_EQ(checker.getIndex(), 1);

    const auto ramp = line({{0, 0}, {100, 10}});
    // Attaching must forget the segment: index 2, valid for the three points of bend, would lie
    // past the two points of ramp.
    checker.attach(&ramp);
    EXPECT_EQ(checker.getIndex(), -1);
    EXPECT_FLOAT_EQ(checker.sample(0.5f, 1.f), 5.f);
    checker.attach(nullptr);
    EXPECT_EQ(checker.sample(0.5f, 1.f), 0.f);
}

} // namespace
