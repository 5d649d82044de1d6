#pragma once
#include "platform/sdl/backend_only.hpp"
// Every picture and sound the objects of the running scene may show or play, active or not:
// those of their components and those held in their behaviours' fields (a picture to swap in
// later, say). The backend loads them when a scene starts, so play does not stall on a file.

#include <vector>

#include "platform/assets.hpp"

namespace engine {
class Runtime;
}

namespace engine::sdl {

struct SceneAssets {
  std::vector<ImageRef> images;  // each file once
  std::vector<SoundRef> sounds;
};

SceneAssets sceneAssets(const Runtime& runtime);

}  // namespace engine::sdl
