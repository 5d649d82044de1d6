/*
 * Tracks playback time beside the audio output, which is told of starts, pauses and volume
 * changes. Each play() starts from zero; advance() adds the frame time.
 */
#include "platform/audio_source.hpp"

#include <algorithm>

#include "platform/runtime.hpp"

namespace engine {

std::unique_ptr<Component> AudioSource::clone() const {
  return copySettings(*this, &AudioSource::sound, &AudioSource::loop, &AudioSource::volume);
}

float AudioSource::heardVolume() const {
  const float group = sound ? runtime().groupVolume(sound->group) : 1.0f;
  return std::clamp(volume, 0.0f, 1.0f) * group;
}

void AudioSource::play() {
  position_ = 0;
  playing_ = sound != nullptr;
  if (!playing_) return;
  toldVolume_ = heardVolume();
  runtime().audioOutput().play(*this);
}

void AudioSource::pause() {
  if (!playing_) return;
  playing_ = false;
  runtime().audioOutput().pause(*this);
}

void AudioSource::advance(double dt, bool globallyPaused) {
  if (!playing_ || !sound) return;
  // Checked before the global pause returns, so a volume changed during the pause still reaches
  // the output.
  if (const float heard = heardVolume(); heard != toldVolume_) {
    toldVolume_ = heard;
    runtime().audioOutput().setVolume(*this, heard);
  }
  if (globallyPaused) return;
  position_ += dt;
  if (position_ < sound->lengthSeconds) return;
  // Subtracting keeps the overshoot: a 2 s loop at 2.3 s goes on from 0.3 s. A zero length would
  // never leave the loop.
  if (loop && sound->lengthSeconds > 0) {
    while (position_ >= sound->lengthSeconds) position_ -= sound->lengthSeconds;
  } else {
    playing_ = false;
    position_ = sound->lengthSeconds;
  }
}

}  // namespace engine
