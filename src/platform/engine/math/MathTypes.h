#pragma once
// Small value types of the engine: vectors, rotations and colours, single precision.

#include <cmath>
#include <cstdint>

namespace Veyrun::Engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

// A point or offset of a grid.
struct Vector2Int {
  int32_t x = 0, y = 0;
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Below this length a vector has no direction: normalising it gives zero.
  static constexpr float kEpsilon = 0.00001f;
  // The unit vector; zero when shorter than kEpsilon.
  Vector3 normalized() const;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The part of `v` along `onNormal`; zero when `onNormal` is shorter than the smallest float.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // Makes `normal` a unit vector and `tangent` the unit vector perpendicular to it in the plane
  // of the two (zero when they are parallel).
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);
};

// Component-wise product, as scales combine.
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Four floats, as shader vectors and bounds are passed.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
};

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  static constexpr Quaternion identity() { return {}; }
  // Rotation by Euler angles in degrees, applied z, then x, then y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  // The rotation turning +z onto `forward` without roll (up stays toward +y); identity for a
  // vector without direction.
  static Quaternion LookRotation(Vector3 forward);
  Vector3 Rotate(Vector3 v) const;
  // The Euler angles in degrees of a unit quaternion (the inverse of Euler), each in -180…180.
  Vector3 eulerAngles() const;
  // The opposite rotation of a unit quaternion.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The normalised linear interpolation from `a` to `b` at `t` clamped to 0…1, component by
  // component as given (no turn to the shorter way); zero where the two cancel out.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
  friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(const Color& p, const Color& q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
};

}  // namespace Veyrun::Engine
