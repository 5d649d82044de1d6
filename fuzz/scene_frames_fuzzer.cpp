// A scene that loads, played for a few frames with a press, a drag and a release across it.

#include "fuzz_support.hpp"
#include "platform/pointer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzedScene scene(data, size);
  if (!scene.load()) return 0;
  engine::Runtime& rt = *scene.runtime;
  const engine::Vec2 centre{rt.screen().width / 2.0f, rt.screen().height / 2.0f};
  rt.pushPointer({engine::PointerPhase::Down, centre});
  rt.step();
  for (int i = 1; i <= 4; ++i) {
    rt.pushPointer({engine::PointerPhase::Move, {centre.x + 40.0f * i, centre.y - 60.0f * i}});
    rt.step();
  }
  rt.pushPointer({engine::PointerPhase::Up, centre});
  rt.advanceFrames(3);
  return 0;
}
