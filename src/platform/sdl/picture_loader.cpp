#include "platform/sdl/picture_loader.hpp"

#include <SDL_image.h>

#if defined(__linux__)
#include <sched.h>
#endif

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/named.hpp"
#include "platform/sdl/content_file.hpp"
#include "platform/sdl/picture_header.hpp"
#include "platform/sdl/surface_rows.hpp"

#include "platform/sdl/webp_decoding.hpp"

namespace engine::sdl {

namespace {

// Pitch times height, so padding at the row ends counts too. A failed decode counts 0 but still
// takes a place in ready_.
std::size_t bytesOf(const DecodedPicture& picture) {
  return picture.surface ? static_cast<std::size_t>(picture.surface->pitch) * picture.surface->h
                         : 0;
}

// 0: the next frame shows it; 1: wanted soon; 2: ahead.
int urgency(const PictureRequest& request) {
  // forNextFrame wins when both flags are set.
  return request.forNextFrame ? 0 : request.soon ? 1 : 2;
}

// Leaves readyBytes_ alone: a caller that goes on using the loader must reset it, as cancel()
// does.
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
    Uint8* pixel = rowOf(*rgba, y);
    for (int x = 0; x < rgba->w; ++x, pixel += 4) {
      const unsigned alpha = pixel[3];
      if (alpha == 255) continue;
      for (int c = 0; c < 3; ++c) pixel[c] = static_cast<Uint8>(pixel[c] * alpha / 255);
    }
  }
}

// Whether no pixel lets anything under it show; most pictures tell at their first pixel.
bool opaqueEverywhere(const SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  if (alpha == 0) return true;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(rowOf(surface, y));
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & alpha) != alpha) return false;
    }
  }
  return true;
}

// The part of an RGBA32 surface with any pixel that is not wholly clear, grown by a pixel on
// each side within the surface. Only the clear margins are read, from each edge inwards.
SDL_Rect shownPart(const SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  if (alpha == 0) return {0, 0, surface.w, surface.h};
  auto row = [&](int y) { return reinterpret_cast<const Uint32*>(rowOf(surface, y)); };
  auto clearRow = [&](int y) {
    const Uint32* r = row(y);
    return std::none_of(r, r + surface.w, [alpha](Uint32 p) { return (p & alpha) != 0; });
  };
  int top = 0, bottom = surface.h;
  while (top < bottom && clearRow(top)) ++top;
  if (top == bottom) return {0, 0, 1, 1};  // nothing shows: one clear pixel stands for it
  while (clearRow(bottom - 1)) --bottom;
  int left = surface.w, right = 0;
  for (int y = top; y < bottom; ++y) {
    const Uint32* r = row(y);
    int x = 0;
    while (x < left && (r[x] & alpha) == 0) ++x;
    left = std::min(left, x);
    x = surface.w;
    while (x > right && (r[x - 1] & alpha) == 0) --x;
    right = std::max(right, x);
  }
  left = std::max(0, left - 1);
  top = std::max(0, top - 1);
  right = std::min(surface.w, right + 1);
  bottom = std::min(surface.h, bottom + 1);
  return {left, top, right - left, bottom - top};
}

// A PNG or QOI picture through SDL_image, decoded as the format its header names and no other, made
// premultiplied RGBA32 and scaled to fit `largest`.
SDL_Surface* decodedBySdlImage(SDL_RWops* in, PictureFormat format, KeptSize largest,
                               std::string& error) {
  static constexpr std::array<Named<PictureFormat>, 2> kTypes = {
      {{"PNG", PictureFormat::Png}, {"QOI", PictureFormat::Qoi}}};
  SDL_Surface* surface = IMG_LoadTyped_RW(in, 0, nameOf(kTypes, format));
  if (!surface) {
    error = std::string("cannot be decoded: ") + IMG_GetError();
    return nullptr;
  }
  // RGBA in memory is what GL textures take as they are; most files decode to it already.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) {
      error = std::string("cannot convert the pixels: ") + SDL_GetError();
      return nullptr;
    }
    surface = rgba;
  }
  premultiply(surface);
  if (const KeptSize kept = fitted(surface->w, surface->h, largest);
      kept != KeptSize{surface->w, surface->h}) {
    SDL_Surface* smaller = shrunkCopy(surface, kept);
    SDL_FreeSurface(surface);
    if (!smaller) {
      error = std::string("cannot scale the pixels down: ") + SDL_GetError();
      return nullptr;
    }
    surface = smaller;
  }
  return surface;
}

