// Local wall time <-> instants through the C library's zone rules.
#include <gtest/gtest.h>

#include "platform/local_time.h"
#include "scoped_zone.h"

namespace {

using platform::fromLocal;
using platform::LocalDateTime;
using platform::toLocal;
using platform_test::kMicros;
using platform_test::ScopedZone;

// Unix seconds worked out by hand: days since 1970-01-01 times 86400 plus the UTC time of day.
//   2026-01-01 is day 20454 (56 years: 56*365 + 14 leap days).
//   2026-01-15 12:00 CET (UTC+1)  = 11:00 UTC on day 20468: 20468*86400 + 39600 = 1768474800
//   2026-07-01 09:30 CEST (UTC+2) = 07:30 UTC on day 20635: 20635*86400 + 27000 = 1782891000
constexpr int64_t kWinterNoon = 1768474800;
constexpr int64_t kSummerMorning = 1782891000;

TEST(LocalTime, BelgradeIsOneHourAheadInWinterAndTwoInSummer) {
    ScopedZone zone("Europe/Belgrade");
    EXPECT_EQ(fromLocal({2026, 1, 15, 12, 0, 0}), kWinterNoon * kMicros);
    EXPECT_EQ(fromLocal({2026, 7, 1, 9, 30, 0}), kSummerMorning * kMicros);
    EXPECT_EQ(toLocal(kWinterNoon * kMicros), (LocalDateTime{2026, 1, 15, 12, 0, 0}));
    EXPECT_EQ(toLocal(kSummerMorning * kMicros), (LocalDateTime{2026, 7, 1, 9, 30, 0}));
}

TEST(LocalTime, RoundTripsKeepMilliseconds) {
    ScopedZone zone("Europe/Belgrade");
    const LocalDateTime times[] = {
        {2026, 1, 15, 12, 0, 0, 0},      {2026, 7, 1, 9, 30, 15, 999}, {2024, 2, 29, 23, 59, 59, 1},
        {1969, 12, 31, 23, 59, 59, 500}, {1900, 6, 1, 0, 0, 0, 250},   {2100, 12, 31, 0, 0, 0, 0},
    };
    for (const LocalDateTime& t : times) {
        const int64_t instant = fromLocal(t);
        EXPECT_EQ(toLocal(instant), t) << instant;
    }
}

TEST(LocalTime, SubMillisecondsRoundTowardThePastEvenBefore1970) {
    ScopedZone zone("UTC");
    EXPECT_EQ(toLocal(1'500), (LocalDateTime{1970, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(toLocal(-1), (LocalDateTime{1969, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ(fromLocal({1970, 1, 1, 0, 0, 0, -1}), -1'000);  // fields carry as mktime's do
    EXPECT_EQ(fromLocal({2026, 1, 1, 0, 75, 0}), fromLocal({2026, 1, 1, 1, 15, 0}));
}

// 2026-03-29: at 02:00 CET the clocks go to 03:00 CEST. 02:30 never happens; it is read with
// the winter offset, i.e. 01:30 UTC, which the clock shows as 03:30.
//   day 20541 (2026-01-01 + 87) * 86400 + 5400 = 1774747800
TEST(LocalTime, ATimeInTheSpringGapMovesForward) {
    ScopedZone zone("Europe/Belgrade");
    const int64_t instant = fromLocal({2026, 3, 29, 2, 30, 0});
    EXPECT_EQ(instant, 1774747800 * kMicros);
    EXPECT_EQ(toLocal(instant), (LocalDateTime{2026, 3, 29, 3, 30, 0}));
}

// 2026-10-25: at 03:00 CEST the clocks go back to 02:00 CET, so 02:30 happens twice: 00:30 and
// 01:30 UTC. The first is chosen whatever the C library was asked before.
//   day 20751 (2026-01-01 + 297) * 86400 + 1800 = 1792888200
TEST(LocalTime, ATimeInTheRepeatedAutumnHourIsItsFirstOccurrence) {
    ScopedZone zone("Europe/Belgrade");
    const LocalDateTime primers[] = {
        {2026, 1, 15, 12, 0, 0}, {2026, 7, 1, 12, 0, 0}, {2026, 10, 25, 3, 30, 0}, {2026, 10, 25, 1, 30, 0}};
    for (const LocalDateTime& primer : primers) {
        fromLocal(primer);  // mktime remembers the offset it last used
        EXPECT_EQ(fromLocal({2026, 10, 25, 2, 30, 0}), 1792888200 * kMicros)
            << "after " << primer.month << "/" << primer.hour;
    }
    EXPECT_EQ(toLocal(1792888200 * kMicros), (LocalDateTime{2026, 10, 25, 2, 30, 0}));
    EXPECT_EQ(toLocal((1792888200 + 3600) * kMicros), (LocalDateTime{2026, 10, 25, 2, 30, 0}));
}

}  // namespace
