#include "platform/sdl/picture_loader.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {

std::size_t bytesOf(const DecodedPicture& picture) {
  return picture.surface ? static_cast<std::size_t>(picture.surface->pitch) * picture.surface->h
                         : 0;
}

void freeAll(std::deque<std::pair<std::filesystem::path, DecodedPicture>>& pictures) {
  for (auto& [file, picture] : pictures) {
    if (picture.surface) SDL_FreeSurface(picture.surface);
  }
  pictures.clear();
}

// Multiplies each colour by its alpha, in place, rounding down as SDL does for its own format
// (its premultiplying takes only that one).
void premultiply(SDL_Surface* rgba) {
  for (int y = 0; y < rgba->h; ++y) {
    Uint8* pixel = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, pixel += 4) {
      const unsigned alpha = pixel[3];
      if (alpha == 255) continue;
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<Uint8>(pixel[c] * alpha / 255);
    }
  }
}

}  // namespace

DecodedPicture decodePicture(const std::filesystem::path& file) {
  DecodedPicture out;
  SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!in) {
    out.error = std::string("cannot be read: ") + SDL_GetError();
    return out;
  }
  // PNG or QOI, told by the file's first bytes.
  SDL_Surface* surface = IMG_Load_RW(in, 1);
  if (!surface) {
    out.error = std::string("is not a picture SDL2_image can read: ") + IMG_GetError();
    return out;
  }
  // RGBA in memory is what GL textures take as they are; most files decode to it already.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
      out.error = std::string("cannot convert the pixels: ") + SDL_GetError();
      return out;
    }
    surface = rgba;
  }
  premultiply(surface);
  out.surface = surface;
  return out;
}

int PictureLoader::defaultWorkers() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 0;
#else
  // Leave a core to the frame thread; a few decoders are enough for a scene's pictures.
  return std::clamp(SDL_GetCPUCount() - 1, 1, 4);
#endif
}

PictureLoader::PictureLoader(int workers, std::size_t readyBytes) : readyLimit_(readyBytes) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
  freeAll(ready_);
}

void PictureLoader::ask(const std::vector<std::filesystem::path>& files) {
  {
    std::lock_guard lock(mutex_);
    for (const auto& file : files) {
      const bool known =
          busy_.contains(file) || std::find(queue_.begin(), queue_.end(), file) != queue_.end() ||
          std::any_of(ready_.begin(), ready_.end(), [&](const auto& r) { return r.first == file; });
      if (!known) queue_.push_back(file);
    }
  }
  wake_.notify_all();
}

void PictureLoader::keepReady(std::filesystem::path file, DecodedPicture picture) {
  readyBytes_ += bytesOf(picture);
  ready_.emplace_back(std::move(file), std::move(picture));
}

DecodedPicture PictureLoader::handOut(
    std::deque<std::pair<std::filesystem::path, DecodedPicture>>::iterator it) {
  DecodedPicture picture = std::move(it->second);
  readyBytes_ -= bytesOf(picture);
  ready_.erase(it);
  wake_.notify_all();  // there may be room to decode ahead again
  return picture;
}

DecodedPicture PictureLoader::take(const std::filesystem::path& file) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return !busy_.contains(file); });
  auto it =
      std::find_if(ready_.begin(), ready_.end(), [&](const auto& r) { return r.first == file; });
  if (it != ready_.end()) return handOut(it);
  std::erase(queue_, file);
  lock.unlock();
  return decodePicture(file);
}

std::optional<std::pair<std::filesystem::path, DecodedPicture>> PictureLoader::takeNextReady() {
  std::lock_guard lock(mutex_);
  if (ready_.empty()) return std::nullopt;
  std::filesystem::path file = ready_.front().first;
  DecodedPicture picture = handOut(ready_.begin());
  return std::make_pair(std::move(file), std::move(picture));
}

void PictureLoader::cancel() {
  std::unique_lock lock(mutex_);
  queue_.clear();
  // Pictures being decoded land in ready_ and are freed with it.
  done_.wait(lock, [&] { return busy_.empty(); });
  freeAll(ready_);
  readyBytes_ = 0;
}

bool PictureLoader::decodeOneAhead() {
  if (!workers_.empty()) return false;
  std::filesystem::path file;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty() || readyBytes_ >= readyLimit_) return false;
    file = queue_.front();
    queue_.pop_front();
  }
  DecodedPicture picture = decodePicture(file);
  std::lock_guard lock(mutex_);
  keepReady(std::move(file), std::move(picture));
  return true;
}

void PictureLoader::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || (!queue_.empty() && readyBytes_ < readyLimit_); });
    if (stopping_) {
      // SDL keeps its error text per thread; a thread SDL did not start frees it itself.
      SDL_TLSCleanup();
      return;
    }
    std::filesystem::path file = queue_.front();
    queue_.pop_front();
    busy_.insert(file);
    lock.unlock();
    DecodedPicture picture = decodePicture(file);
    lock.lock();
    busy_.erase(file);
    keepReady(std::move(file), std::move(picture));
    done_.notify_all();
  }
}

}  // namespace engine::sdl
