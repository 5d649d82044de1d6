/*
 * Turns engine values into JSON for the driver's answers. The field overload visits the variant
 * and picks a form by the held type at compile time, handing vectors and colours to their own
 * overloads. Every float passes through shortestDouble.
 */
#include "driver/json_values.hpp"

#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace makeover::driver {

// Prints the float in its shortest form and parses that text as a double; widening 0.3f directly
// would give 0.30000001192092896.
double shortestDouble(float value) {
  char text[32];
  // The last byte is held back because to_chars writes no terminator and strtod needs one.
  const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
  *end = '\0';
  return std::strtod(text, nullptr);
}

Json toJson(engine::Vec3 v) {
  return Json::array({shortestDouble(v.x), shortestDouble(v.y), shortestDouble(v.z)});
}

Json toJson(engine::Color c) {
  return Json::array(
      {shortestDouble(c.r), shortestDouble(c.g), shortestDouble(c.b), shortestDouble(c.a)});
}

Json toJson(const engine::FieldValue& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, float>) {
          return shortestDouble(v);
        } else if constexpr (std::is_same_v<V, engine::Vec3> || std::is_same_v<V, engine::Color>) {
          return toJson(v);
        } else if constexpr (std::is_same_v<V, engine::ObjectRef>) {
          return v ? Json(v->id()) : Json(nullptr);
        } else if constexpr (std::is_same_v<V, engine::ObjectList>) {
          Json ids = Json::array();
          // An empty entry stays in the list as null, so the other ids keep their places.
          for (const engine::ObjectRef& o : v) ids.push_back(o ? Json(o->id()) : Json(nullptr));
          return ids;
        } else if constexpr (std::is_same_v<V, engine::ComponentRef>) {
          return v ? Json(v->gameObject().id()) : Json(nullptr);
        } else if constexpr (std::is_same_v<V, engine::ImageRef> ||
                             std::is_same_v<V, engine::SoundRef>) {
          return v ? Json(v->name) : Json(nullptr);
        } else {
          return v;  // bool, int, string, list of strings
        }
      },
      value);
}

}  // namespace makeover::driver
