// The driver's request parser on any bytes, one request a line, over a headless game of the
// launch scene: every line is answered with one JSON object that says "ok", and none is an
// internal error.

#include <cstdlib>
#include <sstream>
#include <string>

#include "driver/driver.hpp"
#include "driver/headless_game.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  makeover::driver::GameSetup setup;
  setup.sceneDirectory = MAKEOVER_FUZZ_SCENES;
  setup.contentDirectory = MAKEOVER_FUZZ_SCENES;
  setup.echoLog = false;
  makeover::driver::HeadlessGame game(fuzzing::gameClasses(), setup);
  makeover::driver::Driver driver(game, {});
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  makeover::driver::serve(driver, in, out);
  std::istringstream answers(out.str());
  for (std::string line; std::getline(answers, line);) {
    const auto answer = nlohmann::json::parse(line, nullptr, false);
    if (!answer.is_object() || !answer.contains("ok")) std::abort();
    if (answer.value("error", "").starts_with("internal error")) std::abort();
  }
  return 0;
}
