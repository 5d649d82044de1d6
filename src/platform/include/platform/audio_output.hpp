#pragma once
// Where audio sources are heard. The headless runtime uses the silent output; the backend
// supplies one that plays through the sound device.

namespace engine {

class AudioSource;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void play(const AudioSource& source) = 0;  // from the start
  virtual void pause(const AudioSource& source) = 0;
  virtual void stop(const AudioSource& source) = 0;  // the source is going away
  virtual void setGlobalPause(bool paused) = 0;
  // A playing source is now heard at this volume (0..1).
  virtual void setVolume(const AudioSource& source, float volume) = 0;
};

class SilentAudioOutput final : public AudioOutput {
 public:
  void play(const AudioSource&) override {}
  void pause(const AudioSource&) override {}
  void stop(const AudioSource&) override {}
  void setGlobalPause(bool) override {}
  void setVolume(const AudioSource&, float) override {}
};

}  // namespace engine
