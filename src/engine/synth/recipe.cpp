/*
 * Turns a recipe's contours and envelope settings into concrete curves once a voice's duration or
 * hold time is known.
 */
#include "engine/synth/recipe.h"

#include <algorithm>

namespace engine {

Curve Contour::forVoice(double voiceDuration, double scale) const {
    if (!sweeps) return scale == 1.0 ? points : points.scaled(scale);
    const double from = points.points().empty() ? sweepTo : points.points().back().value;
    const double begin = std::max(points.endTime(), sweepDelay);
    // An open-ended sweep fills what is left of the voice: delay 0.1 in a 0.5 s voice gives 0.4 s.
    // A begin past the voice's end leaves 0, not a negative time.
    const double time = sweepTime >= 0.0 ? sweepTime : std::max(0.0, voiceDuration - begin);
    std::vector<Curve::Point> p = points.points();
    p.push_back({begin, from});
    p.push_back({begin + time, sweepTo});
    Curve curve(std::move(p), sweepShape);
    return scale == 1.0 ? curve : curve.scaled(scale);
}

Curve EnvelopeSpec::forVoice(double hold) const {
    if (points) return curve;
    const Curve shapeUntilRelease({{0.0, 0.0}, {attack, 1.0}, {attack + decay, sustain}}, shape);
    std::vector<Curve::Point> p;
    for (const Curve::Point& point : shapeUntilRelease.points())
        if (point.time < hold) p.push_back(point);
    // Release starts from the level reached, even mid-attack: linear, attack 0.1 and hold 0.05
    // give 0.5 here.
    const double level = attack <= 0.0 && hold <= 0.0 ? 1.0 : shapeUntilRelease.at(hold);
    // A voice held for no time at all has no point before the release to lift (the first
    // point below is then already at full level).
    if (attack <= 0.0 && !p.empty()) p.front().value = decay > 0.0 || hold <= 0.0 ? 1.0 : sustain;
    p.push_back({hold, level});
    p.push_back({hold + release, 0.0});
    return Curve(std::move(p), shape);
}

double EnvelopeSpec::length(double hold) const { return points ? std::max(hold, curve.endTime()) : hold + release; }

}  // namespace engine
