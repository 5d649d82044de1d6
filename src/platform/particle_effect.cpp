/*
 * Simulates particles step by step: live ones age, fall and move, expired ones are dropped, and
 * new ones are emitted while playing. Pausing stops only emission, so particles already out finish
 * their flight. Randomness comes from a seeded generator, so equal steps and settings repeat the
 * same pattern.
 */
#include "platform/particle_effect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_object.hpp"
#include "platform/input_limits.hpp"

namespace engine {

std::unique_ptr<Component> ParticleEffect::clone() const {
  return copySettings(
      *this, &ParticleEffect::image, &ParticleEffect::color, &ParticleEffect::ratePerSecond,
      &ParticleEffect::lifetime, &ParticleEffect::speed, &ParticleEffect::spreadDegrees,
      &ParticleEffect::directionDegrees, &ParticleEffect::gravity, &ParticleEffect::size);
}

float ParticleEffect::nextUnit() {
  seed_ = seed_ * 1664525u + 1013904223u;
  // The top 24 bits fit a float exactly, so the result never rounds up to 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::step(double dt) {
  const float t = static_cast<float>(dt);
  for (Particle& p : particles_) {
    p.age += t;
    p.velocity.y -= gravity * t;
    p.position = p.position + p.velocity * t;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!playing_) return;
  // However the rate is set, a frame emits within the limits; particles that would overflow
  // the effect are not owed later.
  const double rate =
      ratePerSecond > 0 ? std::min<double>(ratePerSecond, limits::kMaxParticleRate) : 0.0;
  // Fractions carry over: at 30 a second and steps of 0.02 s, 0.6 is owed after one step, and 1.2
  // after two emits one and leaves 0.2. The cap also keeps the count within the maximum, so the
  // subtraction cannot wrap.
  emitDebt_ = std::min(emitDebt_ + rate * dt,
                       static_cast<double>(limits::kMaxLiveParticles - particles_.size()));
  const Vec2 origin = gameObject().worldPosition().xy();
  constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
  while (emitDebt_ >= 1.0) {
    emitDebt_ -= 1.0;
    const float angle = (directionDegrees + (nextUnit() - 0.5f) * spreadDegrees) * kDegToRad;
    const float v = speed * (0.5f + nextUnit());
    particles_.push_back({origin, {std::cos(angle) * v, std::sin(angle) * v}, 0});
  }
}

}  // namespace engine
