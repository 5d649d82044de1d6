#pragma once
// Small value types of the engine: vectors, colours and the affine transform matrix.

#include <cmath>

namespace engine {

// A vector in the plane, of any precision; the engine's own (Vec2) are single precision.
template <class T>
struct BasicVec2 {
  T x = 0, y = 0;
  friend BasicVec2 operator+(BasicVec2 a, BasicVec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend BasicVec2 operator-(BasicVec2 a, BasicVec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend BasicVec2 operator*(BasicVec2 a, T s) { return {a.x * s, a.y * s}; }
  friend bool operator==(BasicVec2, BasicVec2) = default;
};
using Vec2 = BasicVec2<float>;

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec2 xy() const { return {x, y}; }
};

inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

// A 3x4 affine matrix: rotation and scale in m[0..2][0..2], translation in m[..][3].
struct Affine {
  float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

  // Translation * rotation (about z, then x, then y, in degrees) * scale.
  static Affine trs(Vec3 position, Vec3 rotationDegrees, Vec3 scale);
  Affine operator*(const Affine& o) const;
  Vec3 apply(Vec3 p) const;
  Affine inverse() const;
};

}  // namespace engine
