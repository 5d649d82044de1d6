/*
 * Builds, combines, applies and inverts the 3x4 matrices that place objects in the world. Points
 * are column vectors, and the fourth row, 0 0 0 1, is implied rather than stored. A child's world
 * matrix is therefore the parent's matrix times the child's local one.
 */
#include "platform/math.hpp"

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

Affine Affine::trs(Vec3 p, Vec3 r, Vec3 s) {
  // With zero angles the sines are 0 and the cosines 1, so the general path would give the same
  // matrix.
  if (r.x == 0 && r.y == 0 && r.z == 0) {
    // Most objects are not turned: skip the trigonometry.
    Affine a;
    a.m[0][0] = s.x;
    a.m[1][1] = s.y;
    a.m[2][2] = s.z;
    a.m[0][3] = p.x;
    a.m[1][3] = p.y;
    a.m[2][3] = p.z;
    return a;
  }
  const float cx = std::cos(r.x * kDegToRad), sx = std::sin(r.x * kDegToRad);
  const float cy = std::cos(r.y * kDegToRad), sy = std::sin(r.y * kDegToRad);
  const float cz = std::cos(r.z * kDegToRad), sz = std::sin(r.z * kDegToRad);
  // R = Ry * Rx * Rz
  const float rm[3][3] = {
      {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
      {cx * sz, cx * cz, -sx},
      {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
  };
  Affine a;
  const float sc[3] = {s.x, s.y, s.z};
  for (int i = 0; i < 3; ++i) {
    // Scaling whole columns applies the scale before the rotation, along the object's own axes.
    for (int j = 0; j < 3; ++j) a.m[i][j] = rm[i][j] * sc[j];
  }
  a.m[0][3] = p.x;
  a.m[1][3] = p.y;
  a.m[2][3] = p.z;
  return a;
}

// The right operand acts first: (A * B).apply(p) matches A.apply(B.apply(p)) up to rounding.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Only the translation column picks up this matrix's own translation, from the implied 1 in
      // the other's last row.
      float v = (j == 3) ? m[i][3] : 0.0f;
      for (int k = 0; k < 3; ++k) v += m[i][k] * o.m[k][j];
      r.m[i][j] = v;
    }
  }
  return r;
}

Vec3 Affine::apply(Vec3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Affine Affine::inverse() const {
  const float a = m[0][0], b = m[0][1], c = m[0][2];
  const float d = m[1][0], e = m[1][1], f = m[1][2];
  const float g = m[2][0], h = m[2][1], i = m[2][2];
  const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Affine r;
  if (det == 0.0f) {
    // A zero scale collapses the frame; map everything onto the origin of that frame.
    for (auto& row : r.m) {
      for (float& v : row) v = 0.0f;
    }
    return r;
  }
  const float inv = 1.0f / det;
  r.m[0][0] = (e * i - f * h) * inv;
  r.m[0][1] = (c * h - b * i) * inv;
  r.m[0][2] = (b * f - c * e) * inv;
  r.m[1][0] = (f * g - d * i) * inv;
  r.m[1][1] = (a * i - c * g) * inv;
  r.m[1][2] = (c * d - a * f) * inv;
  r.m[2][0] = (d * h - e * g) * inv;
  r.m[2][1] = (b * g - a * h) * inv;
  r.m[2][2] = (a * e - b * d) * inv;
  for (int row = 0; row < 3; ++row) {
    // Undoes the translation in the inverted frame. With scale 2 and translation 10 on an axis
    // this is -(0.5 * 10) = -5, so 14 maps to 7 - 5 = 2.
    r.m[row][3] = -(r.m[row][0] * m[0][3] + r.m[row][1] * m[1][3] + r.m[row][2] * m[2][3]);
  }
  return r;
}

}  // namespace engine
