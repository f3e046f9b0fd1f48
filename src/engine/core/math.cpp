#include "engine/core/math.h"

namespace engine {

namespace {
// Most turns in a 2D scene are about z alone: no sine or cosine for an angle of nothing (the
// same values theirs would be, a zero keeping its sign).
void turn(float degrees, float& c, float& s) {
    const float a = degrees * kDeg2Rad;
    if (a == 0) {
        c = 1;
        s = a;
        return;
    }
    c = std::cos(a);
    s = std::sin(a);
}
}  // namespace

Affine Affine::trs(Vec3 t, Vec3 e, Vec3 s) {
    float cx, sx, cy, sy, cz, sz;
    turn(e.x, cx, sx);
    turn(e.y, cy, sy);
    turn(e.z, cz, sz);
    // R = Ry * Rx * Rz: rotate about z first, then x, then y.
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    Affine a;
    a.m[0][0] = r00 * s.x;
    a.m[0][1] = r01 * s.y;
    a.m[0][2] = r02 * s.z;
    a.m[0][3] = t.x;
    a.m[1][0] = r10 * s.x;
    a.m[1][1] = r11 * s.y;
    a.m[1][2] = r12 * s.z;
    a.m[1][3] = t.y;
    a.m[2][0] = r20 * s.x;
    a.m[2][1] = r21 * s.y;
    a.m[2][2] = r22 * s.z;
    a.m[2][3] = t.z;
    return a;
}

Affine Affine::inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Affine r;
    if (std::fabs(det) < 1e-12f) {
        // A flattened object (scale 0) has no inverse; keep only the translation back.
        r.m[0][3] = -m[0][3];
        r.m[1][3] = -m[1][3];
        r.m[2][3] = -m[2][3];
        return r;
    }
    const float inv = 1.0f / det;
    r.m[0][0] = A * inv;
    r.m[0][1] = -(b * i - c * h) * inv;
    r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[1][2] = -(a * f - c * d) * inv;
    r.m[2][0] = C * inv;
    r.m[2][1] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    for (int row = 0; row < 3; ++row)
        r.m[row][3] = -(r.m[row][0] * m[0][3] + r.m[row][1] * m[1][3] + r.m[row][2] * m[2][3]);
    return r;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    if ((target - current > 0.0f) == (out > target)) {  // never overshoot
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

}  // namespace engine
