/*
 * Changes a need's level and judges time stamps, keeping no clock of its own: the caller passes in
 * minutes, points and the current time.
 */
#include "game/needs/need.h"

#include <algorithm>

#include "platform/local_time.h"

namespace game {

void Need::load(int stored) { level_ = static_cast<float>(std::clamp(stored, 0, 100)); }

void Need::clamp() { level_ = std::clamp(level_, 0.0f, 100.0f); }

void Need::fallFor(int minutes, int minutesPerPoint) {
    // Integer division drops the unfinished part: 14 minutes at 5 per point take off 2 points, and
    // 4 minutes take off none.
    level_ -= static_cast<float>(minutes / minutesPerPoint);
    clamp();
}

void Need::riseFor(int minutes, int pointsPerMinute) {
    level_ += static_cast<float>(pointsPerMinute * minutes);
    clamp();
}

void Need::rise(float points) {
    level_ += points;
    if (level_ >= 100) level_ = 100;
}

void Need::fall(float points) {
    level_ -= points;
    if (level_ <= 0) level_ = 0;
}

void Need::glide(float target, float factor) { level_ += (target - level_) * std::clamp(factor, 0.0f, 1.0f); }

int minutesAway(std::optional<int64_t> stamp, int64_t now) {
    if (!stamp) return 0;
    const double minutes = platform::minutesBetween(*stamp, now);
    if (!(minutes > 0)) return 0;
    // The cap is applied while the value is still a double, since converting one beyond the int
    // range is undefined.
    return static_cast<int>(std::min(minutes, static_cast<double>(kMostMinutesAway)));
}

bool stampMovesTo(std::optional<int64_t> stored, int64_t now) { return !(stored && *stored > now); }

}  // namespace game
