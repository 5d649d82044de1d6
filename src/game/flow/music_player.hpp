#pragma once
// The game's music: one looping source that lives across scene loads and plays the loop the
// newest active cue asks for, so a loop two scenes share runs on through the load. A new loop
// comes in after the old one fades out. The music ducks under the voices while one is heard,
// stops while the parents' music volume is off (its group's volume makes it low or high), and
// like every sound is held by the global audio pause, which leaves the volume as it is.

#include <vector>

#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/ref.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class MusicCue;

class MusicPlayer : public engine::Behaviour {
 public:
  static constexpr float kVolume = 0.45f;       // of the source, under the effects and voices
  static constexpr float kDuckedShare = 0.3f;   // of that while a voice is heard
  static constexpr double kDuckSeconds = 0.15;  // from full to ducked
  static constexpr double kRiseSeconds = 0.8;   // from ducked to full, and for a fade-in
  static constexpr double kFadeSeconds = 0.4;   // out, before a new loop or the switch's stop

  // The runtime's player, made (and kept across loads) the first time it is asked for.
  static MusicPlayer& instance(engine::Runtime& runtime);
  static MusicPlayer* find(const engine::Runtime& runtime);

  void cue(MusicCue& cue);
  void drop(const MusicCue& cue);

  // Its source: the loop it plays or fades out, no sound while it plays none.
  const engine::AudioSource& source() const { return *source_; }

  void onUpdate() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  engine::SoundRef wanted() const;
  static void ease(float& value, float target, double seconds);

  engine::AudioSource* source_ = nullptr;
  std::vector<engine::Ref<MusicCue>> cues_;  // the newest last
  float fade_ = 0;                           // 0..1: the fade in and out of the loop
  float duck_ = 1;                           // kDuckedShare..1
};

}  // namespace makeover