// Whether every chunk of a PNG stream lies within it, up to its last ("IEND"). SDL_image reads
// a PNG through a callback that takes a short read for a whole one, so the decoder would go
// on reading stale bytes past the end of a damaged file, for ever where they name a chunk
// again: it is given only files whose chunks it can read.
bool pngChunksWithin(SDL_RWops* in) {
  const Sint64 size = SDL_RWsize(in);
  for (Sint64 at = 8; at + 12 <= size;) {
    Uint8 head[8];
    if (SDL_RWseek(in, at, RW_SEEK_SET) != at || SDL_RWread(in, head, 1, 8) != 8) return false;
    const Sint64 length = (Sint64{head[0]} << 24) | (head[1] << 16) | (head[2] << 8) | head[3];
    at += 12 + length;  // length, type, data, check
    if (at > size) return false;
    if (std::memcmp(head + 4, "IEND", 4) == 0) return true;
  }
  return false;
}

// The picture of a stream whose header has been read and found within bounds, from its start.
SDL_Surface* decodedSurface(SDL_RWops* in, PictureFormat format, KeptSize largest,
                            std::string& error) {
  if (format == PictureFormat::Webp) {
    SDL_Surface* webp = decodeWebp(in, largest);
    if (!webp) error = "cannot be decoded as a WebP picture";
    return webp;
  }
  if (format == PictureFormat::Png && !pngChunksWithin(in)) {
    error = "is cut short or damaged (a part of it runs past its end)";
    return nullptr;
  }
  if (SDL_RWseek(in, 0, RW_SEEK_SET) != 0) {
    error = std::string("cannot be read: ") + SDL_GetError();
    return nullptr;
  }
  return decodedBySdlImage(in, format, largest, error);
}

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
int usableCores() {
#if defined(__linux__)
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
#endif
  return SDL_GetCPUCount();
}
#endif

}  // namespace

DecodedPicture decodePictureFrom(SDL_RWops* in, const PictureRequest& request) {
  DecodedPicture out;
  out.largest = request.largest;
  // The first bytes say what the picture is and how large: nothing more is read of a picture
  // that is none, or one whose pixels would be too many or more than its scene gives it.
  unsigned char start[kPictureHeaderBytes] = {};
  const std::size_t got = SDL_RWread(in, start, 1, sizeof start);
  const std::optional<PictureHeader> header = readPictureHeader({start, got});
  if (!header) {
    out.error = "is not a picture (no PNG, WebP or QOI header)";
  } else if (auto problem =
                 pictureSizeProblem(*header, request.declared.width, request.declared.height)) {
    out.error = std::move(*problem);
  } else {
    out.surface = decodedSurface(in, header->format, request.largest, out.error);
  }
  SDL_RWclose(in);
  if (out.surface) {
    out.opaque = opaqueEverywhere(*out.surface);
    out.shows = shownPart(*out.surface);
  }
  return out;
}

const PictureCopy* copyDecoded(const PictureRequest& request) {
  if (request.largest.width <= 0 || request.declared.width <= 0) return nullptr;
  const KeptSize kept = fitted(request.declared.width, request.declared.height, request.largest);
  const PictureCopy* smallest = nullptr;
  for (const PictureCopy& copy : request.smaller) {
    if (copy.size.width < kept.width || copy.size.height < kept.height) continue;
    if (!smallest || std::int64_t{copy.size.width} * copy.size.height <
                         std::int64_t{smallest->size.width} * smallest->size.height) {
      smallest = &copy;
    }
  }
  return smallest;
}

DecodedPicture decodePicture(const PictureRequest& request) {
  // A copy is drawn at the size the scene gives the picture, as a smaller file would be.
  const PictureCopy* copy = copyDecoded(request);
  std::string error;
  SDL_RWops* in = openContentFile(copy ? copy->file : request.file, error);
  DecodedPicture out;
  if (in) {
    out = decodePictureFrom(in, request);
  } else {
    out.largest = request.largest;
    out.error = std::move(error);
  }
  if (copy && !out.surface) out.error = "(its copy " + copy->file.string() + ") " + out.error;
  return out;
}

