#include "platform/sdl/image_cache.hpp"

#include <iterator>
#include <set>
#include <tuple>

#include "platform/sdl/picture_shrink.hpp"
#include "platform/sdl/premultiplied_texture.hpp"

namespace engine::sdl {

namespace {
// Whether a picture asked for at `now` needs more pixels than one made for `made` has.
bool asksMore(KeptSize now, KeptSize made) {
  if (made.width == 0) return false;  // made whole
  return now.width == 0 || now.width > made.width || now.height > made.height;
}
}  // namespace

PictureRequest pictureRequest(const Image& image, const std::filesystem::path& contentDirectory,
                              const std::map<std::string, float>& scales) {
  PictureRequest request{contentDirectory / image.file, {}};
  request.decodedBytes = static_cast<std::size_t>(image.width) * image.height * 4;
  if (auto it = scales.find(image.file); it != scales.end()) {
    const KeptSize kept = keptSize(image.width, image.height, it->second);
    if (kept != KeptSize{image.width, image.height}) request.largest = kept;
  }
  return request;
}

ImageCache::ImageCache(SDL_Renderer* renderer, Log& log, int workers)
    : renderer_(renderer), log_(log), loader_(std::make_unique<PictureLoader>(workers)) {}

ImageCache::ImageCache(SDL_Renderer* renderer, Log& log, DecodingHeadStart headStart)
    : renderer_(renderer),
      log_(log),
      loader_(std::move(headStart.loader)),
      contentDirectory_(std::move(headStart.contentDirectory)) {}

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
  textures_[file] = {texture, bytes, frame_, picture.largest};
  loadedBytes_ += bytes;
  return texture;
}

PictureRequest ImageCache::requestOf(const Image& image) const {
  return pictureRequest(image, contentDirectory_, scales_);
}

SDL_Texture* ImageCache::texture(const Image& image) {
  if (auto it = textures_.find(image.file); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  if (failures_.contains(image.file)) return nullptr;
  const PictureRequest request = requestOf(image);
  ahead_.erase(request.file);
  // While a worker finishes it, the pictures other workers have finished become textures.
  auto [file, picture] = loader_->takeOrAnother(request);
  while (file != request.file) {
    keepAhead(file, std::move(picture));
    std::tie(file, picture) = loader_->takeOrAnother(request);
  }
  if (picture.surface && asksMore(request.largest, picture.largest)) {
    // Decoded for a smaller screen or zoom (it was under way when they changed).
    SDL_FreeSurface(picture.surface);
    picture = decodePicture(request);
  }
  return keep(image.file, image.name, std::move(picture));
}

void ImageCache::prepareScene(const std::vector<ImageRef>& shownNext,
                              const std::vector<ImageRef>& later,
                              std::map<std::string, float> scales) {
  std::vector<ImageRef> images = shownNext;
  images.insert(images.end(), later.begin(), later.end());
  const std::size_t shownCount = shownNext.size();
  // What is still being decoded or waits decoded is kept for those asked for again below.
  ahead_.clear();
  scales_ = std::move(scales);
  std::set<std::string> wanted;
  std::vector<PictureRequest> requests;
  for (std::size_t i = 0; i < images.size(); ++i) {
    const ImageRef& image = images[i];
    if (!wanted.insert(image->file).second) continue;
    PictureRequest request = requestOf(*image);
    // A texture made for a smaller screen or zoom is made again.
    if (auto it = textures_.find(image->file);
        it != textures_.end() && asksMore(request.largest, it->second.largest)) {
      release(it);
    }
    if (textures_.contains(image->file) || failures_.contains(image->file)) continue;
    request.forNextFrame = i < shownCount;
    ahead_.emplace(request.file,
                   Ahead{image->file, image->name, request.largest, request.forNextFrame});
    requests.push_back(std::move(request));
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    auto next = std::next(it);
    if (!wanted.contains(it->first)) release(it);
    it = next;
  }
  loader_->askOnly(requests);
}

void ImageCache::endFrame() {
  // Textures are let go of only between frames, so nothing drawn in this one can be gone.
  makeRoom();
  ++frame_;
  loader_->decodeOneAhead();  // a no-op where workers decode
  const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 budget = SDL_GetPerformanceFrequency() * kUploadMilliseconds / 1000;
  while (SDL_GetPerformanceCounter() - start < budget) {
    auto ready = loader_->takeNextReady();
    if (!ready || !keepAhead(ready->first, std::move(ready->second))) return;
  }
}

bool ImageCache::keepAhead(const std::filesystem::path& path, DecodedPicture picture) {
  auto ahead = ahead_.find(path);
  if (ahead == ahead_.end() || textures_.contains(ahead->second.file) || !picture.surface ||
      asksMore(ahead->second.largest, picture.largest)) {
    // Not wanted any more, loaded meanwhile or decoded for a smaller screen or zoom; or
    // broken, which is told when it is shown, so that the log does not depend on how fast
    // the workers were.
    if (picture.surface) SDL_FreeSurface(picture.surface);
    if (ahead != ahead_.end()) ahead_.erase(ahead);
    return true;
  }
  const std::size_t bytes = static_cast<std::size_t>(picture.surface->w) * picture.surface->h * 4;
  if (!ahead->second.shownNext && loadedBytes_ + bytes > kAheadBytes) {
    // The budget is spent: this and the pictures still to come load when they are shown.
    SDL_FreeSurface(picture.surface);
    dropAhead();
    return false;
  }
  const Ahead wanted = ahead->second;
  ahead_.erase(ahead);
  keep(wanted.file, wanted.name, std::move(picture));
  return true;
}

void ImageCache::dropAhead() {
  loader_->cancel();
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
