#include "driver/progress_watch.hpp"

#include "driver/scene_view.hpp"
#include "platform/game_object.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

namespace {

// A running hash of the words of the state: each word is mixed in with one multiply and
// shift, which keeps a changed word from cancelling out.
class Digest {
 public:
  void add(std::uint64_t word) {
    value_ = (value_ ^ word) * 0x9e3779b97f4a7c15ULL;
    value_ ^= value_ >> 29;
  }
  void add(const void* pointer) { add(reinterpret_cast<std::uintptr_t>(pointer)); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// Which objects there are and how they and their components are switched. Hidden objects
// count only by their identity and their being hidden: what their components do shows once
// they are shown, and that is a change of its own.
std::uint64_t layoutOf(const SceneView& view) {
  Digest d;
  d.add(static_cast<std::uint64_t>(view.sceneIndex()));
  for (const ViewedObject& v : view.objects()) {
    d.add(v.object->id());
    d.add(v.shown);
    if (!v.shown) continue;
    v.object->forEach<engine::Component>([&](const engine::Component& c) { d.add(c.enabled()); });
  }
  return d.value();
}

// How the shown sprites, buttons and interface images are drawn and pressed.
std::uint64_t drawnStateOf(const SceneView& view) {
  Digest d;
  for (const engine::Component* c : view.drawnState()) {
    if (const auto* s = engine::componentAs<engine::SpriteRenderer>(c)) {
      d.add(s->drawn);
      d.add(static_cast<std::uint64_t>(s->maskMode));
      d.add(s->image.get());
    } else if (const auto* b = engine::componentAs<engine::Button>(c)) {
      d.add(b->interactable);
    } else if (const auto* i = engine::componentAs<engine::UiImage>(c)) {
      d.add(i->picture.get());
    }
  }
  return d.value();
}

}  // namespace

bool ProgressWatch::observe(const SceneView& view) {
  // The layout's digest is taken again only when the view was gathered again.
  const std::uint64_t layout = seen_ && view.generation() == generation_ ? layout_ : layoutOf(view);
  const std::uint64_t drawn = drawnStateOf(view);
  const bool changed = seen_ && (layout != layout_ || drawn != drawn_);
  generation_ = view.generation();
  layout_ = layout;
  drawn_ = drawn;
  seen_ = true;
  return changed;
}

}  // namespace makeover::driver
