#pragma once
// Easing curves of tweens. The default is ease-out quadratic.

#include <array>
#include <optional>
#include <string_view>

#include "platform/named.hpp"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The names scene files give the curves.
inline constexpr std::array<Named<Ease>, 4> kEaseNames = {{{"Linear", Ease::Linear},
                                                           {"InQuad", Ease::InQuad},
                                                           {"OutQuad", Ease::OutQuad},
                                                           {"InOutQuad", Ease::InOutQuad}}};

float applyEase(Ease ease, float t);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
