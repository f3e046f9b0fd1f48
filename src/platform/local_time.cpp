/*
 * Converts instants in microseconds to and from local wall time, the 64-bit serial form and the
 * short texts used in scripts. Wall times from fromLocal, from serials without a zone and from
 * parseClockText all end in localSecondsToInstant, which asks mktime and then settles repeated
 * hours through firstOccurrence. Division rounds down throughout, so instants before 1970 behave
 * like later ones, and results that could outgrow 64 bits are computed in 128 and saturated. Local
 * answers depend on the zone the C library holds at the time of the call.
 */
#include "platform/local_time.h"

#include <cerrno>
#include <charconv>
#include <ctime>
#include <limits>

namespace platform {

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr uint64_t kLocalKind = uint64_t{1} << 63;
constexpr uint64_t kUtcKind = uint64_t{1} << 62;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// The instants toSerial keeps: universal ticks within a day (less a tick, so that the stored
// form of the earliest one still reads back as negative) around the years 1 to 9999.
constexpr int64_t kMinSerialMicros = -(kUnixEpochTicks + kTicksPerDay) / kTicksPerMicrosecond + 1;
constexpr int64_t kMaxSerialMicros = (kMaxTicks + kTicksPerDay - kUnixEpochTicks) / kTicksPerMicrosecond;

// C++ division truncates toward zero; these round down, so the remainder is never negative for a
// positive b. For -1 and 1000000 they give -1 and 999999.
constexpr int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

int64_t saturate(__int128 value) {
    constexpr auto lo = std::numeric_limits<int64_t>::min();
    constexpr auto hi = std::numeric_limits<int64_t>::max();
    return value < lo ? lo : value > hi ? hi : static_cast<int64_t>(value);
}

// The fields of std::tm are ints; an outsized value is pinned to the nearest end instead of
// wrapping into a plausible date.
int clampToInt(int64_t value) {
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    return static_cast<int>(value < lo ? lo : value > hi ? hi : value);
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
constexpr int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // The year is counted from March, which puts the leap day last: January and February belong to
    // the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct CivilDate {
    int64_t year;
    int month, day;
};

constexpr CivilDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far in the 400-year era, so that dividing by 365 gives the
    // year. Day 0 has doe 135080: (135080 - 92 + 3 - 0) / 365 is 369, which leads back to 1970
    // once January is moved to the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Ties the calendar arithmetic to the epoch constant in the header; changing either alone stops
// the build.
static_assert(daysFromCivil(1, 1, 1) * kSecondsPerDay * 10'000'000 == -kUnixEpochTicks);
static_assert(civilFromDays(-719162).year == 1);

// Leaves out tm_isdst and tm_gmtoff on purpose, since the two occurrences of a repeated hour
// differ in just those.
bool sameWallTime(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday && a.tm_hour == b.tm_hour &&
        a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

long offsetAt(std::time_t instant) {
    std::tm tm{};
    return localtime_r(&instant, &tm) ? tm.tm_gmtoff : 0;
}

// In the repeated autumn hour mktime answers with either occurrence; take the earlier one.
// `wall` is mktime's normalised answer for `instant`.
std::time_t firstOccurrence(std::time_t instant, const std::tm& wall) {
    std::time_t best = instant;
    // A day to either side shows the offset on the other side of a nearby change. If mktime chose
    // the second 02:30 of an autumn night, at +1 h, the day before has +2 h and the candidate is
    // one hour earlier, again reading 02:30. On the day before a spring change the candidate is
    // also an hour earlier, but it reads an hour less and sameWallTime rejects it.
    for (std::time_t probe : {instant - kSecondsPerDay, instant + kSecondsPerDay}) {
        const long other = offsetAt(probe);
        if (other == wall.tm_gmtoff) continue;
        const std::time_t candidate = instant + wall.tm_gmtoff - other;
        std::tm seen{};
        if (candidate < best && localtime_r(&candidate, &seen) && sameWallTime(seen, wall)) best = candidate;
    }
    return best;
}

int64_t localSecondsToInstant(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second) {
    std::tm tm{};
    tm.tm_year = clampToInt(year - 1900);
    tm.tm_mon = clampToInt(month - 1);
    tm.tm_mday = clampToInt(day);
    tm.tm_hour = clampToInt(hour);
    tm.tm_min = clampToInt(minute);
    tm.tm_sec = clampToInt(second);
    // Leaves it to the C library to find out whether summer time applies.
    tm.tm_isdst = -1;
    // -1 is also a real instant, the last second before 1970, so only errno tells it from a
    // failure and must be cleared first. On failure the result is the outermost second that still
    // fits once multiplied into microseconds.
    errno = 0;
    std::time_t seconds = std::mktime(&tm);
    if (seconds == static_cast<std::time_t>(-1) && errno != 0)
        return year < 1970 ? std::numeric_limits<int64_t>::min() / kMicrosPerSecond
                           : std::numeric_limits<int64_t>::max() / kMicrosPerSecond;
    return firstOccurrence(seconds, tm);
}

// Takes exactly `digits` digits and moves p only on success. Checking them first keeps out a minus
// sign, which from_chars would accept.
template <typename T>
bool readNumber(const char*& p, const char* end, std::size_t digits, T& out) {
    if (static_cast<std::size_t>(end - p) < digits) return false;
    for (std::size_t i = 0; i < digits; ++i)
        if (p[i] < '0' || p[i] > '9') return false;
    std::from_chars(p, p + digits, out);
    p += digits;
    return true;
}

bool expect(const char*& p, const char* end, char c) {
    if (p == end || *p != c) return false;
    ++p;
    return true;
}

// month must be 1 to 12, as it indexes the table; parseClockText tests that earlier in the same
// condition.
int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

LocalDateTime toLocal(int64_t unixMicros) {
    const std::time_t seconds = floorDiv(unixMicros, kMicrosPerSecond);
    // One microsecond before 1970 is second -1 with 999999 left over, so the millisecond is 999.
    const int millisecond = static_cast<int>(floorMod(unixMicros, kMicrosPerSecond) / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, millisecond};
}

int64_t fromLocal(const LocalDateTime& local) {
    // Milliseconds carry into seconds first so that mktime sees whole, normalised seconds.
    const int64_t carry = floorDiv(local.millisecond, 1000);
    // A millisecond of -1 becomes a carry of -1 second and 999 ms.
    const int64_t millis = floorMod(local.millisecond, 1000);
    const int64_t seconds = localSecondsToInstant(local.year, local.month, local.day, local.hour, local.minute,
                                                  int64_t{local.second} + carry);
    return saturate(static_cast<__int128>(seconds) * kMicrosPerSecond + millis * 1000);
}

int64_t toSerial(int64_t unixMicros) {
    // Clamping comes before the multiplication by ten, which could otherwise overflow.
    const int64_t micros = unixMicros < kMinSerialMicros ? kMinSerialMicros
        : unixMicros > kMaxSerialMicros                  ? kMaxSerialMicros
                                                         : unixMicros;
    int64_t ticks = micros * kTicksPerMicrosecond + kUnixEpochTicks;
    // As .NET does: negative universal ticks wrap to just under 2^62, where fromSerial finds
    // them again; the top bit then marks the kind without touching them.
    if (ticks < 0) ticks += kTicksCeiling;
    // The local bit is the sign bit, so each serial made here is negative: instant 0 gives
    // -8602016068854775808.
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalKind);
}

int64_t fromSerial(int64_t serial) {
    const auto bits = static_cast<uint64_t>(serial);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (bits & kLocalKind) {
        // Undoes the wrap in toSerial. The strict comparison fits its lower clamp, which stays one
        // microsecond inside the day.
        if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
        return floorDiv(ticks - kUnixEpochTicks, kTicksPerMicrosecond);
    }
    if (bits & kUtcKind) return floorDiv(ticks - kUnixEpochTicks, kTicksPerMicrosecond);

    // Ticks of a wall time with no zone: read them in the local zone.
    const int64_t wallMicros = floorDiv(ticks - kUnixEpochTicks, kTicksPerMicrosecond);
    // The ticks are split into date and clock time as if they were UTC, then handed to mktime as
    // local fields. A stored 1970-01-01 10:00 gives day 0 and second 36000; one hour east of
    // Greenwich that is the instant 09:00 UTC.
    const int64_t wallSeconds = floorDiv(wallMicros, kMicrosPerSecond);
    const int64_t secondOfDay = floorMod(wallSeconds, kSecondsPerDay);
    const CivilDate date = civilFromDays(floorDiv(wallSeconds, kSecondsPerDay));
    const int64_t seconds = localSecondsToInstant(date.year, date.month, date.day, secondOfDay / 3600,
                                                  secondOfDay / 60 % 60, secondOfDay % 60);
    return saturate(static_cast<__int128>(seconds) * kMicrosPerSecond + floorMod(wallMicros, kMicrosPerSecond));
}

bool isSerialInRange(int64_t serial) {
    const auto bits = static_cast<uint64_t>(serial);
    const auto ticks = static_cast<int64_t>(bits & kTicksMask);
    // Only the local kind gets the extra day at both ends, matching the wrapped values fromSerial
    // unfolds. Masked ticks cannot be negative, so the other kinds need no lower bound.
    if (bits & kLocalKind) return ticks <= kMaxTicks + kTicksPerDay || ticks > kTicksCeiling - kTicksPerDay;
    return ticks <= kMaxTicks;
}

std::string serialText(int64_t unixMicros) { return std::to_string(toSerial(unixMicros)); }

std::optional<int64_t> parseSerialText(const std::string& text) {
    int64_t serial = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, serial);
    // from_chars stops at the first character it cannot use, so p must have reached the end: "12 "
    // is refused.
    if (text.empty() || ec != std::errc() || p != end || !isSerialInRange(serial)) return std::nullopt;
    return fromSerial(serial);
}

