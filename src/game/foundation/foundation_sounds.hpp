#pragma once
// The foundation scene's sounds and the model's eyes: the effects the tools make, the voice
// lines that praise a finished step, the parent of the cream spots, and the glance the eyes
// make whenever a step completes.

#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class FoundationSounds : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> creamDab;  // a cream spot dabbed from the bottle
  engine::Ref<engine::AudioSource> blending;
  engine::Ref<engine::AudioSource> brushing;
  engine::ObjectRef creamSpots;  // the parent of the cream spots
  engine::Ref<engine::AudioSource> coolVoice;
  engine::Ref<engine::AudioSource> greatVoice;
  engine::Ref<engine::AudioSource> likeItVoice;
  engine::ObjectRef eyes;

  // The eyes look left, then right, then back to rest, a second each.
  void glance();

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
