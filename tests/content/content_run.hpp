#pragma once
// A headless run of the game over the content the build made: every class of the game
// registered, the built scenes and assets, scripted services.

#include <string>
#include <vector>

#include "support/engine_fixture.hpp"

namespace testing_support {

class ContentRun {
 public:
  ContentRun();

  engine::Runtime& rt() { return *engine.runtime; }
  // Loads a built scene at once; a refused scene fails the test.
  void load(int index);
  // The log's error lines so far.
  std::vector<std::string> errors() const;

  Engine engine;
};

}  // namespace testing_support
