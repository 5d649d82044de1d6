#pragma once
// A headless runtime with scripted services, for tests that play frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/services/scripted_services.hpp"
#include "platform/settings.hpp"

namespace testing_support {

struct Engine {
  engine::Log log;
  engine::Settings settings{log};
  engine::ScriptedServices services;
  engine::ClassRegistry registry;
  std::unique_ptr<engine::Runtime> runtime;

  Engine() { log.setEcho(false); }

  // Makes the runtime once the classes are registered.
  engine::Runtime& start() {
    runtime = std::make_unique<engine::Runtime>(registry, services.view(), settings, log);
    runtime->setFramePump([this] { services.pump(); });
    return *runtime;
  }

  // Builds a scene by code and loads it at once.
  engine::Runtime& load(std::function<void(engine::Runtime&)> build, int index = 0) {
    if (!runtime) start();
    runtime->registerScene(index, std::move(build));
    std::string error;
    EXPECT_TRUE(runtime->loadSceneNow(index, &error)) << error;
    return *runtime;
  }
};

// An object under `parent` (at the top level without one), active or not.
inline engine::GameObject& make(engine::Runtime& r, const std::string& name,
                                engine::GameObject* parent, bool active = true) {
  engine::GameObject& o = r.createObject(name, parent);
  o.setActive(active);
  return o;
}

}  // namespace testing_support
