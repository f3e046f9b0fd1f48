// The stored time stamp: .NET's ToBinary layout of a local time, worked out by hand.
//
// Days from 0001-01-01 (proleptic Gregorian):
//   to 2026-01-01: 2025 years * 365 = 739125, plus leap days 2025/4 - 2025/100 + 2025/400
//                  = 506 - 20 + 5 = 491                                  -> 739616
//   to 1970-01-01: 1969 * 365 = 718685, plus 492 - 19 + 4 = 477          -> 719162
// One day is 864,000,000,000 ticks of 100 ns; one hour 36,000,000,000.
// The Unix epoch is 719162 * 864e9 = 621,355,968,000,000,000 ticks.
// Stored form of a local time: universal ticks with bit 63 set, which as a signed number is
// ticks - 2^63 = ticks - 9,223,372,036,854,775,808.
#include <gtest/gtest.h>

#include <climits>

#include "platform/local_time.h"
#include "scoped_zone.h"

namespace {

using platform::fromLocal;
using platform::fromSerial;
using platform::parseSerialText;
using platform::serialText;
using platform::toSerial;
using platform_test::ScopedZone;

struct HandWorked {
    const char* zone;
    platform::LocalDateTime local;
    int64_t serial;
};

// 2026-12-22 10:00 UTC: day 739616 + 355 (Jan..Nov = 334, + 21) = 739971.
//   739971 * 864e9 + 10 h = 639,334,944,000,000,000 + 360,000,000,000 = 639,335,304,000,000,000
//   - 2^63                                                 -> -8,584,036,732,854,775,808
// 2026-01-15 12:00 Belgrade, winter UTC+1, so 11:00 UTC: day 739616 + 14 = 739630.
//   739630 * 864e9 + 11 h = 639,040,320,000,000,000 + 396,000,000,000 = 639,040,716,000,000,000
//   - 2^63                                                 -> -8,584,331,320,854,775,808
// 2026-07-01 09:30 Belgrade, summer UTC+2, so 07:30 UTC: day 739616 + 181 = 739797.
//   739797 * 864e9 + 7.5 h = 639,184,608,000,000,000 + 270,000,000,000 = 639,184,878,000,000,000
//   - 2^63                                                 -> -8,584,187,158,854,775,808
// 0001-01-01 00:00 at a fixed UTC+9 is 0000-12-31 15:00 UTC: ticks -9 h = -324,000,000,000.
//   Negative, so + 2^62 = 4,611,686,018,427,387,904 - 324,000,000,000 = 4,611,685,694,427,387,904
//   - 2^63                                                 -> -4,611,686,342,427,387,904
const HandWorked kHandWorked[] = {
    {"UTC", {2026, 12, 22, 10, 0, 0}, -8'584'036'732'854'775'808},
    {"Europe/Belgrade", {2026, 1, 15, 12, 0, 0}, -8'584'331'320'854'775'808},
    {"Europe/Belgrade", {2026, 7, 1, 9, 30, 0}, -8'584'187'158'854'775'808},
    {"<+09>-9", {1, 1, 1, 0, 0, 0}, -4'611'686'342'427'387'904},
};

TEST(SerialTime, MatchesValuesWorkedOutByHand) {
    for (const HandWorked& c : kHandWorked) {
        ScopedZone zone(c.zone);
        const int64_t instant = fromLocal(c.local);
        EXPECT_EQ(toSerial(instant), c.serial) << c.zone << " " << c.local.year;
        EXPECT_EQ(fromSerial(c.serial), instant) << c.zone << " " << c.local.year;
        EXPECT_EQ(serialText(instant), std::to_string(c.serial));
        EXPECT_EQ(parseSerialText(std::to_string(c.serial)), instant);
    }
}

// Stamps hold universal time: the same text is the same instant in any zone.
TEST(SerialTime, AStampMeansTheSameInstantAfterAChangeOfZone) {
    int64_t written = 0;
    {
        ScopedZone zone("Europe/Belgrade");
        written = fromLocal({2026, 7, 1, 9, 30, 0});
    }
    ScopedZone zone("America/New_York");
    EXPECT_EQ(parseSerialText(serialText(written)), written);
    EXPECT_EQ(platform::toLocal(written), (platform::LocalDateTime{2026, 7, 1, 3, 30, 0}));
}

// The same instant in the format's other two kinds, at 2026-07-01 09:30 Belgrade (07:30 UTC):
//   universal: ticks 639,184,878,000,000,000 + 2^62 (bit 62)    = 5,250,870,896,427,387,904
//   no kind:   local wall ticks 739797 * 864e9 + 9.5 h
//              = 639,184,608,000,000,000 + 342,000,000,000      =   639,184,950,000,000,000
TEST(SerialTime, ReadsUniversalAndUnspecifiedKindsToo) {
    ScopedZone zone("Europe/Belgrade");
    const int64_t instant = fromLocal({2026, 7, 1, 9, 30, 0});
    EXPECT_EQ(fromSerial(5'250'870'896'427'387'904), instant);
    EXPECT_EQ(fromSerial(639'184'950'000'000'000), instant);
    // .NET's fourth kind (local, flagged as the second pass of a repeated hour) reads as local.
    EXPECT_EQ(fromSerial(static_cast<int64_t>(static_cast<uint64_t>(toSerial(instant)) | (1ull << 62))), instant);
    // Ticks below a microsecond are dropped.
    EXPECT_EQ(fromSerial(5'250'870'896'427'387'904 + 9), instant);
}

TEST(SerialTime, RoundTripsAcrossTheRange) {
    const int64_t instants[] = {
        0,
        -1,
        1,
        1'797'933'600'000'000,
        -62'135'596'800'000'000 /* 0001-01-01 UTC */,
        -62'135'596'800'000'000 - 1,               // just before: negative ticks
        -62'135'596'800'000'000 - 86'399'999'999,  // a day before, less a microsecond
        253'402'300'799'999'999 /* 9999-12-31 23:59:59.999999 UTC */,
    };
    for (int64_t instant : instants) {
        EXPECT_EQ(fromSerial(toSerial(instant)), instant) << instant;
        EXPECT_TRUE(platform::isSerialInRange(toSerial(instant))) << instant;
    }
}

TEST(SerialTime, InstantsBeyondTheRangeAreClampedToItsEnds) {
    EXPECT_EQ(toSerial(LLONG_MIN), toSerial(-62'135'596'800'000'000 - 86'399'999'999));
    EXPECT_GT(fromSerial(toSerial(LLONG_MAX)), 253'402'300'799'999'999);
    EXPECT_TRUE(platform::isSerialInRange(toSerial(LLONG_MAX)));
    EXPECT_EQ(toSerial(LLONG_MAX), toSerial(LLONG_MAX - 1'000'000'000'000'000'000));
}

TEST(SerialTime, ParseRejectsTextThatIsNotAStamp) {
    const char* bad[] = {
        "",
        " -8584036732854775808",
        "-8584036732854775808 ",
        "+5",
        "-",
        "abc",
        "12x",
        "1e9",
        "9223372036854775808",  // beyond int64
        "-9223372036854775809",
        "7767064994427387904",   // universal ticks past 9999-12-31 (2^62 + 3,155,378,976e9)
        "-5223372036854775808",  // local, ticks 4e18: past 9999 and not a wrapped negative
        "3155378976000000000",   // no kind, past 9999-12-31
    };
    for (const char* text : bad) EXPECT_FALSE(parseSerialText(text).has_value()) << '"' << text << '"';
}

}  // namespace
