#pragma once
#include "platform/sdl/backend_only.hpp"
// The scene's pictures as textures: each PNG read once through SDL's file abstraction and
// SDL2_image, and shared by every object that shows it. A file that cannot be loaded is logged
// once, with its name and the reason, and draws as nothing.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/log.hpp"

namespace engine::sdl {

class ImageCache {
 public:
  ImageCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // Image files are relative to this folder; changing it lets go of every texture.
  void setContentDirectory(const std::filesystem::path& directory);

  // The image's texture, loaded on first use; nullptr when its file cannot be loaded.
  SDL_Texture* texture(const Image& image);
  // Loads these now and lets go of the textures of every other file.
  void keepOnly(const std::vector<ImageRef>& images);

  // Why a file could not be loaded, or nothing when it could (or was never asked for).
  const std::string* failure(const std::string& file) const;
  std::size_t loadedCount() const { return textures_.size(); }
  // Counts the times textures were let go of, so that whatever names them can tell.
  std::uint64_t releases() const { return releases_; }

 private:
  void clear();

  SDL_Renderer* renderer_;
  Log& log_;
  std::filesystem::path contentDirectory_;
  std::map<std::string, SDL_Texture*> textures_;  // by file
  std::map<std::string, std::string> failures_;   // by file: the message logged
  std::uint64_t releases_ = 0;
};

}  // namespace engine::sdl
