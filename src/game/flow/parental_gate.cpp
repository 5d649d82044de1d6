/*
 * Guards an action behind three digits spelt as words. ask draws new digits and a new key order,
 * keeps the caller's function in then_ and shows the screen. press checks one key at a time
 * against answer_, and the third match hides the screen and runs the function; a wrong key or
 * close drops it. enteredCount_ is both the index of the next digit to match and the number of
 * marks shown.
 */
#include "flow/parental_gate.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "flow/grownup_words.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "platform/services/random.hpp"

namespace makeover {

namespace {

engine::Random& randomOf(engine::Runtime& runtime) {
  engine::Random* random = runtime.services().random;
  // Without it the digits could be guessed; the gate stays shut.
  if (!random) throw std::runtime_error("the parental gate needs the random service");
  return *random;
}

}  // namespace

ParentalGate* ParentalGate::inScene(const engine::Runtime& runtime) {
  return runtime.findBehaviour<ParentalGate>();
}

// Both draws come first, as they throw without the random service; a gate that was shut then stays
// shut.
void ParentalGate::ask(std::function<void()> then) {
  drawDigits();
  shuffleKeys();
  then_ = std::move(then);
  enteredCount_ = 0;
  showEntered();
  screen->setActive(true);
}

bool ParentalGate::asking() const {
  const engine::GameObject* s = screen.get();
  return s && s->activeInHierarchy();
}

void ParentalGate::open(const engine::ObjectRef& target) {
  // The reference is resolved only when the digits are in, so a target gone by then is skipped.
  ask([target] {
    if (engine::GameObject* t = target.get()) t->setActive(true);
  });
}

void ParentalGate::press(int key) {
  if (!asking() || key < 0 || key >= kKeys) return;
  if (engine::AudioSource* c = click.get()) c->play();
  // With answer_ at 7, 2, 9 and keyDigits_[4] at 7, key 4 is right as the first press and wrong as
  // the second.
  if (keyDigits_[static_cast<std::size_t>(key)] !=
      answer_[static_cast<std::size_t>(enteredCount_)]) {
    close();
    return;
  }
  ++enteredCount_;
  showEntered();
  if (enteredCount_ < kDigits) return;
  // Moved out before close(), which clears then_; run last, so the function finds the gate shut
  // and may ask again.
  std::function<void()> then = std::move(then_);
  close();
  if (then) then();
}

void ParentalGate::close() {
  then_ = nullptr;
  enteredCount_ = 0;
  if (engine::GameObject* s = screen.get()) s->setActive(false);
}

void ParentalGate::drawDigits() {
  engine::Random& random = randomOf(runtime());
  const std::array<int, kDigits> previous = answer_;
  do {
    // Three different digits, so that each key is pressed once.
    for (int i = 0; i < kDigits; ++i) {
      int d = 0;
      // The search covers only the digits of this draw, those before i; the later slots still hold
      // the old answer.
      do {
        d = random.range(1, 10);
      } while (std::find(answer_.begin(), answer_.begin() + i, d) != answer_.begin() + i);
      answer_[static_cast<std::size_t>(i)] = d;
    }
  } while (answer_ == previous);
  const GrownupWords& words = GrownupWords::instance(runtime());
  std::string spelt;
  for (int d : answer_) {
    if (!spelt.empty()) spelt += ", ";
    spelt += words.digit(d);
  }
  question->text = spelt;
}

void ParentalGate::shuffleKeys() {
  engine::Random& random = randomOf(runtime());
  // Each key from 8 down to 1 swaps with one at or below it, so the keys keep one of each digit
  // whatever order the last ask left.
  for (int i = kKeys - 1; i > 0; --i) {
    std::swap(keyDigits_[static_cast<std::size_t>(i)],
              keyDigits_[static_cast<std::size_t>(random.range(0, i + 1))]);
  }
  for (int k = 0; k < kKeys; ++k) {
    engine::GameObject* key = keypad->child(static_cast<std::size_t>(k));
    engine::GameObject* label = key ? key->child(0) : nullptr;
    if (!label) throw engine::MissingReference("the gate's keypad lacks key " + std::to_string(k));
    label->require<engine::Text>("text to show its digit").text =
        std::to_string(keyDigits_[static_cast<std::size_t>(k)]);
  }
}

void ParentalGate::showEntered() {
  for (int i = 0; i < kDigits; ++i) {
    if (engine::GameObject* mark = entered->child(static_cast<std::size_t>(i)))
      mark->setActive(i < enteredCount_);
  }
}

void ParentalGate::registerClass(engine::ClassRegistry& registry) {
  using G = ParentalGate;
  registry.add<G>("ParentalGate")
      .field("screen", &G::screen)
      .field("question", &G::question)
      .field("keypad", &G::keypad)
      .field("entered", &G::entered)
      .field("click", &G::click)
      .method("open", &G::open)
      .method("press", &G::press)
      .method("close", &G::close);
}

}  // namespace makeover
