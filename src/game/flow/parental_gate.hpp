#pragma once
// The door before anything a parent decides. Asked, it covers the whole view and asks for three
// digits written as words ("seven, two, nine", new ones each time) on a keypad of the nine
// digits in shuffled order. The right three in order let the asker go on; a wrong key, a press
// beside the keys or the close button shut it with nothing done. It never speaks, so a child who
// cannot read the words has no way through but chance: one in 729 for three taps on the keys.
//
// From code: ParentalGate::inScene(runtime())->ask(whileAlive("gate", [this] { ... })).
// From a scene: a button's listener `ParentalGate.open` with the object to show once through.

#include <array>
#include <functional>

#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace engine {
class ClassRegistry;
class Runtime;
}  // namespace engine

namespace makeover {

class ParentalGate : public engine::Behaviour {
 public:
  static constexpr int kDigits = 3;
  static constexpr int kKeys = 9;

  // Set in the scene.
  engine::ObjectRef screen;                // the cover shown while the gate asks
  engine::Ref<engine::Text> question;      // the digits, in words
  engine::ObjectRef keypad;                // child k is key k; its child 0 the key's label
  engine::ObjectRef entered;               // child i shows once i + 1 digits are in
  engine::Ref<engine::AudioSource> click;  // each key's click (optional)

  // The scene's gate, or nullptr when the scene has none.
  static ParentalGate* inScene(const engine::Runtime& runtime);

  // Shows the gate with new digits; `then` runs once the right digits are in, and never when
  // the gate shuts otherwise. Asking again while it asks starts over with the new `then`.
  void ask(std::function<void()> then);
  bool asking() const;

  // Bound in the scene.
  void open(const engine::ObjectRef& target);  // asks, then shows `target`
  void press(int key);                         // key 0 to 8 of the keypad
  void close();                                // shuts with nothing done

  // The digits asked for now, for tools that read the screen the way a parent does.
  const std::array<int, kDigits>& answer() const { return answer_; }

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void drawDigits();
  void shuffleKeys();
  void showEntered();

  std::function<void()> then_;
  std::array<int, kDigits> answer_{};
  std::array<int, kKeys> keyDigits_{1, 2, 3, 4, 5, 6, 7, 8, 9};
  int enteredCount_ = 0;
};

}  // namespace makeover
