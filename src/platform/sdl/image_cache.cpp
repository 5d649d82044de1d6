#include "platform/sdl/image_cache.hpp"

#include <iterator>
#include <set>

#include "platform/sdl/premultiplied_texture.hpp"

namespace engine::sdl {

ImageCache::ImageCache(SDL_Renderer* renderer, Log& log, int workers)
    : renderer_(renderer), log_(log), loader_(workers) {}

ImageCache::~ImageCache() {
  clear();
}

void ImageCache::clear() {
  dropAhead();
  while (!textures_.empty()) release(textures_.begin());
  failures_.clear();
}

void ImageCache::release(std::map<std::string, Loaded>::iterator it) {
  SDL_DestroyTexture(it->second.texture);
  loadedBytes_ -= it->second.bytes;
  textures_.erase(it);
  ++releases_;
}

void ImageCache::setContentDirectory(const std::filesystem::path& directory) {
  if (directory == contentDirectory_) return;
  clear();
  contentDirectory_ = directory;
}

SDL_Texture* ImageCache::keep(const std::string& file, const std::string& name,
                              DecodedPicture picture) {
  std::string reason = picture.error;
  SDL_Texture* texture = nullptr;
  std::size_t bytes = 0;
  if (picture.surface) {
    texture = textureOfPremultiplied(renderer_, picture.surface, reason);
    bytes = static_cast<std::size_t>(picture.surface->w) * picture.surface->h * 4;
    SDL_FreeSurface(picture.surface);
  }
  if (!texture) {
    std::string message =
        "image \"" + name + "\": " + (contentDirectory_ / file).string() + " " + reason;
    log_.write("error: " + message);
    failures_.emplace(file, std::move(message));
    return nullptr;
  }
  textures_[file] = {texture, bytes, frame_};
  loadedBytes_ += bytes;
  return texture;
}

SDL_Texture* ImageCache::texture(const Image& image) {
  if (auto it = textures_.find(image.file); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  if (failures_.contains(image.file)) return nullptr;
  const std::filesystem::path path = contentDirectory_ / image.file;
  ahead_.erase(path);
  return keep(image.file, image.name, loader_.take(path));
}

void ImageCache::prepareScene(const std::vector<ImageRef>& images) {
  dropAhead();
  std::set<std::string> wanted;
  std::vector<std::filesystem::path> files;
  for (const ImageRef& image : images) {
    if (!wanted.insert(image->file).second) continue;
    if (textures_.contains(image->file) || failures_.contains(image->file)) continue;
    const std::filesystem::path path = contentDirectory_ / image->file;
    ahead_.emplace(path, Ahead{image->file, image->name});
    files.push_back(path);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    auto next = std::next(it);
    if (!wanted.contains(it->first)) release(it);
    it = next;
  }
  loader_.ask(files);
}

void ImageCache::endFrame() {
  // Textures are let go of only between frames, so nothing drawn in this one can be gone.
  makeRoom();
  ++frame_;
  loader_.decodeOneAhead();  // a no-op where workers decode
  const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 budget = SDL_GetPerformanceFrequency() * kUploadMilliseconds / 1000;
  while (SDL_GetPerformanceCounter() - start < budget) {
    auto ready = loader_.takeNextReady();
    if (!ready) return;
    auto& [path, picture] = *ready;
    auto ahead = ahead_.find(path);
    if (ahead == ahead_.end() || textures_.contains(ahead->second.file) || !picture.surface) {
      // Not wanted any more or loaded meanwhile; or broken, which is told when it is shown, so
      // that the log does not depend on how fast the workers were.
      if (picture.surface) SDL_FreeSurface(picture.surface);
      if (ahead != ahead_.end()) ahead_.erase(ahead);
      continue;
    }
    const std::size_t bytes = static_cast<std::size_t>(picture.surface->w) * picture.surface->h * 4;
    if (loadedBytes_ + bytes > kAheadBytes) {
      // The budget is spent: this and the pictures still to come load when they are shown.
      SDL_FreeSurface(picture.surface);
      dropAhead();
      return;
    }
    const Ahead wanted = ahead->second;
    ahead_.erase(ahead);
    keep(wanted.file, wanted.name, std::move(picture));
  }
}

void ImageCache::dropAhead() {
  loader_.cancel();
  ahead_.clear();
}

void ImageCache::makeRoom() {
  while (loadedBytes_ > kAheadBytes) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      if (it->second.lastUsed + kIdleFrames > frame_) continue;
      if (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest == textures_.end()) return;
    release(oldest);
  }
}

const std::string* ImageCache::failure(const std::string& file) const {
  auto it = failures_.find(file);
  return it == failures_.end() ? nullptr : &it->second;
}

}  // namespace engine::sdl
