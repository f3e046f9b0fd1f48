#pragma once
// Time through one clip: where to sample it, whether a "once" clip is over, and which of its
// events a step passed. Time is kept unwrapped (seconds since the start) so a loop knows
// which pass it is in and fires each event once per pass.
#include <algorithm>
#include <cmath>

#include "engine/core/animation_clip.h"

namespace engine {

class ClipPlayback {
public:
    void start(const AnimationClip* clip, WrapMode wrap, double at = 0) {
        clip_ = clip;
        wrap_ = wrap;
        time_ = at;
        fresh_ = true;
        backwards_ = false;
    }
    const AnimationClip* clip() const { return clip_; }
    WrapMode wrap() const { return wrap_; }
    double time() const { return time_; }
    void setTime(double t) {
        time_ = t;
        fresh_ = true;
    }

    // Where to sample the tracks now.
    float localTime() const;
    // Time over the clip's length; keeps growing past 1 (a loop's pass count is its whole part).
    double normalizedTime() const;
    // A "once" clip reached its end (its start when it plays backwards).
    bool ended() const;

    // Moves by `dt` seconds of clip time (negative plays backwards) and calls onEvent(const
    // ClipEvent&) for each event passed, in the order they were passed. The very first step
    // after start() also fires the events sitting on the starting point.
    template <class F>
    void advance(double dt, F&& onEvent);

private:
    bool clamped() const { return wrap_ == WrapMode::Once || wrap_ == WrapMode::ClampForever || clip_->length <= 0; }
    template <class F>
    void firePass(long pass, bool passForward, double from, double to, bool closed, bool forward, F& onEvent) const;

    const AnimationClip* clip_ = nullptr;
    WrapMode wrap_ = WrapMode::Once;
    double time_ = 0;
    bool fresh_ = true;
    bool backwards_ = false;
};

inline float ClipPlayback::localTime() const {
    if (!clip_) return 0;
    const double len = clip_->length;
    if (len <= 0) return 0;
    switch (wrap_) {
        case WrapMode::Once:
        case WrapMode::ClampForever: return static_cast<float>(std::clamp(time_, 0.0, len));
        case WrapMode::Loop: return static_cast<float>(time_ - std::floor(time_ / len) * len);
        case WrapMode::PingPong: {
            const double m = time_ - std::floor(time_ / (2 * len)) * 2 * len;
            return static_cast<float>(m <= len ? m : 2 * len - m);
        }
    }
    return 0;
}

inline double ClipPlayback::normalizedTime() const {
    if (!clip_ || clip_->length <= 0) return 1.0;
    return time_ / clip_->length;
}

inline bool ClipPlayback::ended() const {
    if (!clip_ || wrap_ != WrapMode::Once) return false;
    return backwards_ ? time_ <= 0 : time_ >= clip_->length;
}

template <class F>
void ClipPlayback::advance(double dt, F&& onEvent) {
    if (!clip_) return;
    const double from = time_, to = time_ + dt;
    const bool closed = fresh_;
    if (dt == 0 && !closed) return;
    fresh_ = false;
    if (dt != 0) backwards_ = dt < 0;
    time_ = to;
    if (clip_->events.empty()) return;
    const bool forward = dt >= 0;
    if (clamped()) {
        const double len = std::max(0.0f, clip_->length);
        firePass(0, true, std::clamp(from, 0.0, len), std::clamp(to, 0.0, len), closed, forward, onEvent);
        return;
    }
    const double len = clip_->length;
    long first = static_cast<long>(std::floor(from / len));
    long last = static_cast<long>(std::floor(to / len));
    // A huge step over a tiny loop fires the latest passes only.
    constexpr long kMaxPasses = 1000;
    if (forward && last - first > kMaxPasses) first = last - kMaxPasses;
    if (!forward && first - last > kMaxPasses) first = last + kMaxPasses;
    const long stepBy = forward ? 1 : -1;
    for (long k = first;; k += stepBy) {
        const bool passForward = wrap_ != WrapMode::PingPong || k % 2 == 0;
        firePass(k, passForward, from, to, closed, forward, onEvent);
        if (k == last) break;
    }
}

template <class F>
void ClipPlayback::firePass(long pass, bool passForward, double from, double to, bool closed, bool forward,
                            F& onEvent) const {
    const auto& events = clip_->events;
    const double len = clip_->length;
    const double base = clamped() ? 0.0 : static_cast<double>(pass) * len;
    const bool pingPong = !clamped() && wrap_ == WrapMode::PingPong;
    constexpr double kEdge = 1e-6;
    const std::size_t n = events.size();
    // Within a pass the events come in time order, or reversed when either the pass or the
    // step runs backwards.
    const bool ascending = passForward == forward;
    for (std::size_t j = 0; j < n; ++j) {
        const ClipEvent& e = events[ascending ? j : n - 1 - j];
        // A ping-pong turn is shared by two passes: fire its event once.
        if (pingPong && !passForward && e.t >= len - kEdge) continue;
        if (pingPong && passForward && pass != 0 && e.t <= kEdge) continue;
        const double u = base + (passForward ? e.t : len - e.t);
        const bool in = forward ? ((closed ? u >= from : u > from) && u <= to)
                                : ((closed ? u <= from : u < from) && u >= to);
        if (in) onEvent(e);
    }
}

}  // namespace engine