int PictureLoader::defaultWorkers() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  return 0;
#else
  // Leave a core to the frame thread; a few decoders are enough for a scene's pictures. The
  // cores counted are those this process may run on, which a phone or a pinned run may keep
  // below the machine's: more decoders than cores only take turns on them.
  return std::clamp(usableCores() - 1, 1, 4);
#endif
}

// Each thread sleeps in work() until a job may start. With 0 workers no thread exists, and
// decoding happens in decodeOneAhead() and the takes.
PictureLoader::PictureLoader(int workers, std::size_t readyBytes) : readyLimit_(readyBytes) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so that a worker between testing its condition and falling asleep cannot
    // miss it.
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
  // Only after the joins: a worker caught in the middle of a decode finishes it and may still add
  // to ready_.
  freeAll(ready_);
}

void PictureLoader::ask(const std::vector<PictureRequest>& requests) {
  {
    std::lock_guard lock(mutex_);
    for (const PictureRequest& request : requests) {
      const auto& file = request.file;
      // Asking again rescues a running decode that cancel() or askOnly() had marked to be thrown
      // away.
      unwanted_.erase(file);
      const bool known =
          busy_.contains(file) ||
          std::any_of(queue_.begin(), queue_.end(),
                      [&](const auto& q) { return q.file == file; }) ||
          std::any_of(ready_.begin(), ready_.end(), [&](const auto& r) { return r.first == file; });
      // A known file keeps its earlier request as it was: place, urgency and size.
      if (known) continue;
      // Before the first one waiting that is less urgent.
      const int rank = urgency(request);
      // With urgencies 0, 1, 2 waiting, a new 1 goes between the 1 and the 2, so equal ones stay
      // in the order asked.
      queue_.insert(std::find_if(queue_.begin(), queue_.end(),
                                 [&](const PictureRequest& q) { return urgency(q) > rank; }),
                    request);
    }
  }
  wake_.notify_all();
}

void PictureLoader::askOnly(const std::vector<PictureRequest>& requests) {
  std::set<std::filesystem::path> wanted;
  for (const PictureRequest& request : requests) wanted.insert(request.file);
  {
    std::lock_guard lock(mutex_);
    // Emptied whole; ask() below puts back what is still wanted, in the new order.
    queue_.clear();
    unwanted_.clear();
    for (const auto& file : busy_) {
      if (!wanted.contains(file)) unwanted_.insert(file);
    }
    for (auto it = ready_.begin(); it != ready_.end();) {
      if (wanted.contains(it->first)) {
        ++it;
        continue;
      }
      readyBytes_ -= bytesOf(it->second);
      if (it->second.surface) SDL_FreeSurface(it->second.surface);
      it = ready_.erase(it);
    }
  }
  // ask() locks mutex_ itself, and a std::mutex must not be locked twice by one thread, so the
  // block above has to end first.
  ask(requests);
}

void PictureLoader::keepReady(std::filesystem::path file, DecodedPicture picture) {
  readyBytes_ += bytesOf(picture);
  ready_.emplace_back(std::move(file), std::move(picture));
}

DecodedPicture PictureLoader::handOut(
    const std::deque<std::pair<std::filesystem::path, DecodedPicture>>::iterator& it) {
  DecodedPicture picture = std::move(it->second);
  readyBytes_ -= bytesOf(picture);
  ready_.erase(it);
  wake_.notify_all();  // there may be room to decode ahead again
  return picture;
}

DecodedPicture PictureLoader::take(const PictureRequest& request) {
  std::unique_lock lock(mutex_);
  // Otherwise a decode cancelled earlier would be thrown away when done, and the file decoded a
  // second time here.
  unwanted_.erase(request.file);
  done_.wait(lock, [&] { return !busy_.contains(request.file); });
  return takeWhenIdle(request, lock);
}

