#pragma once
// A headless runtime with scripted services, for tests that play frames.

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace testing_support
