#include "driver/progress_watch.hpp"

#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

namespace {

// FNV-1a over the words of the state.
class Digest {
 public:
  void add(std::uint64_t word) {
    for (int i = 0; i < 8; ++i) {
      value_ = (value_ ^ ((word >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
    }
  }
  void add(const void* pointer) { add(reinterpret_cast<std::uintptr_t>(pointer)); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::uint64_t stateOf(engine::Runtime& rt) {
  Digest d;
  d.add(static_cast<std::uint64_t>(rt.sceneIndex()));
  for (const engine::GameObject* o : rt.objects(true)) {
    d.add(o->id());
    d.add(o->activeInHierarchy());
    for (const engine::Component* c : o->components()) {
      d.add(c->enabled());
      if (const auto* s = dynamic_cast<const engine::SpriteRenderer*>(c)) {
        d.add(s->drawn);
        d.add(static_cast<std::uint64_t>(s->maskMode));
        d.add(s->image.get());
      } else if (const auto* b = dynamic_cast<const engine::Button*>(c)) {
        d.add(b->interactable);
      } else if (const auto* i = dynamic_cast<const engine::UiImage*>(c)) {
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
