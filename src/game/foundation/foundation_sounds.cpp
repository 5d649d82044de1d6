/*
 * Starts the eyes' glance from the scene's shared places, and binds the sounds and eyes to the
 * names that scene data uses.
 */
#include "foundation/foundation_sounds.hpp"

#include "flow/glance.hpp"
#include "foundation/foundation_places.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void FoundationSounds::glance() {
  // The qualified name is needed: a bare `glance` would find this member, which takes no
  // arguments.
  makeover::glance(*this, *eyes, foundation::kEyesRestPosition, foundation::kGlance);
}

void FoundationSounds::registerClass(engine::ClassRegistry& registry) {
  using S = FoundationSounds;
  registry.add<S>("foundationsounds")
      .field("creamsports", &S::creamDab)
      .field("blender", &S::blending)
      .field("bursh", &S::brushing)
      .field("foundationspotts", &S::creamSpots)
      .field("cool", &S::coolVoice)
      .field("great", &S::greatVoice)
      .field("ilikeit", &S::likeItVoice)
      .field("eyeballs", &S::eyes)
      .method("moveeyeballs", &S::glance);
}

}  // namespace makeover
