// The clock lines of automation scripts.
#include <gtest/gtest.h>

#include <climits>

#include "platform/local_time.h"
#include "scoped_zone.h"

namespace {

using platform::parseClockOffset;
using platform::parseClockText;
using platform_test::kMicros;
using platform_test::ScopedZone;

TEST(ClockText, ReadsLocalTimes) {
    {
        ScopedZone zone("UTC");
        // day 20809 since 1970 (2026-01-01 is 20454, + 355) * 86400 + 10 h = 1797933600
        EXPECT_EQ(parseClockText("2026-12-22T10:00"), 1797933600 * kMicros);
        // The seconds are optional: the same text without them stands for second 0.
        EXPECT_EQ(parseClockText("2026-12-22T10:00:30"), (1797933600 + 30) * kMicros);
        EXPECT_EQ(parseClockText("2024-02-29T00:00"), 1709164800 * kMicros);  // 19782 * 86400
    }
    // The UTC pin ended with the block above, so its destructor has already put the old zone back
    // before this one is set.
    ScopedZone zone("Europe/Belgrade");
    EXPECT_EQ(parseClockText("2026-12-22T10:00"), (1797933600 - 3600) * kMicros);
    // Belgrade is at UTC+2 in July, so 09:30 is 07:30 UTC: day 20635 * 86400 + 27000 = 1782891000.
    // The December line above uses UTC+1, hence its 3600.
    EXPECT_EQ(parseClockText("2026-07-01T09:30"), 1782891000 * kMicros);
}

TEST(ClockText, RejectsAnythingElse) {
    // Faults of shape come first, then fields out of range. Those must be refused rather than
    // carried into the next field, as 10:60 would become 11:00. 29 February fails here because
    // 2026 is no leap year, while 2024 passes above.
    const char* bad[] = {
        "",
        "2026-12-22",
        "2026-12-22T10",
        "2026-12-22 10:00",
        "2026-12-22t10:00",
        "2026-12-22T10:00Z",
        "2026-12-22T10:00:30.5",
        "2026-12-22T10:00:3",
        "2026-12-22T10:00:",
        "26-12-22T10:00",
        "2026-1-22T10:00",
        "+2026-12-22T10:00",
        " 2026-12-22T10:00",
        "2026-13-01T00:00",
        "2026-00-01T00:00",
        "2026-02-29T00:00",
        "2026-04-31T00:00",
        "2026-12-00T00:00",
        "2026-12-22T24:00",
        "2026-12-22T10:60",
        "2026-12-22T10:00:60",
    };
    for (const char* text : bad) EXPECT_FALSE(parseClockText(text).has_value()) << '"' << text << '"';
}

struct OffsetCase {
    const char* text;
    // Empty when the text must be rejected, which differs from an offset of zero such as "-0m".
    std::optional<int64_t> micros;
};

// A sign is optional, and exactly one lower-case unit must follow the digits directly: "-2h" gives
// -2 * 3600 s, or -7,200,000,000 microseconds.
TEST(ClockOffset, Table) {
    const OffsetCase cases[] = {
        {"+14m", 14 * 60 * kMicros},
        {"-2h", -2 * 3600 * kMicros},
        {"+3d", 3 * 86400 * kMicros},
        {"+30s", 30 * kMicros},
        {"45s", 45 * kMicros},
        {"-0m", 0},
        {"+1000d", 1000 * 86400 * kMicros},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"m", std::nullopt},
        {"+14", std::nullopt},
        {"+14x", std::nullopt},
        {"+14M", std::nullopt},
        {"+14mm", std::nullopt},
        {"+1.5h", std::nullopt},
        {"++1m", std::nullopt},
        {"+-1m", std::nullopt},
        {"+ 1m", std::nullopt},
        {"14 m", std::nullopt},
        {" +14m", std::nullopt},
        {"+9223372036854775807s", std::nullopt},   // overflows in microseconds
        {"+99999999999999999999d", std::nullopt},  // overflows as a number
    };
    for (const OffsetCase& c : cases) EXPECT_EQ(parseClockOffset(c.text), c.micros) << '"' << c.text << '"';
}

TEST(MinutesBetween, IsSignedAndFractional) {
    EXPECT_DOUBLE_EQ(platform::minutesBetween(0, 90 * kMicros), 1.5);
    EXPECT_DOUBLE_EQ(platform::minutesBetween(1797933600 * kMicros, (1797933600 - 14 * 60) * kMicros), -14.0);
    // One microsecond on top of three days must survive the conversion to double, so the result is
    // not rounded to whole seconds or minutes.
    EXPECT_DOUBLE_EQ(platform::minutesBetween(0, 3 * 86400 * kMicros + 1), 4320.0 + 1.0 / 60e6);
    // The span is 2^64 - 1 microseconds, twice what int64_t can hold, so a plain signed
    // subtraction would overflow before the division.
    EXPECT_DOUBLE_EQ(platform::minutesBetween(LLONG_MIN, LLONG_MAX), 18446744073709551615.0 / 60e6);
}

}  // namespace
