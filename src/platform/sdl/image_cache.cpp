#include "platform/sdl/image_cache.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <tuple>
#include <utility>

#include "platform/sdl/picture_shrink.hpp"
#include "platform/sdl/premultiplied_texture.hpp"
#include "platform/sdl/shared_heap.hpp"
#include "platform/sdl/surface_rows.hpp"

namespace engine::sdl {

namespace {
// The bytes of the texture a request makes.
std::size_t bytesAsked(const PictureRequest& request) {
  const KeptSize size = request.largest;
  return size.width > 0 ? static_cast<std::size_t>(size.width) * size.height * 4
                        : request.decodedBytes;
}

// Whether a picture asked for at `now` needs more pixels than one made for `made` has.
bool asksMore(KeptSize now, KeptSize made) {
  if (made.width == 0) return false;  // made whole
  return now.width == 0 || now.width > made.width || now.height > made.height;
}
}  // namespace

PictureRequest pictureRequest(const Image& image, const std::filesystem::path& contentDirectory,
                              const std::map<std::string, float>& scales) {
  PictureRequest request{contentDirectory / image.file, {}};
  request.declared = {image.width, image.height};
  request.decodedBytes = static_cast<std::size_t>(image.width) * image.height * 4;
  if (auto it = scales.find(image.file); it != scales.end()) {
    const KeptSize kept = keptSize(image.width, image.height, it->second);
    if (kept != KeptSize{image.width, image.height}) request.largest = kept;
  }
  for (const SmallerCopy& copy : image.smaller) {
    request.smaller.push_back({contentDirectory / copy.file, {copy.width, copy.height}});
  }
  return request;
}

KeptSize sizeForNow(const Image& image, const std::map<std::string, float>& scales,
                    const std::map<std::string, float>& shownNow) {
  const PictureRequest full = pictureRequest(image, {}, scales);
  PictureRequest now = pictureRequest(image, {}, shownNow);
  const bool worthIt = asksMore(full.largest, now.largest) &&
                       bytesAsked(full) >= bytesAsked(now) + ImageCache::kMadeTwiceBytes;
  return worthIt ? now.largest : full.largest;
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
                              DecodedPicture&& picture) {
  std::string reason = picture.error;
  SDL_Texture* texture = nullptr;
  std::size_t bytes = 0;
  UnitRect part;
  if (SDL_Surface* whole = picture.surface) {
    // Only the part that shows anything becomes the texture, its rows moved together at the
    // start of the pixels first (the renderer reads whole rows from the start best).
    const SDL_Rect shows = picture.shows.w > 0 && picture.shows.h > 0
                               ? picture.shows
                               : SDL_Rect{0, 0, whole->w, whole->h};
    SDL_Surface* source = whole;
    if (shows.w != whole->w || shows.h != whole->h) {
      auto* pixels = static_cast<Uint8*>(whole->pixels);
      const std::size_t rowBytes = static_cast<std::size_t>(shows.w) * 4;
      for (int y = 0; y < shows.h; ++y) {
        std::memmove(pixels + rowBytes * static_cast<std::size_t>(y),
                     rowOf(*whole, shows.y + y) + static_cast<std::ptrdiff_t>(shows.x) * 4,
                     rowBytes);
      }
      source = SDL_CreateRGBSurfaceWithFormatFrom(
          pixels, shows.w, shows.h, 32, static_cast<int>(rowBytes), whole->format->format);
    }
    if (source) {
      texture = textureOfPremultiplied(renderer_, source, reason);
      if (source != whole) SDL_FreeSurface(source);
    } else {
      reason = std::string("cannot make a texture: ") + SDL_GetError();
    }
    bytes = static_cast<std::size_t>(shows.w) * shows.h * 4;
    const float w = static_cast<float>(whole->w), h = static_cast<float>(whole->h);
    part.min = {static_cast<float>(shows.x) / w, 1 - static_cast<float>(shows.y + shows.h) / h};
    part.max = {static_cast<float>(shows.x + shows.w) / w, 1 - static_cast<float>(shows.y) / h};
    SDL_FreeSurface(whole);
  }
  if (!texture) {
    std::string message =
        "image \"" + name + "\": " + (contentDirectory_ / file).string() + " " + reason;
    log_.write("error: " + message);
    failures_.emplace(file, std::move(message));
    return nullptr;
  }
  textures_[file] = {texture, bytes, frame_, picture.largest, picture.opaque, part};
  loadedBytes_ += bytes;
  if (auto full = fullSizes_.find(file); full != fullSizes_.end()) {
    if (asksMore(full->second.largest, picture.largest)) {
      askFullSize(full, name);
    } else {
      fullSizes_.erase(full);
    }
  }
  return texture;
}

void ImageCache::askFullSize(std::map<std::string, PictureRequest>::iterator fullSize,
                             const std::string& name) {
  PictureRequest request = std::move(fullSize->second);
  request.forNextFrame = false;
  request.soon = true;
  ahead_[request.file] = Ahead{fullSize->first, name, request, false, true};
  fullSizes_.erase(fullSize);
  askFullSizes({std::move(request)});
}

void ImageCache::askFullSizes(std::vector<PictureRequest> requests) {
  if (frame_ < askAheadAt_) {
    std::move(requests.begin(), requests.end(), std::back_inserter(deferredFullSizes_));
  } else {
    loader_->ask(requests);
  }
}

bool ImageCache::nextFrameSettled() const {
  return std::none_of(ahead_.begin(), ahead_.end(),
                      [](const auto& a) { return a.second.shownNext || a.second.fullSize; });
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
  PictureRequest request = requestOf(image);
  if (auto asked = ahead_.find(request.file); asked != ahead_.end()) {
    request.largest = asked->second.request.largest;  // perhaps less, for now
    ahead_.erase(asked);
  }
  // While a worker finishes it, the pictures other workers have finished become textures.
  auto [file, picture] = loader_->takeOrAnother(request);
  while (file != request.file) {
    keepAhead(file, std::move(picture));
    std::tie(file, picture) = loader_->takeOrAnother(request);
  }
  const bool smaller = picture.surface && asksMore(request.largest, picture.largest);
  if (smaller && fullSizesLater_) {
    // Decoded for a smaller screen or zoom (it was under way when they changed, or the object
    // has grown since): shown as it is while its size is decoded.
    fullSizes_.try_emplace(image.file, requestOf(image));
  } else if (!fullSizesLater_ && picture.surface && picture.largest != request.largest) {
    // Where each frame may be the last, it is made again at once at the size asked, larger or
    // smaller (one decoded ahead for a zoom since gone), so that a shot draws what one drawn
    // with nothing decoded ahead does.
    SDL_FreeSurface(picture.surface);
    picture = decodePicture(request);
  }
  return keep(image.file, image.name, std::move(picture));
}

void ImageCache::prepareScene(const std::vector<ImageRef>& shownNext,
                              const std::vector<ImageRef>& later,
                              std::map<std::string, float> scales,
                              const std::map<std::string, float>& shownNow) {
  std::vector<ImageRef> images = shownNext;
  images.insert(images.end(), later.begin(), later.end());
  decodingAhead_.clear();
  const std::size_t shownCount = shownNext.size();
  // What is still being decoded or waits decoded is kept for those asked for again below.
  ahead_.clear();
  fullSizes_.clear();
  fullSizesLater_ = !shownNow.empty();
  scales_ = std::move(scales);
  std::set<std::string> wanted;
  std::vector<PictureRequest> requests, afterwards;
  std::vector<std::pair<std::string, std::string>> fullSizesNow;  // file, name
  for (std::size_t i = 0; i < images.size(); ++i) {
    const ImageRef& image = images[i];
    if (!wanted.insert(image->file).second) continue;
    PictureRequest request = requestOf(*image);
    const bool next = i < shownCount;
    // Less of it may do for the next frame: then that much first, and the rest soon after.
    const KeptSize now =
        next && fullSizesLater_ ? sizeForNow(*image, scales_, shownNow) : request.largest;
    const bool lessNow = asksMore(request.largest, now);
    if (auto it = textures_.find(image->file);
        it != textures_.end() && asksMore(request.largest, it->second.largest)) {
      if (lessNow && !asksMore(now, it->second.largest)) {
        // Enough for now: made again at the full size soon.
        fullSizes_[image->file] = request;
        fullSizesNow.emplace_back(image->file, image->name);
        continue;
      }
      // A texture made for a smaller screen or zoom is made again.
      release(it);
    }
    if (textures_.contains(image->file) || failures_.contains(image->file)) continue;
    if (lessNow) {
      fullSizes_[image->file] = request;
      request.largest = now;
    }
    request.forNextFrame = next;
    ahead_.emplace(request.file, Ahead{image->file, image->name, request, next, false});
    (next ? requests : afterwards).push_back(std::move(request));
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    auto next = std::next(it);
    if (!wanted.contains(it->first)) release(it);
    it = next;
  }
  // The rest waits until the first frame has been shown (decoding it meanwhile would slow the
  // frame down) and its full sizes are in.
  loader_->askOnly(requests);
  deferred_ = std::move(afterwards);
  askAheadAt_ = frame_ + 1;
  for (const auto& [file, name] : fullSizesNow) askFullSize(fullSizes_.find(file), name);
}

void ImageCache::decodeAhead(const std::vector<ImageRef>& images,
                             const std::map<std::string, float>& scales) {
  std::set<std::string> asked;
  std::map<std::filesystem::path, KeptSize> sizes;
  // What was decoded ahead at another size is dropped and decoded again.
  std::vector<PictureRequest> same, resized;
  for (const ImageRef& image : images) {
    if (!image || textures_.contains(image->file) || failures_.contains(image->file) ||
        !asked.insert(image->file).second) {
      continue;
    }
    PictureRequest request = pictureRequest(*image, contentDirectory_, scales);
    request.forNextFrame = true;
    sizes[request.file] = request.largest;
    const auto before = decodingAhead_.find(request.file);
    const bool other = before != decodingAhead_.end() && before->second != request.largest;
    (other ? resized : same).push_back(std::move(request));
  }
  loader_->askOnly(same);
  loader_->ask(resized);
  decodingAhead_ = std::move(sizes);
}

void ImageCache::endFrame() {
  // Textures are let go of only between frames, so nothing drawn in this one can be gone.
  makeRoom();
  // This frame is the first since prepareScene (a new scene, screen or zoom).
  const bool justPrepared = frame_ < askAheadAt_;
  if (!justPrepared) {
    if (!deferredFullSizes_.empty()) {
      // The largest first, while the least else is held.
      std::vector<PictureRequest> fullSizes = std::exchange(deferredFullSizes_, {});
      std::stable_sort(fullSizes.begin(), fullSizes.end(),
                       [](const auto& a, const auto& b) { return bytesAsked(a) > bytesAsked(b); });
      loader_->ask(fullSizes);
    }
    // The rest once the full sizes are in: a picture made while its smaller copy and its
    // decoded pixels are still held would add to the peak of memory.
    if (!deferred_.empty() && nextFrameSettled()) loader_->ask(std::exchange(deferred_, {}));
  }
  ++frame_;
  loader_->decodeOneAhead();  // a no-op where workers decode
  // That frame is shown before anything decoded ahead becomes a texture: making textures now
  // would hold its presenting back.
  if (justPrepared) return;
  const Uint64 start = SDL_GetPerformanceCounter();
  const Uint64 budget = SDL_GetPerformanceFrequency() * kUploadMilliseconds / 1000;
  while (SDL_GetPerformanceCounter() - start < budget) {
    auto ready = loader_->takeNextReady();
    if (!ready || !keepAhead(ready->first, std::move(ready->second))) return;
  }
}

bool ImageCache::keepAhead(const std::filesystem::path& path, DecodedPicture picture) {
  auto ahead = ahead_.find(path);
  auto made = ahead == ahead_.end() ? textures_.end() : textures_.find(ahead->second.file);
  // What the next frame shows may do for now at a smaller size, as in texture().
  const bool tooSmall = ahead != ahead_.end() &&
                        asksMore(ahead->second.request.largest, picture.largest) &&
                        !(fullSizesLater_ && ahead->second.shownNext);
  // Where each frame may be the last, only the size asked will do (one decoded ahead of a shot
  // may have been for a zoom since gone).
  const bool otherSize =
      ahead != ahead_.end() && !fullSizesLater_ && picture.largest != ahead->second.request.largest;
  if (ahead == ahead_.end() || !picture.surface || tooSmall || otherSize ||
      (made != textures_.end() && !asksMore(picture.largest, made->second.largest))) {
    // Not wanted any more, loaded meanwhile or decoded for another screen or zoom; or
    // broken, which is told when it is shown, so that the log does not depend on how fast
    // the workers were.
    if (picture.surface) SDL_FreeSurface(picture.surface);
    if (ahead != ahead_.end()) ahead_.erase(ahead);
    return true;
  }
  const std::size_t bytes = static_cast<std::size_t>(picture.surface->w) * picture.surface->h * 4;
  if (!ahead->second.shownNext && !ahead->second.fullSize &&
      loadedBytes_ + fullSizesToCome() + bytes > kAheadBytes) {
    // The budget is spent: this and the pictures still to come load when they are shown.
    SDL_FreeSurface(picture.surface);
    dropAheadButFullSizes();
    return false;
  }
  const Ahead wanted = ahead->second;
  ahead_.erase(ahead);
  if (asksMore(wanted.request.largest, picture.largest)) {
    fullSizes_.try_emplace(wanted.file, wanted.request);
  }
  // The full size of a texture made smaller for the first frame takes its place. The smaller
  // copy's pixels leave blocks that the larger pictures still to come do not fit in, so their
  // pages go back to the system (about 5 MB off a model scene's peak).
  const bool replaced = made != textures_.end();
  if (replaced) release(made);
  keep(wanted.file, wanted.name, std::move(picture));
  if (replaced) returnFreePages();
  return true;
}

std::size_t ImageCache::fullSizesToCome() const {
  std::size_t bytes = 0;
  for (const auto& [file, request] : fullSizes_) bytes += bytesAsked(request);
  for (const auto& [path, ahead] : ahead_) {
    if (!ahead.fullSize) continue;
    std::size_t more = bytesAsked(ahead.request);
    if (auto made = textures_.find(ahead.file); made != textures_.end()) {
      more -= std::min(more, made->second.bytes);
    }
    bytes += more;
  }
  return bytes;
}

void ImageCache::dropAhead() {
  loader_->cancel();
  ahead_.clear();
  deferred_.clear();
  deferredFullSizes_.clear();
}

void ImageCache::dropAheadButFullSizes() {
  std::map<std::filesystem::path, Ahead> fullSizes;
  std::vector<PictureRequest> requests;
  for (auto& [path, ahead] : ahead_) {
    if (!ahead.fullSize) continue;
    requests.push_back(ahead.request);
    fullSizes.emplace(path, ahead);
  }
  dropAhead();
  ahead_ = std::move(fullSizes);
  askFullSizes(std::move(requests));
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

UnitRect ImageCache::shownPart(const Image& image) const {
  const auto it = textures_.find(image.file);
  return it != textures_.end() ? it->second.part : UnitRect{};
}

bool ImageCache::opaque(const Image& image) const {
  auto it = textures_.find(image.file);
  return it != textures_.end() && it->second.opaque;
}

}  // namespace engine::sdl
