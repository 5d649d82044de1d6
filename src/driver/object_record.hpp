#pragma once
// The record of a scene object that the driver answers with: identity, place in the scene,
// transform, its components by class name and the state of those a test looks at.

#include <string>
#include <vector>

#include "driver/json_values.hpp"

namespace engine {
class ClassRegistry;
class Component;
class GameObject;
}  // namespace engine

namespace makeover::driver {

// The names from the top of the scene down to the object, joined by "/".
std::string objectPath(const engine::GameObject& object);

// An engine component's type name, or a behaviour's registered class name (also for behaviours
// that code added without going through the registry).
std::string componentName(const engine::Component& component,
                          const engine::ClassRegistry& registry);
std::vector<std::string> componentNames(const engine::GameObject& object,
                                        const engine::ClassRegistry& registry);

Json objectRecord(const engine::GameObject& object, const engine::ClassRegistry& registry);

}  // namespace makeover::driver
