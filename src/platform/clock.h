#pragma once
// The local clock the game reads for time stamps and reminders. Tests and scripts use the fake
// one, which only moves when told.
#include <cstdint>

namespace platform {

class LocalClock {
public:
    virtual ~LocalClock() = default;
    // Microseconds since 1970-01-01 00:00 UTC; local_time.h turns them into local time.
    virtual int64_t now() const = 0;
};

class SystemClock : public LocalClock {
public:
    int64_t now() const override;
};

class FakeClock : public LocalClock {
public:
    // 2026-01-15T12:00 local time, read in the zone in force when the clock is made.
    FakeClock();
    explicit FakeClock(int64_t startMicros) : now_(startMicros) {}

    int64_t now() const override { return now_; }
    void set(int64_t unixMicros) { now_ = unixMicros; }
    void advance(int64_t micros) { now_ += micros; }

private:
    int64_t now_;
};

}  // namespace platform
