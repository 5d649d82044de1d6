#pragma once
// A tween or short sequence described in the scene file (move, scale, rotate, fade, wait) that
// code plays or pauses. It can loop or yoyo, play when its object is enabled, and call a
// named method of a behaviour when it completes. It advances only while its object is active.

#include <cstdint>
#include <vector>

#include "platform/component.hpp"
#include "platform/ease.hpp"
#include "platform/math.hpp"
#include "platform/ui.hpp"

namespace engine {

struct AuthoredStep {
  enum class Kind { Move, Scale, Rotate, Fade, Wait };
  Kind kind = Kind::Wait;
  Vec3 to{};        // position, scale or rotation
  float alpha = 1;  // fade
  double duration = 0;
  Ease ease = Ease::OutQuad;
};

enum class LoopMode { Once, Restart, Yoyo };

class AuthoredTween : public EngineComponent<ComponentKind::AuthoredTween> {
 public:
  std::unique_ptr<Component> clone() const override;
  void pointIntoCopy(const CopyOf& copyOf) override { onComplete.pointIntoCopy(copyOf); }

  std::vector<AuthoredStep> steps;
  LoopMode loop = LoopMode::Once;
  int cycles = -1;  // with a loop mode: how many cycles in all; -1 forever
  bool playOnEnable = false;
  ClickListener onComplete;  // method to call when the last cycle ends; empty method: none

  // Starts from the beginning when never played or finished; resumes when paused.
  void play();
  void pause();
  bool isPlaying() const { return playing_; }
  bool finished() const { return finished_; }

  void step(double dt);

 protected:
  void activated() override;

 private:
  struct Base {
    Vec3 position, scale, rotation;
    float alpha;
  };
  double cycleLength() const;
  void apply(double cycleTime);
  float currentAlpha() const;
  void setAlpha(float alpha);

  bool playing_ = false;
  bool finished_ = false;
  bool captured_ = false;
  Base base_{};
  static constexpr int kMaxCyclesPerStep = 1000;

  double time_ = 0;  // since the start of the current cycle
  std::int64_t cycle_ = 0;
};

}  // namespace engine
