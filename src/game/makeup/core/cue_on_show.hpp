#pragma once
// Calls a method of a behaviour on another object the first time its own object is shown: how
// a scene starts something as a part of it appears, such as the zoom onto the right eye when
// that eye's first makeup layer comes in.

#include <string>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class CueOnShow : public engine::Behaviour {
 public:
  engine::ObjectRef target;
  std::string component;  // the class of the behaviour on `target`
  std::string method;     // a method it registers, taking no argument

  void onSetup() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
