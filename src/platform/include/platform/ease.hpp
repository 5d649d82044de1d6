#pragma once
// Easing curves of tweens. The default is ease-out quadratic.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

float applyEase(Ease ease, float t);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