double minutesBetween(int64_t fromMicros, int64_t toMicros) {
    // The difference of two int64 values may not fit in one. It is negative when toMicros is the
    // earlier.
    const __int128 span = static_cast<__int128>(toMicros) - fromMicros;
    return static_cast<double>(span) / (60.0 * kMicrosPerSecond);
}

std::optional<int64_t> parseClockText(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!readNumber(p, end, 4, year) || !expect(p, end, '-') || !readNumber(p, end, 2, month) || !expect(p, end, '-') ||
        !readNumber(p, end, 2, day) || !expect(p, end, 'T') || !readNumber(p, end, 2, hour) || !expect(p, end, ':') ||
        !readNumber(p, end, 2, minute))
        return std::nullopt;
    // Seconds are optional and stay 0 when left out, but a colon must be followed by two digits.
    if (p != end && (!expect(p, end, ':') || !readNumber(p, end, 2, second))) return std::nullopt;
    if (p != end) return std::nullopt;
    // fromLocal would carry bad fields over, turning February 30 into a day in March, so they are
    // refused here.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return fromLocal({year, month, day, hour, minute, second});
}

std::optional<int64_t> parseClockOffset(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // from_chars takes a minus of its own; asking for a digit here refuses "+-5m".
    if (p == end || *p < '0' || *p > '9') return std::nullopt;
    int64_t count = 0;
    const auto [q, ec] = std::from_chars(p, end, count);
    // Exactly one character, the unit, must remain: "14" and "14ms" both fail.
    if (ec != std::errc() || end - q != 1) return std::nullopt;
    int64_t unit = 0;
    switch (*q) {
        case 's': unit = kMicrosPerSecond; break;
        case 'm': unit = 60 * kMicrosPerSecond; break;
        case 'h': unit = 3600 * kMicrosPerSecond; break;
        case 'd': unit = kSecondsPerDay * kMicrosPerSecond; break;
        default: return std::nullopt;
    }
    int64_t micros = 0;
    if (__builtin_mul_overflow(count, unit, &micros)) return std::nullopt;
    // count is never negative, so negating cannot overflow; "-2h" gives -7200000000.
    return negative ? -micros : micros;
}

}  // namespace platform
