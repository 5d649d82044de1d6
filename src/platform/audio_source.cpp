/*
 * Keeps one sound's playing state and position: play and pause pass changes to the audio output,
 * while advance moves the position.
 */
#include "platform/audio_source.hpp"

#include "platform/runtime.hpp"

namespace engine {

std::unique_ptr<Component> AudioSource::clone() const {
  return copySettings(*this, &AudioSource::sound, &AudioSource::loop, &AudioSource::volume);
}

void AudioSource::play() {
  position_ = 0;
  playing_ = sound != nullptr;
  if (playing_) runtime().audioOutput().play(*this);
}

void AudioSource::pause() {
  if (!playing_) return;
  playing_ = false;
  runtime().audioOutput().pause(*this);
}

void AudioSource::advance(double dt, bool globallyPaused) {
  if (!playing_ || globallyPaused || !sound) return;
  position_ += dt;
  if (position_ < sound->lengthSeconds) return;
  // Overshoot is kept: 2.5 s into a 1 s loop becomes 0.5. A zero length ends instead, since
  // subtracting it would never finish.
  if (loop && sound->lengthSeconds > 0) {
    while (position_ >= sound->lengthSeconds) position_ -= sound->lengthSeconds;
  } else {
    playing_ = false;
    position_ = sound->lengthSeconds;
  }
}

}  // namespace engine
