#include "engine/math/Quaternion.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    const float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
    const float m12 = 2 * (y * z - w * x);
    const float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    const float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ax = Mathf::Asin(sx), ay, az;
    if (Mathf::Abs(sx) < 0.99999f) {
        ay = Mathf::Atan2(m02, m22);
        az = Mathf::Atan2(m10, m11);
    } else {  // gimbal lock: fold the z turn into y
        ay = Mathf::Atan2(-m20, m00);
        az = 0.0f;
    }
    auto wrap = [](float radians) {
        float d = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
        return d >= 360.0f ? 0.0f : d;
    };
    return {wrap(ax), wrap(ay), wrap(az)};
}

Quaternion Quaternion::normalized() const {
    const float m = Mathf::Sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);  // up parallel to forward
    const Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized(), b = to.normalized();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : Mathf::Acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                      a.w + (b.w * sign - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    if (cosTheta > 0.9995f) return Lerp(a, b, t);
    const float theta = Mathf::Acos(cosTheta);
    const float s = Mathf::Sin(theta);
    const float wa = Mathf::Sin((1.0f - t) * theta) / s, wb = Mathf::Sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

}  // namespace engine
