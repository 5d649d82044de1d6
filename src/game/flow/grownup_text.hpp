#pragma once
// A text a parent reads: its object's text shows the words under `key` (grownup_words.hpp) in
// the current language, and follows when the language changes.

#include <cstdint>
#include <string>

#include "platform/behaviour.hpp"
#include "platform/ref.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class GrownupWords;

class GrownupText : public engine::Behaviour {
 public:
  std::string key;  // set in the scene

  void onEnabled() override;
  void onUpdate() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void show();

  std::uint64_t shownVersion_ = 0;
  engine::Ref<GrownupWords> words_;  // found once
};

}  // namespace makeover
