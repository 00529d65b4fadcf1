/*
 * Builds transform and projection matrices and applies them to points and directions. The builders
 * lay out their rows through Rows, and the Multiply methods all go through the matrix-vector
 * product, differing in the w they feed in and whether they divide by the resulting one. Oblique
 * relies on inverse, including its all-zero answer for a singular matrix.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>
#include <utility>

namespace Veyrun::Engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // The columns of the result are the rotated unit axes, each stretched by its own scale, so the
  // scale acts along the object's axes before the rotation does.
  const Vector3 x = rotation.Rotate({1, 0, 0}) * scale.x;
  const Vector3 y = rotation.Rotate({0, 1, 0}) * scale.y;
  const Vector3 z = rotation.Rotate({0, 0, 1}) * scale.z;
  return Rows({x.x, y.x, z.x, position.x}, {x.y, y.y, z.y, position.y}, {x.z, y.z, z.z, position.z}, {0, 0, 0, 1});
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovDegrees * 3.14159265358979f / 360.0f);
  // Negative for zNear < zFar. With planes at 1 and 3 the third row is (0, 0, -2, -3): z = -1
  // gives -1 over w = 1, and z = -3 gives 3 over w = 3, so the planes land on -1 and 1.
  const float depth = zNear - zFar;
  return Rows({f / aspect, 0, 0, 0}, {0, f, 0, 0}, {0, 0, (zFar + zNear) / depth, 2 * zFar * zNear / depth},
              {0, 0, -1, 0});
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  // Each axis is scaled to a width of 2 and then centred: left 0 and right 10 give x * 0.2 - 1,
  // which takes 0 to -1 and 10 to 1.
  return Rows({2 / (right - left), 0, 0, -(right + left) / (right - left)},
              {0, 2 / (top - bottom), 0, -(top + bottom) / (top - bottom)},
              {0, 0, -2 / (zFar - zNear), -(zFar + zNear) / (zFar - zNear)}, {0, 0, 0, 1});
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 out;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
      out.m[i][j] = sum;
    }
  return out;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  const float in[4] = {v.x, v.y, v.z, v.w};
  float out[4];
  for (int i = 0; i < 4; ++i) out[i] = a.m[i][0] * in[0] + a.m[i][1] * in[1] + a.m[i][2] * in[2] + a.m[i][3] * in[3];
  return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
  // A w of 0 is a point at infinity; its undivided coordinates still give the direction.
  if (r.w == 0) return {r.x, r.y, r.z};
  return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // With w = 0 the fourth column drops out of the sum.
  const Vector4 r = *this * Vector4{v.x, v.y, v.z, 0};
  return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::inverse() const {
  // Gauss-Jordan with partial pivoting, in double for the small pivots of projections.
  double a[4][8];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      // The left half starts as this matrix and the right half as the identity. Row steps that
      // turn the left into the identity turn the right into the inverse.
      a[i][j] = m[i][j];
      a[i][j + 4] = i == j ? 1 : 0;
    }
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    // The largest entry left in the column is 0, so no row can supply a pivot and the matrix is
    // singular.
    if (a[pivot][c] == 0) {
      Matrix4x4 zero;
      for (auto& row : zero.m)
        for (float& e : row) e = 0;
      return zero;
    }
    if (pivot != c)
      for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[pivot][j]);
    // Kept apart because the loop overwrites a[c][c] with 1 on its way; f below is copied for the
    // same reason.
    const double p = a[c][c];
    for (int j = 0; j < 8; ++j) a[c][j] /= p;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double f = a[r][c];
      for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
    }
  }
  Matrix4x4 out;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) out.m[i][j] = static_cast<float>(a[i][j + 4]);
  return out;
}

Matrix4x4 Matrix4x4::Oblique(const Matrix4x4& projection, Vector4 clipPlane) {
  auto sign = [](float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); };
  // The corner of the view volume opposite the plane, in camera space.
  const Vector4 q = projection.inverse() * Vector4{sign(clipPlane.x), sign(clipPlane.y), 1, 1};
  const float dot = clipPlane.x * q.x + clipPlane.y * q.y + clipPlane.z * q.z + clipPlane.w * q.w;
  // Also the way out for a singular projection: its all-zero inverse makes q, and so dot, zero.
  if (dot == 0) return projection;
  const float s = 2.0f / dot;
  Matrix4x4 out = projection;
  const float c[4] = {clipPlane.x * s, clipPlane.y * s, clipPlane.z * s, clipPlane.w * s};
  // The near plane is where z = -w, that is where row 2 plus row 3 gives 0. Setting that sum to
  // the scaled clip plane puts the near plane exactly on it.
  for (int j = 0; j < 4; ++j) out.m[2][j] = c[j] - projection.m[3][j];
  return out;
}

}  // namespace Veyrun::Engine
