#pragma once
#include "platform/sdl/backend_only.hpp"
// Decodes picture files into premultiplied RGBA surfaces, ready to become textures. Files can
// be asked for ahead: worker threads decode them in the order asked, while the frame thread
// goes on. The frame thread takes a picture when it needs it: one already decoded at once, one
// being decoded when the worker is done, any other decoded there and then. Decoding is the slow
// part of loading a picture; making the texture stays on the frame thread, as SDL's renderers
// want. Decoding ahead waits while the pictures decoded and not taken, with those being decoded
// (at their size before scaling down), would pass a number of bytes, so that it never holds
// more memory than that (or one picture, when that alone is more). Pictures the next frame
// needs are decoded at once, all at the same time.
// A picture larger than asked for is made smaller where it is decoded (picture_shrink), so
// that only the smaller copy waits and becomes a texture.
//
// A browser build without threads has no workers: what is asked ahead is decoded on the frame
// thread, one picture at each call of decodeOneAhead().

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/picture_shrink.hpp"

namespace engine::sdl {

// The same picture stored at fewer pixels: its file and size.
struct PictureCopy {
  std::filesystem::path file;
  KeptSize size;
};

// A file to decode, and the largest size to keep of it: a larger picture is scaled down to fit,
// keeping its shape. 0 x 0: whole.
struct PictureRequest {
  std::filesystem::path file;
  KeptSize largest;
  KeptSize declared = {};  // the size its scene gives it (0 x 0: none), which it may not pass
  // Smaller copies of it: the smallest with every pixel kept is decoded instead.
  std::vector<PictureCopy> smaller = {};
  std::size_t decodedBytes = 0;  // its pixels before scaling down, as far as known
  bool forNextFrame = false;     // decoded at once, whatever the bytes waiting
  bool soon = false;  // decoded after what the next frame needs, before what was asked ahead
};

// A decoded picture: the surface (nullptr when the file could not be decoded) or why not, the
// largest size it was decoded for, and whether every pixel of it is opaque.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  std::string error;
  KeptSize largest;
  bool opaque = false;
  // The part of the surface that shows anything: every pixel outside it is clear, and so is
  // its edge where it does not reach the surface's (what smoothing at its edge reads).
  SDL_Rect shows{};
};

// Decodes one file on the calling thread: the request's, or its smallest copy that has all the
// pixels kept of it. Only a regular file within the content file limit is opened, and only a
// picture whose header keeps within the limits and the size its scene gives it is decoded
// (picture_header.hpp); anything else is an error that says why.
DecodedPicture decodePicture(const PictureRequest& request);
// The copy decodePicture() decodes instead of the request's file, or nullptr.
const PictureCopy* copyDecoded(const PictureRequest& request);
// The same for an open stream, from its start, which it closes.
DecodedPicture decodePictureFrom(SDL_RWops* in, const PictureRequest& request);

class PictureLoader {
 public:
  static constexpr std::size_t kReadyBytes = std::size_t{8} << 20;

  // `workers` threads (none: everything on the frame thread), which decode ahead within
  // `readyBytes`.
  explicit PictureLoader(int workers, std::size_t readyBytes = kReadyBytes);
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // The number of worker threads this platform and machine get.
  static int defaultWorkers();

  // Decodes these ahead, after those already asked for (but pictures for the next frame come
  // before the others, and those wanted soon next); files asked for before are skipped.
  void ask(const std::vector<PictureRequest>& requests);
  // Decodes these ahead instead of what was asked before, in this order. A picture asked for
  // before and again keeps what was decoded of it; the others are dropped, as by cancel().
  void askOnly(const std::vector<PictureRequest>& requests);
  // The picture, decoded by now; the caller owns its surface.
  DecodedPicture take(const PictureRequest& request);
  // The same, but while a worker is still decoding it, another picture comes first where there
  // is one, so that the caller can use the wait: one decoded and not taken, else one the next
  // frame needs that no worker has started, decoded by the caller; each with its file.
  std::pair<std::filesystem::path, DecodedPicture> takeOrAnother(const PictureRequest& request);
  // The oldest picture decoded ahead and not yet taken, if any; the caller owns its surface.
  std::optional<std::pair<std::filesystem::path, DecodedPicture>> takeNextReady();
  // Drops what was asked ahead and frees what was decoded and not taken. Pictures being
  // decoded are freed when done, unless asked for again meanwhile; this does not wait for them.
  void cancel();
  // Without workers: decodes the next picture asked ahead. False when none is waiting, and
  // always with workers.
  bool decodeOneAhead();
  // How many decoded pictures wait to be taken.
  std::size_t readyCount() const;

 private:
  void work();
  // Whether a worker may start on the next job; under the lock.
  bool mayStart() const;
  // Keeps a decoded picture until it is taken; under the lock.
  void keepReady(std::filesystem::path file, DecodedPicture picture);
  // take() once no worker decodes the picture any more; unlocks.
  DecodedPicture takeWhenIdle(const PictureRequest& request, std::unique_lock<std::mutex>& lock);
  // Hands out the kept picture at `it`; under the lock.
  DecodedPicture handOut(
      const std::deque<std::pair<std::filesystem::path, DecodedPicture>>::iterator& it);

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job was asked for, a picture taken, or the loader ends
  std::condition_variable done_;  // a job was decoded
  std::deque<PictureRequest> queue_;
  std::set<std::filesystem::path> busy_;      // being decoded
  std::set<std::filesystem::path> unwanted_;  // being decoded, cancelled since
  std::deque<std::pair<std::filesystem::path, DecodedPicture>> ready_;  // oldest first
  std::size_t readyBytes_ = 0;                                          // of ready_'s pixels
  std::size_t busyBytes_ = 0;  // of the pictures being decoded, before scaling down
  const std::size_t readyLimit_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
