/*
 * Reads system time as whole microseconds since the Unix epoch, and starts the fake clock at a
 * fixed local noon.
 */
#include "platform/clock.h"

#include <chrono>

#include "platform/local_time.h"

namespace platform {

int64_t SystemClock::now() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

FakeClock::FakeClock() : now_(fromLocal({2026, 1, 15, 12, 0, 0})) {}

}  // namespace platform
