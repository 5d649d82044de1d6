/*
 * Walks the scene's objects and gathers the pictures and sounds their components refer to, each
 * file once. Collector keeps the sets of files already seen beside the growing result, and take()
 * moves that result out at the end, so it is called once, last.
 */
#include "platform/sdl/scene_assets.hpp"

#include <set>
#include <string>

#include "platform/audio_source.hpp"
#include "platform/class_registry.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine::sdl {

namespace {
class Collector {
 public:
  void add(const ImageRef& image) {
    // The null test comes first, as the file name is read through the reference. Where two
    // references name one file, the first met is kept.
    if (image && imageFiles_.insert(image->file).second) out_.images.push_back(image);
  }
  void add(const SoundRef& sound) {
    if (sound && soundFiles_.insert(sound->file).second) out_.sounds.push_back(sound);
  }
  void addFields(const Behaviour& behaviour) {
    if (!behaviour.classInfo()) return;
    for (const FieldInfo& field : behaviour.classInfo()->fields()) {
      // Fields of other types are passed over before get() is called, so their values are never
      // fetched.
      if (field.type != FieldType::Image && field.type != FieldType::Sound) continue;
      const FieldValue value = field.get(behaviour);
      if (const auto* image = std::get_if<ImageRef>(&value)) add(*image);
      if (const auto* sound = std::get_if<SoundRef>(&value)) add(*sound);
    }
  }
  SceneAssets take() { return std::move(out_); }

 private:
  std::set<std::string> imageFiles_, soundFiles_;
  SceneAssets out_;
};
}  // namespace

SceneAssets sceneAssets(const Runtime& runtime) {
  Collector collect;
  for (const GameObject* o : runtime.objects(true)) {
    for (const Component* c : o->components()) {
      if (const auto* s = componentAs<SpriteRenderer>(c)) collect.add(s->image);
      if (const auto* m = componentAs<SpriteMask>(c)) collect.add(m->image);
      if (const auto* i = componentAs<UiImage>(c)) collect.add(i->picture);
      if (const auto* p = componentAs<ParticleEffect>(c)) collect.add(p->image);
      if (const auto* a = componentAs<AudioSource>(c)) collect.add(a->sound);
      // Behaviours add what their fields hold at this moment; a picture set later is not in the
      // list.
      if (const auto* b = componentAs<Behaviour>(c)) collect.addFields(*b);
    }
  }
  return collect.take();
}

}  // namespace engine::sdl
