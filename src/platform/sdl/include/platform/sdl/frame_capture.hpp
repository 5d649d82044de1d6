#pragma once
#include "platform/sdl/backend_only.hpp"
// A frame drawn into an offscreen texture and read back: as pixels for tests and tools, or
// written as a PNG file. A file is replaced whole: it is written beside its place and renamed.

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/pixels.hpp"
#include "platform/sdl/window.hpp"

namespace engine {
class Runtime;
}

namespace engine::sdl {

class FrameRenderer;

// The largest side a capture may have.
constexpr int kLargestCapture = 8192;

// Draws the runtime's frame at this size and reads it back; nothing, with the reason in
// `error`, when the size is out of range or the renderer fails.
std::optional<Pixels> captureFrame(SDL_Renderer* renderer, FrameRenderer& frames, Runtime& runtime,
                                   PixelSize size, std::string& error);

bool writePng(const Pixels& pixels, const std::filesystem::path& file, std::string& error);

// Draws the frame and writes it as a PNG file. A frame that lacks a picture is not written:
// the error names the files.
bool writeFrame(SDL_Renderer* renderer, FrameRenderer& frames, Runtime& runtime, PixelSize size,
                const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
