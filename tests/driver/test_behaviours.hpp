#pragma once
// Small behaviour classes for the driver's fixture scenes, standing in for the game's: a drag,
// a tool tip that counts touches of dots of one name, a scene controller with buttons and a
// done button, a lens that is dropped on a socket, a class with a field of every type, and a
// probe that calls every service once.

#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/class_registry.hpp"
#include "platform/game_object.hpp"
#include "platform/pointer.hpp"

namespace driver_tests {

// Keeps the distance to the finger at which it was grabbed.
class TestDrag : public engine::Behaviour {
 public:
  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;

 private:
  engine::Vec3 offset_;
};

// On a tool's tip: each touch of a dot named `dotName` switches the dot off and counts; at
// `needed` touches the dots go, the tool loses its drag and slides out, and the next tool and
// dots come in, or `reveal` is shown.
class TipCounter : public engine::Behaviour {
 public:
  std::string dotName;
  int needed = 1;
  engine::ObjectRef dots;
  engine::ObjectRef nextTool;
  engine::ObjectRef nextDots;
  engine::ObjectRef reveal;
  int num = 0;

  void onContact(engine::Collider& other) override;
};

class TestController : public engine::Behaviour {
 public:
  engine::ObjectRef nextButton;
  engine::ObjectRef lens;
  engine::ObjectRef socket;
  engine::ObjectRef doneButton;
  bool backPressed = false;

  void onNext();
  void onBack();
};

// Dropped on an object named "socket": the socket takes it and `reveal` is shown.
class LensDrop : public engine::Behaviour {
 public:
  engine::ObjectRef reveal;
  void onContact(engine::Collider& other) override;
};

struct Sampler : engine::Behaviour {
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string label;
  engine::Vec3 offset;
  engine::Color tint;
  engine::ObjectRef target;
  engine::ObjectRef nothing;
  engine::Ref<engine::AudioSource> music;
  engine::ImageRef picture;
  engine::SoundRef clip;
  std::vector<std::string> words;
  int secret = 42;
};

// Calls each service once when the scene starts; logs the rewarded advert's outcome and every
// app-state notice with the wall clock's time.
class ServiceProbe : public engine::Behaviour {
 public:
  void onSetup() override;
};

void registerTestClasses(engine::ClassRegistry& registry);

}  // namespace driver_tests
