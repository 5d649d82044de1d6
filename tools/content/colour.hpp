#pragma once
// Colours as the descriptions write them ("#RRGGBB") and the mixes the art draws with.

#include <optional>
#include <string>
#include <string_view>

namespace makeover::content {

struct Colour {
  double r = 1, g = 1, b = 1;  // 0..1
  friend bool operator==(Colour, Colour) = default;
};

// "#RRGGBB" (either case); nothing for anything else.
std::optional<Colour> parseColour(std::string_view text);
std::string hex(Colour c);  // "#rrggbb"

Colour mix(Colour a, Colour b, double t);  // t = 0: a, t = 1: b
Colour lighter(Colour c, double t);        // towards white
Colour darker(Colour c, double t);         // towards black

inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0};

}  // namespace makeover::content
