/*
 * Converts colours between hex text and channels from 0 to 1, and blends them channel by channel.
 */
#include "colour.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace makeover::content {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Colour> parseColour(std::string_view text) {
  // The length is checked first, so the fixed indexes below stay inside the text.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  double channels[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = (hi * 16 + lo) / 255.0;
  }
  return Colour{channels[0], channels[1], channels[2]};
}

std::string hex(Colour c) {
  // Mixing does not limit t, so channels may leave 0..1; they are clamped here. Rounding, not
  // cutting off, makes a parsed colour come back as the same bytes.
  auto byte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char out[8];
  std::snprintf(out, sizeof out, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return out;
}

Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Colour lighter(Colour c, double t) {
  return mix(c, kWhite, t);
}

Colour darker(Colour c, double t) {
  return mix(c, kBlack, t);
}

}  // namespace makeover::content
