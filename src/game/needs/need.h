#pragma once
// One of the cat's five needs, a level from 0 (she is in need) to 100 (content), and what the
// five have in common: reading a save, time away, one step up or down, and the step clock. The
// needs component owns five of these and decides when each moves; this knows only levels.
#include <cmath>
#include <cstdint>
#include <optional>

namespace game {

class Need {
public:
    // A need reads and writes as its level, so the rest of the game can treat it as a number.
    Need& operator=(float level) {
        level_ = level;
        return *this;
    }
    operator float() const { return level_; }

    // From the save, within 0..100 whatever the file holds: a damaged or edited save must not
    // show "5000%" or overflow when time away is taken off.
    void load(int stored);
    // As stored and shown: the whole points, toward zero.
    int whole() const { return static_cast<int>(level_); }

    void clamp();  // into 0..100
    // Time away: one point per whole `minutesPerPoint` minutes off, or `pointsPerMinute` on.
    void fallFor(int minutes, int minutesPerPoint);
    void riseFor(int minutes, int pointsPerMinute);
    // One step of care or of neglect, stopping at 100 or at 0.
    void rise(float points = 1);
    void fall(float points = 1);
    // One frame of a smooth change toward `target` (the factor is held within 0..1).
    void glide(float target, float factor);

    // She asks for it: at 49 or less.
    bool low() const { return !(level_ > 49); }

private:
    float level_ = 0;
};

// Whole minutes from a stamp to now. A missing stamp, or a clock set back, counts as no time at
// all (so it cannot fill the needs), and ten years is as long as an absence gets: that empties
// every need many times over, and a stamp from the year 1 would otherwise overflow the minutes.
int minutesAway(std::optional<int64_t> stamp, int64_t now);
inline constexpr int kMostMinutesAway = 10 * 366 * 24 * 60;

// Whether a stamp is written now over what is stored. A clock that is behind (set back, or not
// yet set after a flat battery) must not move a stamp into the past: once the clock is right
// again, the years in between would count as time away and empty every need.
bool stampMovesTo(std::optional<int64_t> stored, int64_t now);

// The step clock: the needs' timer rounded to whole seconds (halves to even) hits a period when
// it is a whole multiple of it. A step latched on `latch` acts once per period: a second that
// hits acts only if a second that did not hit came before, which re-arms the latch.
// Both run for every need on every frame, so they are inline, and whole numbers (the timer
// always, the periods as a rule) skip fmod, which works through its division bit by bit.
inline bool hits(double t, float period) {
    if (!(period > 0)) return false;
    const double p = period;
    constexpr double kExact = 9007199254740992.0;  // 2^53: every whole double below it is exact
    if (t >= 0 && t < kExact && p < kExact) {
        const auto whole = static_cast<int64_t>(t), wholePeriod = static_cast<int64_t>(p);
        if (whole == t && wholePeriod == p) return whole % wholePeriod == 0;
    }
    return std::fmod(t, p) == 0.0;
}

inline bool oncePerPeriod(double t, float period, bool& latch) {
    if (!hits(t, period)) {
        latch = true;
        return false;
    }
    if (!latch) return false;
    latch = false;
    return true;
}

}  // namespace game
