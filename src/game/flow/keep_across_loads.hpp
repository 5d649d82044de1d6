#pragma once
// Keeps its object (with the whole tree it belongs to) through every later scene load. It does
// not look for an existing copy: placed in the launch scene, which loads only once, its object
// exists once per run.

#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class KeepAcrossLoads : public engine::Behaviour {
 public:
  void onSetup() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
