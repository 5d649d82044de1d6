/*
 * Brings the engine up in a fixed order: classes, engine start, content directories, then the
 * game's own start, so that later loads find the built scenes.
 */
#include "content/content_run.hpp"

#include "flow/player_switches.hpp"
#include "game_classes.hpp"

namespace testing_support {

ContentRun::ContentRun() {
  makeover::registerGameClasses(engine.registry);
  engine.start();
  rt().setSceneDirectory(std::string(MAKEOVER_TEST_BUILT_CONTENT) + "/scenes");
  rt().setContentDirectory(MAKEOVER_TEST_BUILT_CONTENT);
  makeover::startAsStored(rt());
}

void ContentRun::load(int index) {
  std::string error;
  // A failure here returns from load only; the calling test runs on.
  ASSERT_TRUE(rt().loadSceneNow(index, &error)) << error;
}

std::vector<std::string> ContentRun::errors() const {
  std::vector<std::string> out;
  for (const std::string& line : engine.log.lines()) {
    // Matches lower-case "error" anywhere in a line.
    if (line.find("error") != std::string::npos) out.push_back(line);
  }
  return out;
}

}  // namespace testing_support
