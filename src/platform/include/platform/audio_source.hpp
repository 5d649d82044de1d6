#pragma once
// Plays one sound. Its playing state is kept here, on the simulated clock, so that headless
// runs and tests see the same is-playing as a player hears; an audio output mirrors it.

#include "platform/assets.hpp"
#include "platform/component.hpp"

namespace engine {

class AudioSource : public EngineComponent<ComponentKind::AudioSource> {
 public:
  std::unique_ptr<Component> clone() const override;

  SoundRef sound;
  bool loop = false;
  float volume = 1.0f;

  void play();   // from the start
  void pause();  // keeps the position; play() starts again from the start
  // From play until paused or until a non-looping sound has ended.
  bool isPlaying() const { return playing_; }
  double position() const { return position_; }
  // What it is heard at: its own volume times its sound's group's (Runtime::groupVolume).
  float heardVolume() const;

  // Advances the sound by one frame unless the global audio pause holds, and tells the output
  // when the volume it is heard at has changed.
  void advance(double dt, bool globallyPaused);

 private:
  bool playing_ = false;
  double position_ = 0.0;
  float toldVolume_ = 0.0f;  // the volume the output last heard of
};

}  // namespace engine
