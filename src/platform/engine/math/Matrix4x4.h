#pragma once
// 4×4 matrices of single floats, row by row, acting on column vectors (M × v). Cameras use the
// convention of the graphics libraries: camera space looks down -z and a projection maps the
// view volume onto -1…1 on each axis.

#include "platform/engine/math/MathTypes.h"

namespace Veyrun::Engine {

struct Matrix4x4 {
  // m[row][column].
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 Rows(Vector4 r0, Vector4 r1, Vector4 r2, Vector4 r3) {
    Matrix4x4 out;
    const Vector4 rows[4] = {r0, r1, r2, r3};
    for (int i = 0; i < 4; ++i) {
      out.m[i][0] = rows[i].x;
      out.m[i][1] = rows[i].y;
      out.m[i][2] = rows[i].z;
      out.m[i][3] = rows[i].w;
    }
    return out;
  }
  // Scale, then rotation, then translation.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static constexpr Matrix4x4 Scale(Vector3 s) {
    return Rows({s.x, 0, 0, 0}, {0, s.y, 0, 0}, {0, 0, s.z, 0}, {0, 0, 0, 1});
  }
  // A perspective projection: vertical field of view in degrees, width over height, and the
  // distances of the near and far planes.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  // An orthographic projection of the box between the six planes.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  Vector4 row(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
  // The general inverse; every element zero when the matrix has none.
  Matrix4x4 inverse() const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
  // A point (w = 1), divided by the resulting w when that is not zero.
  Vector3 MultiplyPoint(Vector3 p) const;
  // A point of an affine matrix (the bottom row ignored).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // A direction: the translation ignored.
  Vector3 MultiplyVector(Vector3 v) const;

  // `projection` with its near plane replaced by `clipPlane` (camera space; its positive side
  // is what stays visible), after Lengyel's oblique frustum: the far plane tilts with it.
  static Matrix4x4 Oblique(const Matrix4x4& projection, Vector4 clipPlane);
};

}  // namespace Veyrun::Engine
