#pragma once
// Pins the local time zone for one test and puts the previous one back.
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace platform_test {

class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        if (const char* old = getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<std::string> old_;
};

constexpr int64_t kMicros = 1'000'000;

}  // namespace platform_test
