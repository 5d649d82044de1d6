#pragma once
// A simple particle effect: while playing it emits particles that fly out, fall and fade.
// The motion is simulated on the fixed step; the backend draws the particles. Emission keeps
// within limits::kMaxParticleRate and limits::kMaxLiveParticles, whatever the rate is set to.

#include <cstdint>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/math.hpp"

namespace engine {

struct Particle {
  Vec2 position;  // world units
  Vec2 velocity;
  float age = 0;
};

class ParticleEffect : public EngineComponent<ComponentKind::ParticleEffect> {
 public:
  std::unique_ptr<Component> clone() const override;

  ImageRef image;
  Color color;
  float ratePerSecond = 30;
  float lifetime = 1.0f;
  float speed = 1.0f;
  float spreadDegrees = 360;
  float directionDegrees = 90;  // 0 is +x, 90 is up
  float gravity = 0;
  float size = 0.1f;  // world units

  void play() { playing_ = true; }
  void pause() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }

  void step(double dt);

 private:
  float nextUnit();  // deterministic pseudo-random number in [0, 1)
  bool playing_ = false;
  double emitDebt_ = 0;
  std::uint32_t seed_ = 12345;
  std::vector<Particle> particles_;
};

}  // namespace engine
