/*
 * Evaluates a curve by finding the two points around a time and blending their values by the
 * shape. The search is binary, so it relies on points in ascending time order.
 */
#include "engine/synth/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double silenceFloor = 0.001;  // -60 dB: where an exponential fall gives way to silence

double interpolate(double a, double b, double x, Curve::Shape shape) {
    switch (shape) {
        case Curve::Shape::Linear: return a + (b - a) * x;
        case Curve::Shape::Exponential:
            if (a <= 0.0 || b <= 0.0) return a + (b - a) * x;
            return a * std::pow(b / a, x);
        case Curve::Shape::Decay:
            if (b >= a) return a + (b - a) * x;
            if (a <= silenceFloor) return a + (b - a) * x;
            if (x >= 1.0) return b;
            // A fall from 1 to 0 aims at 0.001 instead, as a ratio to zero has no logarithm:
            // halfway it gives about 0.032, and x = 1 has already returned the true end.
            return std::max(b, a * std::pow(std::max(b, silenceFloor) / a, x));
    }
    return a;
}

}  // namespace

double Curve::at(double time) const {
    if (points_.empty()) return 0.0;
    if (time <= points_.front().time) return points_.front().value;
    if (time >= points_.back().time) return points_.back().value;
    // The early returns above guarantee a point on both sides.
    const auto next = std::upper_bound(points_.begin(), points_.end(), time,
                                       [](double t, const Point& p) { return t < p.time; });
    const Point& b = *next;
    const Point& a = *(next - 1);
    const double span = b.time - a.time;
    if (span <= 0.0) return b.value;
    return interpolate(a.value, b.value, (time - a.time) / span, shape_);
}

Curve Curve::scaled(double factor) const {
    Curve result = *this;
    for (Point& p : result.points_) p.value *= factor;
    return result;
}

}  // namespace engine
