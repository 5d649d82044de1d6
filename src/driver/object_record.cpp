/*
 * Builds the JSON record of one scene object. objectRecord() fills the keys that are there for
 * every object, using objectPath() and componentNames(), and then addComponentState() adds a key
 * for each kind of component the object turns out to have. Nothing is cached: each call reads the
 * object as it stands.
 */
#include "driver/object_record.hpp"

#include <cmath>
#include <typeinfo>

#include "driver/screen_points.hpp"
#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/game_object.hpp"
#include "platform/particle_effect.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

namespace {

Json assetName(const auto& asset) {
  return asset ? Json(asset->name) : Json(nullptr);
}

Json ids(const std::vector<engine::GameObject*>& objects) {
  Json out = Json::array();
  for (const engine::GameObject* o : objects) out.push_back(o->id());
  return out;
}

// A key is added only when the object has that component, so a reader tells "no button" from
// "button switched off" by the missing key.
void addComponentState(const engine::GameObject& o, Json& record) {
  if (const auto* s = o.get<engine::SpriteRenderer>()) {
    record["sprite"] = {{"image", assetName(s->image)},
                        {"drawn", s->drawn},
                        {"mask", engine::nameOf(engine::kMaskModeNames, s->maskMode)},
                        {"color", toJson(s->color)}};
  }
  if (const auto* c = o.get<engine::Collider>()) {
    // Whatever is not a circle is reported as a box, so a new collider shape needs its own case
    // here.
    record["collider"] = {
        {"shape", dynamic_cast<const engine::CircleCollider*>(c) ? "circle" : "box"},
        {"enabled", c->enabled()},
        {"trigger", c->trigger}};
  }
  if (const auto* i = o.get<engine::UiImage>()) {
    record["image"] = {{"fill", shortestDouble(i->fill)},
                       {"color", toJson(i->color)},
                       {"picture", assetName(i->picture)}};
  }
  // The double braces matter: a list of name and value pairs becomes a JSON object, while a single
  // pair in single braces would become a two-element array.
  if (const auto* b = o.get<engine::Button>())
    record["button"] = {{"interactable", b->interactable}};
  if (const auto* a = o.get<engine::AudioSource>()) {
    record["audio"] = {{"clip", assetName(a->sound)}, {"playing", a->isPlaying()}};
  }
  if (const auto* p = o.get<engine::ParticleEffect>()) {
    record["particles"] = {{"playing", p->isPlaying()}};
  }
  if (const auto* t = o.get<engine::Text>()) record["text"] = t->text;
  if (const auto area = drawnArea(o.runtime(), o)) {
    // To a hundredth of a pixel, so that a size reads as it was laid out.
    auto pixels = [](float v) { return std::round(static_cast<double>(v) * 100) / 100; };
    // The corner with the smallest x and y, then width and height; 12.3456 is written as 12.35.
    record["screenRect"] = {pixels(area->min.x), pixels(area->min.y), pixels(area->width()),
                            pixels(area->height())};
  }
}

}  // namespace

// Climbs from the object and puts each parent's name in front, so a hand under an arm under a body
// gives "body/arm/hand".
std::string objectPath(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* p = object.parent(); p; p = p->parent()) {
    path.insert(0, p->name() + '/');
  }
  return path;
}

// Tries the sources in order: the type name for engine components, the class name the behaviour
// itself carries, the registry's name for its C++ type, and last the plain word "Behaviour".
std::string componentName(const engine::Component& component,
                          const engine::ClassRegistry& registry) {
  const auto* behaviour = dynamic_cast<const engine::Behaviour*>(&component);
  if (!behaviour) return std::string(component.typeName());
  if (!behaviour->className().empty()) return behaviour->className();
  // Dereferencing makes typeid give the object's actual derived class; the pointer's own type
  // would be the same for every behaviour.
  std::string registered = registry.nameOf(typeid(*behaviour));
  return registered.empty() ? "Behaviour" : registered;
}

std::vector<std::string> componentNames(const engine::GameObject& object,
                                        const engine::ClassRegistry& registry) {
  std::vector<std::string> names;
  for (const engine::Component* c : object.components())
    names.push_back(componentName(*c, registry));
  return names;
}

Json objectRecord(const engine::GameObject& o, const engine::ClassRegistry& registry) {
  // "active" is the object's own switch, while "visible" also needs its ancestors to be on. An
  // object switched on under a hidden parent reads active true, visible false.
  Json record = {{"id", o.id()},
                 {"name", o.name()},
                 {"tag", o.tag()},
                 {"path", objectPath(o)},
                 {"parent", o.parent() ? Json(o.parent()->id()) : Json(nullptr)},
                 {"children", ids(o.children())},
                 {"active", o.activeSelf()},
                 {"visible", o.activeInHierarchy()},
                 {"position", toJson(o.worldPosition())},
                 {"localPosition", toJson(o.localPosition())},
                 {"localScale", toJson(o.localScale())},
                 {"rotation", shortestDouble(o.worldRotation().z)},
                 {"components", componentNames(o, registry)}};
  addComponentState(o, record);
  return record;
}

}  // namespace makeover::driver
