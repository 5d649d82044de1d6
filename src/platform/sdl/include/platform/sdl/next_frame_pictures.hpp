#pragma once
#include "platform/sdl/backend_only.hpp"
// Starts decoding the pictures a runtime's next frame shows, on worker threads, before there is
// a renderer: asked for as the frame renderer will ask for them on a target of the given size
// (at the size they show at now; the larger copies a zoom needs come after), all at once. A window
// that knows its scene before it opens starts these first, so that the decoding runs while SDL and
// the GPU start; its frame renderer then takes the loader over.

#include "platform/camera.hpp"
#include "platform/sdl/image_cache.hpp"

namespace engine {
class Runtime;
}

namespace engine::sdl {

void decodeNextFrame(const Runtime& runtime, const Screen& screen, PictureLoader& loader);

}  // namespace engine::sdl
