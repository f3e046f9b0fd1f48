#pragma once
// Local wall-clock time and the game's stored form of a time stamp.
//
// An instant is an int64_t count of microseconds since 1970-01-01 00:00 UTC. Local time follows
// TZ through the C library (localtime_r, mktime), so tests can pin a zone with setenv + tzset.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct LocalDateTime {
    int year, month, day, hour, minute, second;  // month 1-12, day 1-31
    int millisecond = 0;

    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// Sub-millisecond digits are dropped (toward the past, also before 1970).
LocalDateTime toLocal(int64_t unixMicros);

// Fields out of their range carry over as mktime carries them (minute 75 is the next hour's 15).
// Summer-time edges:
//  - a wall time that does not exist (the hour skipped in spring) is read with the offset in
//    force before the skip, which moves it forward: 02:30 on the spring-forward night in
//    Belgrade is 03:30 summer time. This is mktime's answer with tm_isdst = -1.
//  - a wall time that happens twice (the hour repeated in autumn) is its first occurrence, still
//    on summer time. mktime alone would pick whichever offset its previous call happened to use,
//    so the answer is pinned here to keep runs repeatable.
int64_t fromLocal(const LocalDateTime& local);

// --- The stored time stamp ---------------------------------------------------------------------
// Time stamps are kept as the decimal text of a signed 64-bit "serial form", laid out as .NET's
// DateTime.ToBinary lays out a local time: bit 63 set, bit 62 clear, and in the low 62 bits the
// instant as 100 ns ticks since 0001-01-01 00:00 UTC (proleptic Gregorian). The local time is
// kept as universal time, so a stamp means the same instant after a change of zone.
//
// An instant earlier than 0001-01-01 00:00 UTC (a local time of that first day east of
// Greenwich) has negative ticks; they are stored as 2^62 + ticks, just under the top of the
// 62 bits, and read back as negative when within a day of the top. Instants from a day before
// 0001-01-01 to a day after 9999-12-31 UTC are kept; toSerial clamps others to those ends.
inline constexpr int64_t kTicksPerMicrosecond = 10;
inline constexpr int64_t kTicksPerDay = 864'000'000'000;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 719162 days
inline constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

int64_t toSerial(int64_t unixMicros);
// Reads the local layout above and also the other two kinds of the same format: bit 62 set
// (ticks of universal time) and neither bit (ticks of a local wall time, read with fromLocal).
// Tick digits below a microsecond are dropped.
int64_t fromSerial(int64_t serial);
// Whether fromSerial's answer would be a date .NET accepts (years 1 to 9999 give or take the
// day that zones span); text holding anything else is not a time stamp of ours.
bool isSerialInRange(int64_t serial);

std::string serialText(int64_t unixMicros);
// The instant stored as `text`; nothing for text that is not exactly a decimal int64 (no
// spaces, no '+') or is out of range.
std::optional<int64_t> parseSerialText(const std::string& text);

double minutesBetween(int64_t fromMicros, int64_t toMicros);

// --- Script lines ------------------------------------------------------------------------------
// "2026-12-22T10:00" or "2026-12-22T10:00:30", a LOCAL time, to its instant.
std::optional<int64_t> parseClockText(const std::string& text);
// "+14m", "-2h", "+3d", "+30s" (the sign may be left out for forward) to microseconds.
std::optional<int64_t> parseClockOffset(const std::string& text);

}  // namespace platform
