#include "driver/progress_watch.hpp"

#include <string_view>

#include "platform/runtime.hpp"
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

// The engine component of this class, or nullptr. The type name is looked at first: a failed
// dynamic_cast compares type names at every level of the class hierarchy, which made this
// watch most of a headless run's time.
template <class T>
const T* engineComponent(const engine::Component& c, std::string_view typeName) {
  return c.typeName() == typeName ? dynamic_cast<const T*>(&c) : nullptr;
}

// Hidden objects count only by their identity and their being hidden: what their components
// do shows once they are shown, and that is a change of its own.
std::uint64_t stateOf(engine::Runtime& rt) {
  Digest d;
  d.add(static_cast<std::uint64_t>(rt.sceneIndex()));
  for (const engine::GameObject* o : rt.objects(true)) {
    d.add(o->id());
    const bool shown = o->activeInHierarchy();
    d.add(shown);
    if (!shown) continue;
    for (const engine::Component* c : o->components()) {
      d.add(c->enabled());
      if (const auto* s = engineComponent<engine::SpriteRenderer>(*c, "SpriteRenderer")) {
        d.add(s->drawn);
        d.add(static_cast<std::uint64_t>(s->maskMode));
        d.add(s->image.get());
      } else if (const auto* b = engineComponent<engine::Button>(*c, "Button")) {
        d.add(b->interactable);
      } else if (const auto* i = engineComponent<engine::UiImage>(*c, "UiImage")) {
        d.add(i->picture.get());
      }
    }
  }
  return d.value();
}

}  // namespace

bool ProgressWatch::observe(engine::Runtime& runtime) {
  const std::uint64_t now = stateOf(runtime);
  const bool changed = seen_ && now != last_;
  last_ = now;
  seen_ = true;
  return changed;
}

}  // namespace makeover::driver
