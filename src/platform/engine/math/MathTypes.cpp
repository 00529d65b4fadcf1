/*
 * Does the vector and rotation arithmetic behind the header's declarations, with angles in degrees
 * outside and half-angle quaternions inside. LookRotation goes through Euler, which joins three
 * single-axis rotations with operator*, and eulerAngles reads angles back in that same order.
 * Rotate and eulerAngles count on a unit quaternion and do not normalise it themselves.
 */
#include "platform/engine/math/MathTypes.h"

#include <limits>

namespace Veyrun::Engine {

Vector3 Vector3::normalized() const {
  const float length = magnitude();
  return length > kEpsilon ? Vector3{x / length, y / length, z / length} : zero();
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqr = Dot(onNormal, onNormal);
  // denorm_min is the smallest positive float, so only a squared length of 0 stops here, before it
  // would become a divisor.
  if (sqr < std::numeric_limits<float>::denorm_min()) return zero();
  return onNormal * (Dot(v, onNormal) / sqr);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  // For example normal (0, 2, 0) and tangent (1, 1, 0) become (0, 1, 0) and (1, 0, 0).
  normal = normal.normalized();
  tangent = (tangent - Project(tangent, normal)).normalized();
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Degrees to half an angle in radians: 90 degrees gives 0.785, whose sine and cosine are both
  // 0.707.
  constexpr float kHalfRad = 3.14159265358979f / 360.0f;
  float cx = std::cos(xDeg * kHalfRad), sx = std::sin(xDeg * kHalfRad);
  float cy = std::cos(yDeg * kHalfRad), sy = std::sin(yDeg * kHalfRad);
  float cz = std::cos(zDeg * kHalfRad), sz = std::sin(zDeg * kHalfRad);
  Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
  return qy * qx * qz;
}

Quaternion Quaternion::LookRotation(Vector3 forward) {
  const float length = forward.magnitude();
  if (length < Vector3::kEpsilon) return identity();
  constexpr float kDeg = 180.0f / 3.14159265358979f;
  const float yaw = std::atan2(forward.x, forward.z) * kDeg;
  // A positive turn about x lowers +z, hence the minus: forward (0, 1, 0) gives pitch -90. The
  // clamp keeps a rounded ratio within asin's domain, outside which it returns NaN.
  const float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, forward.y / length))) * kDeg;
  return Euler(pitch, yaw, 0);
}

Vector3 Quaternion::eulerAngles() const {
  // q = qy * qx * qz: x from the rotated forward's height, then y and z around it.
  constexpr float kDeg = 180.0f / 3.14159265358979f;
  float sinX = 2 * (w * x - y * z);
  sinX = sinX > 1 ? 1 : (sinX < -1 ? -1 : sinX);
  const float ex = std::asin(sinX);
  const float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
  const float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  return {ex * kDeg, ey * kDeg, ez * kDeg};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  const float u = 1 - t;
  const Quaternion mix{a.x * u + b.x * t, a.y * u + b.y * t, a.z * u + b.z * t, a.w * u + b.w * t};
  const float length = std::sqrt(Dot(mix, mix));
  // Written as a negation so that a NaN length ends here too.
  if (!(length > 0)) return {0, 0, 0, 0};
  return {mix.x / length, mix.y / length, mix.z / length, mix.w / length};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
  // v' = q v q*, expanded.
  float tx = 2 * (y * v.z - z * v.y), ty = 2 * (z * v.x - x * v.z), tz = 2 * (x * v.y - y * v.x);
  // With t as twice the cross product of (x, y, z) and v, this is v + w * t + (x, y, z) cross t.
  return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz), v.z + w * tz + (x * ty - y * tx)};
}

}  // namespace Veyrun::Engine
