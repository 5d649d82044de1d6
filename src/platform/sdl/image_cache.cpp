#include "platform/sdl/image_cache.hpp"

#include <SDL_image.h>

#include <set>

#include "platform/sdl/premultiplied_texture.hpp"

namespace engine::sdl {

ImageCache::~ImageCache() {
  clear();
}

void ImageCache::clear() {
  for (auto& [file, texture] : textures_) SDL_DestroyTexture(texture);
  if (!textures_.empty()) ++releases_;
  textures_.clear();
  failures_.clear();
}

void ImageCache::setContentDirectory(const std::filesystem::path& directory) {
  if (directory == contentDirectory_) return;
  clear();
  contentDirectory_ = directory;
}

SDL_Texture* ImageCache::texture(const Image& image) {
  if (auto it = textures_.find(image.file); it != textures_.end()) return it->second;
  if (failures_.contains(image.file)) return nullptr;
  const std::filesystem::path path = contentDirectory_ / image.file;
  std::string reason;
  SDL_Texture* texture = nullptr;
  if (SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb"); !file) {
    reason = std::string("cannot be read: ") + SDL_GetError();
  } else if (SDL_Surface* surface = IMG_LoadTyped_RW(file, 1, "PNG"); !surface) {
    reason = std::string("is not a PNG image SDL2_image can read: ") + IMG_GetError();
  } else {
    texture = premultipliedTexture(renderer_, surface, reason);
    SDL_FreeSurface(surface);
  }
  if (!texture) {
    std::string message = "image \"" + image.name + "\": " + path.string() + " " + reason;
    log_.write("error: " + message);
    failures_.emplace(image.file, std::move(message));
    return nullptr;
  }
  textures_.emplace(image.file, texture);
  return texture;
}

void ImageCache::keepOnly(const std::vector<ImageRef>& images) {
  std::set<std::string> wanted;
  for (const ImageRef& image : images) wanted.insert(image->file);
  std::erase_if(textures_, [this, &wanted](const auto& entry) {
    if (wanted.contains(entry.first)) return false;
    SDL_DestroyTexture(entry.second);
    ++releases_;
    return true;
  });
  for (const ImageRef& image : images) texture(*image);
}

const std::string* ImageCache::failure(const std::string& file) const {
  auto it = failures_.find(file);
  return it == failures_.end() ? nullptr : &it->second;
}

}  // namespace engine::sdl
