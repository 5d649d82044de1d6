#pragma once
// A value a scene file gives a behaviour field or a listener argument, and a tool reads back.

#include <string>
#include <variant>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"

namespace engine {

using ComponentRef = Ref<Component>;

using FieldValue =
    std::variant<std::monostate, bool, int, float, std::string, Vec3, Color, ObjectRef,
                 ComponentRef, ImageRef, SoundRef, std::vector<std::string>, ObjectList>;

}  // namespace engine