std::pair<std::filesystem::path, DecodedPicture> PictureLoader::takeOrAnother(
    const PictureRequest& request) {
  std::unique_lock lock(mutex_);
  unwanted_.erase(request.file);
  while (busy_.contains(request.file)) {
    if (!ready_.empty()) {
      std::filesystem::path other = ready_.front().first;
      return {std::move(other), handOut(ready_.begin())};
    }
    // Rather than wait, the caller decodes what the next frame needs that no worker has
    // started, the last of it first, as the workers take it from the front.
    const auto last = std::find_if(queue_.rbegin(), queue_.rend(),
                                   [](const PictureRequest& q) { return q.forNextFrame; });
    if (last != queue_.rend()) {
      PictureRequest other = std::move(*last);
      queue_.erase(std::next(last).base());
      lock.unlock();
      DecodedPicture picture = decodePicture(other);
      return {std::move(other.file), std::move(picture)};
    }
    done_.wait(lock);
  }
  return {request.file, takeWhenIdle(request, lock)};
}

DecodedPicture PictureLoader::takeWhenIdle(const PictureRequest& request,
                                           std::unique_lock<std::mutex>& lock) {
  const auto& file = request.file;
  auto it =
      std::find_if(ready_.begin(), ready_.end(), [&](const auto& r) { return r.first == file; });
  if (it != ready_.end()) return handOut(it);
  // Taken off the queue so that no worker decodes it as well.
  std::erase_if(queue_, [&](const auto& q) { return q.file == file; });
  // Decoding without the lock lets workers and other callers go on. The result goes straight to
  // the caller and never counts in readyBytes_.
  lock.unlock();
  return decodePicture(request);
}

std::optional<std::pair<std::filesystem::path, DecodedPicture>> PictureLoader::takeNextReady() {
  std::lock_guard lock(mutex_);
  if (ready_.empty()) return std::nullopt;
  std::filesystem::path file = ready_.front().first;
  DecodedPicture picture = handOut(ready_.begin());
  return std::make_pair(std::move(file), std::move(picture));
}

void PictureLoader::cancel() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  // Running decodes cannot be stopped, so they are only marked; work() frees their surfaces when
  // it finds the mark.
  unwanted_ = busy_;
  freeAll(ready_);
  readyBytes_ = 0;
  wake_.notify_all();
}

bool PictureLoader::decodeOneAhead() {
  if (!workers_.empty()) return false;
  PictureRequest request;
  {
    std::lock_guard lock(mutex_);
    // Looking at the front is enough: requests for the next frame sort there, and others wait once
    // the ready bytes reach the limit.
    if (queue_.empty() || !(queue_.front().forNextFrame || readyBytes_ < readyLimit_)) return false;
    request = queue_.front();
    queue_.pop_front();
  }
  DecodedPicture picture = decodePicture(request);
  std::lock_guard lock(mutex_);
  keepReady(std::move(request.file), std::move(picture));
  return true;
}

std::size_t PictureLoader::readyCount() const {
  std::lock_guard lock(mutex_);
  return ready_.size();
}

bool PictureLoader::mayStart() const {
  if (queue_.empty()) return false;
  const PictureRequest& next = queue_.front();
  if (next.forNextFrame) return true;
  const std::size_t held = readyBytes_ + busyBytes_;
  // With a limit of 8 MiB and 5 MiB held, a picture of 3 MiB starts and one of 4 MiB waits. When
  // nothing is held any size may start, or a picture above the limit would never be decoded ahead.
  return held == 0 || held + next.decodedBytes <= readyLimit_;
}

void PictureLoader::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || mayStart(); });
    if (stopping_) {
      // SDL keeps its error text per thread; a thread SDL did not start frees it itself.
      SDL_TLSCleanup();
      return;
    }
    PictureRequest request = queue_.front();
    queue_.pop_front();
    // Done under the same lock that took it off the queue, so that no other thread sees the file
    // in neither place and decodes it twice.
    busy_.insert(request.file);
    busyBytes_ += request.decodedBytes;
    lock.unlock();
    DecodedPicture picture = decodePicture(request);
    lock.lock();
    busy_.erase(request.file);
    // Takes off the same estimate that was added; keepReady() then counts the real bytes.
    busyBytes_ -= request.decodedBytes;
    if (unwanted_.erase(request.file) > 0) {
      if (picture.surface) SDL_FreeSurface(picture.surface);
    } else {
      keepReady(std::move(request.file), std::move(picture));
    }
    // Signalled for dropped pictures too, as takers wait for the file to leave busy_, not for it
    // to become ready.
    done_.notify_all();
    wake_.notify_all();  // the bytes it held may let another start
  }
}

}  // namespace engine::sdl
