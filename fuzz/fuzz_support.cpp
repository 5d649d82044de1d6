/*
 * Wires a headless runtime to the fuzzer's input: the constructor copies the bytes and installs
 * the reader, and load then starts the scene.
 */
#include "fuzz_support.hpp"

#include "game_classes.hpp"

namespace fuzzing {

const engine::ClassRegistry& gameClasses() {
  static const engine::ClassRegistry registry = [] {
    engine::ClassRegistry r;
    makeover::registerGameClasses(r);
    return r;
  }();
  return registry;
}

FuzzedScene::FuzzedScene(const std::uint8_t* data, std::size_t size)
    : text(reinterpret_cast<const char*>(data), size) {
  log.setEcho(false);
  runtime = std::make_unique<engine::Runtime>(gameClasses(), services.view(), settings, log);
  runtime->setFramePump([this] { services.pump(); });
  // This reader and the pump hold this object's address, so it must stay where it was built.
  runtime->setFileReader([this](const std::filesystem::path&,
                                std::string&) -> std::optional<std::string> { return text; });
}

bool FuzzedScene::load() {
  std::string error;
  return runtime->loadSceneNow(1, &error);
}

}  // namespace fuzzing
