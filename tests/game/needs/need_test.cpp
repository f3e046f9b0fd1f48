// One need on its own: time away, a step of care or neglect, the edges at 0 and 100, long
// absences and the step clock.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "game/needs/need.h"
#include "platform/local_time.h"

namespace {

using game::Need;
// Checks the arithmetic of a single need and the time helpers around it, with no game running.
// Levels are floats between 0 and 100 that change by time away, by steps or by a glide, and are
// saved as whole points. The helpers turn stamps into minutes, decide whether a stamp may move,
// and let a periodic step act once per period. Times are in microseconds, except in the step
// clock's test, which passes small plain numbers.
constexpr int64_t kMinute = 60'000'000;
constexpr int kTenYears = game::kMostMinutesAway;

// Assigns the level directly, without the limits that load() applies, so a case can start from
// values such as 101 or 100.9.
Need at(float level) {
    Need n;
    n = level;
    return n;
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct Away {
    const char* name;
    float from;
    int minutes;
    int rate;  // minutes per point falling; points per minute rising
    bool rising;
    float to;
};
void PrintTo(const Away& a, std::ostream* os) { *os << a.name; }

class TimeAway : public ::testing::TestWithParam<Away> {};

TEST_P(TimeAway, MovesByWholePointsAndStaysWithinZeroToAHundred) {
    const Away& a = GetParam();
    Need n = at(a.from);
    if (a.rising) n.riseFor(a.minutes, a.rate);
    else n.fallFor(a.minutes, a.rate);
    EXPECT_EQ(n, a.to);
}

// Falling divides and drops the remainder: 14 / 5 takes 2 points and 9 / 10 takes none. Rising
// multiplies: one minute at 2 takes 99 to 101, cut to 100. The ten-year cases check that very long
// absences still end at the edges.
INSTANTIATE_TEST_SUITE_P(Need, TimeAway,
                         ::testing::Values(Away{"FourteenMinutesAtFivePerPoint", 50, 14, 5, false, 48},
                                           Away{"MinutesShortOfAPointDoNotCount", 50, 9, 10, false, 50},
                                           Away{"NoTime", 50, 0, 2, false, 50},
                                           Away{"EmptiesAtZero", 3, 600, 2, false, 0},
                                           Away{"TenYearsAtTheSlowestFall", 100, kTenYears, 10, false, 0},
                                           Away{"HalfAnHourAsleep", 50, 30, 2, true, 100},
                                           Away{"TenYearsAsleep", 0, kTenYears, 2, true, 100},
                                           Away{"AsleepAMinute", 99, 1, 2, true, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Need, StepsStopAtTheEdgesAndSheAsksBelowFifty) {
    struct Step {
        float from, by;  // by > 0 rises, by < 0 falls
        float to;
        bool low;
    };
    // The edges cut what goes past them: 80 + 30 stops at 100. A start of 101 loses its one point
    // and lands on 100, and a step of zero leaves an empty need empty and low.
    for (const Step s : {Step{99, 1, 100, false}, Step{100, 1, 100, false}, Step{80, 30, 100, false},
                         Step{1, -1, 0, true}, Step{0, -1, 0, true}, Step{50, -1, 49, true}, Step{49, 1, 50, false},
                         Step{101, -1, 100, false}, Step{0, 0, 0, true}}) {
        Need n = at(s.from);
        if (s.by >= 0) n.rise(s.by);
        else n.fall(-s.by);
        EXPECT_EQ(n, s.to) << s.from << " by " << s.by;
        EXPECT_EQ(n.low(), s.low) << s.from << " by " << s.by;
    }
    EXPECT_FALSE(at(49.1f).low());  // between whole points (food, sleep), above 49 is content
    EXPECT_TRUE(at(49).low());
}

TEST(Need, ASaveIsReadWithinZeroToAHundredAndWrittenInWholePoints) {
    for (const auto& [stored, level] : {std::pair{35, 35.0f},
                                        {5000, 100.0f},
                                        {-7, 0.0f},
                                        {INT_MIN, 0.0f},
                                        {INT_MAX, 100.0f},
                                        {100, 100.0f},
                                        {0, 0.0f}}) {
        Need n;
        n.load(stored);
        EXPECT_EQ(n, level) << stored;
    }
    // The fraction is cut off, not rounded: 34.7 is saved as 34.
    EXPECT_EQ(at(34.7f).whole(), 34);
    EXPECT_EQ(at(100.9f).whole(), 100);
}

TEST(Need, AGlideMovesPartWayAndNeverOvershoots) {
    Need n = at(30);
    // Half of the 71 points between 30 and 101 is 35.5, which gives 65.5.
    n.glide(101, 0.5f);
    EXPECT_FLOAT_EQ(n, 65.5f);
    n.glide(101, 7);  // a long frame goes all the way, no further
    EXPECT_EQ(n, 101);
    // A negative share counts as none, so the level does not move away from its target.
    n.glide(0, -1);
    EXPECT_EQ(n, 101);
}

TEST(Need, MinutesAwayCountNothingForALostStampOrAClockSetBackAndAtMostTenYears) {
    const int64_t now = *platform::parseClockText("2026-12-22T10:00");
    // 14 minutes and 59 seconds count as 14: a started minute is not counted.
    EXPECT_EQ(game::minutesAway(now - 14 * kMinute - 59'000'000, now), 14);
    EXPECT_EQ(game::minutesAway(now, now), 0);
    EXPECT_EQ(game::minutesAway(std::nullopt, now), 0);
    EXPECT_EQ(game::minutesAway(now + 120 * kMinute, now), 0);
    EXPECT_EQ(game::minutesAway(platform::fromLocal({1, 1, 1, 0, 0, 0}), now), kTenYears);
    EXPECT_EQ(game::minutesAway(now - int64_t{kTenYears} * kMinute, now), kTenYears);
}

TEST(Need, AStampIsNeverMovedBack) {
    const int64_t now = 1'000 * kMinute;
    EXPECT_TRUE(game::stampMovesTo(std::nullopt, now));
    EXPECT_TRUE(game::stampMovesTo(now - kMinute, now));
    // An equal stamp may be written again; what is refused is a time earlier than the stored one.
    EXPECT_TRUE(game::stampMovesTo(now, now));
    EXPECT_FALSE(game::stampMovesTo(now + kMinute, now));
}

TEST(Need, ALatchedStepActsOncePerPeriodAfterASecondThatMissed) {
    bool latch = false;  // as the decrease latches start, before they are armed
    std::string acted;
    // With a period of 2, the latch starts unarmed, so the zeros do nothing. The miss at 1 arms
    // it, the first 2 acts and disarms it, and the repeated 2s are ignored until 3 misses and arms
    // it again.
    for (double t : {0.0, 0.0, 1.0, 2.0, 2.0, 2.0, 3.0, 4.0, 4.0, 5.0, 6.0})
        acted += game::oncePerPeriod(t, 2, latch) ? 'x' : '.';
    EXPECT_EQ(acted, "...x...x..x");
    struct Hit {
        double t;
        float period;
        bool hits;
    };
    // A hit is a whole multiple of the period: 4.5 is three times 1.5, while 4 falls between two
    // multiples. Periods of zero or less never hit. The 1e17 cases lie far beyond a 32-bit
    // integer; doubles there are 16 apart, hence the + 16.
    for (const Hit h :
         {Hit{6, 3, true}, Hit{7, 3, false}, Hit{0, 5, true}, Hit{3, 1.5f, true}, Hit{4, 1.5f, false},
          Hit{4.5, 1.5f, true}, Hit{1e17, 2, true}, Hit{1e17 + 16, 3, false}, Hit{0, 0, false}, Hit{4, -2, false}})
        EXPECT_EQ(game::hits(h.t, h.period), h.hits) << h.t << " by " << h.period;
}

}  // namespace
