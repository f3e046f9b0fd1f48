#pragma once

#include <vector>

namespace engine {

// A value that moves through time: pitch contours, filter sweeps and envelopes are all one of these.
// Before the first point it holds the first value, after the last it holds the last.
class Curve {
public:
    enum class Shape {
        Linear,       // straight lines between the points
        Exponential,  // straight lines in log space: even musical steps for pitch and cutoff
        Decay,        // rises linearly, falls exponentially (to -60 dB, then to silence): natural envelopes
    };

    struct Point {
        double time;
        double value;
    };

    Curve() = default;
    explicit Curve(double constant) : points_{{0.0, constant}} {}
    Curve(std::vector<Point> points, Shape shape) : points_(std::move(points)), shape_(shape) {}

    double at(double time) const;
    bool constant() const { return points_.size() <= 1; }
    double endTime() const { return points_.empty() ? 0.0 : points_.back().time; }
    const std::vector<Point>& points() const { return points_; }
    Shape shape() const { return shape_; }

    // Multiplies every value, e.g. to transpose a contour by a note's pitch.
    Curve scaled(double factor) const;

private:
    std::vector<Point> points_;
    Shape shape_ = Shape::Linear;
};

}  // namespace engine
