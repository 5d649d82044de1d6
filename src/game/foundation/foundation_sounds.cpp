#include "foundation/foundation_sounds.hpp"

#include "foundation/foundation_places.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {
constexpr engine::Vec3 kLookLeft{-0.12f, foundation::kEyesRestPosition.y, 0};
constexpr engine::Vec3 kLookRight{0.09f, foundation::kEyesRestPosition.y, 0};
constexpr double kGlanceMoveSeconds = 1.0;
}  // namespace

void FoundationSounds::glance() {
  engine::Tweens& tweens = runtime().tweens();
  tweens.moveLocal(*eyes, kLookLeft, kGlanceMoveSeconds).onComplete(this, [this] {
    runtime().tweens().moveLocal(*eyes, kLookRight, kGlanceMoveSeconds).onComplete(this, [this] {
      runtime().tweens().moveLocal(*eyes, foundation::kEyesRestPosition, kGlanceMoveSeconds);
    });
  });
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
