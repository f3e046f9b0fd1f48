/*
 * Checks a clock moved by hand and the system clock, both read through now() in microseconds since
 * 1970. The first is compared with exact instants under a pinned zone. The second can only be
 * bracketed between two readings of std::time.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/clock.h"
#include "scoped_zone.h"

namespace {

using platform_test::kMicros;
using platform_test::ScopedZone;

TEST(FakeClock, StartsAtMidJanuaryNoonLocalAndMovesOnlyWhenTold) {
    ScopedZone zone("Europe/Belgrade");
    platform::FakeClock clock;
    EXPECT_EQ(clock.now(), 1768474800 * kMicros);  // 2026-01-15 11:00 UTC
    EXPECT_EQ(clock.now(), 1768474800 * kMicros);
    clock.advance(14 * 60 * kMicros);
    EXPECT_EQ(clock.now(), (1768474800 + 840) * kMicros);
    clock.advance(-kMicros);
    EXPECT_EQ(clock.now(), (1768474800 + 839) * kMicros);
    clock.set(42);
    EXPECT_EQ(clock.now(), 42);
}

TEST(SystemClock, ReadsTheWallClockInMicroseconds) {
    const platform::SystemClock clock;
    const platform::LocalClock& asInterface = clock;
    const int64_t before = static_cast<int64_t>(std::time(nullptr)) * kMicros;
    const int64_t now = asInterface.now();
    // std::time drops the fraction of a second, so the upper bound is one second later; a now() of
    // 100.7 s would otherwise exceed an after of 100 s.
    const int64_t after = (static_cast<int64_t>(std::time(nullptr)) + 1) * kMicros;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

}  // namespace
