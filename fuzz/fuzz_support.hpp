#pragma once
// What the harnesses share: a headless runtime with the game's classes and scripted services,
// whose file reader hands out the fuzzer's input as the scene file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/class_registry.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/services/scripted_services.hpp"
#include "platform/settings.hpp"

namespace fuzzing {

// The game's classes, registered once for the whole run.
const engine::ClassRegistry& gameClasses();

struct FuzzedScene {
  engine::Log log;
  engine::Settings settings{log};
  engine::ScriptedServices services;
  std::unique_ptr<engine::Runtime> runtime;
  std::string text;  // the scene file

  FuzzedScene(const std::uint8_t* data, std::size_t size);
  // Loads the input as scene 1; false when it is refused.
  bool load();
};

}  // namespace fuzzing
