#pragma once
#include "platform/sdl/backend_only.hpp"
// Decodes picture files into premultiplied RGBA surfaces, ready to become textures. Files can
// be asked for ahead: worker threads decode them in the order asked, while the frame thread
// goes on. The frame thread takes a picture when it needs it: one already decoded at once, one
// being decoded when the worker is done, any other decoded there and then. Decoding is the slow
// part of loading a picture; making the texture stays on the frame thread, as SDL's renderers
// want. The workers stop while the pictures decoded and not taken reach a number of bytes, so
// that decoding ahead never holds more memory than that (plus the pictures being decoded).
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

namespace engine::sdl {

// A decoded picture: the surface (nullptr when the file could not be decoded) or why not.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  std::string error;
};

// Decodes one file on the calling thread.
DecodedPicture decodePicture(const std::filesystem::path& file);

class PictureLoader {
 public:
  static constexpr std::size_t kReadyBytes = std::size_t{24} << 20;

  // `workers` threads (none: everything on the frame thread), which stop while the pictures
  // decoded and not taken hold `readyBytes`.
  explicit PictureLoader(int workers, std::size_t readyBytes = kReadyBytes);
  ~PictureLoader();
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // The number of worker threads this platform and machine get.
  static int defaultWorkers();

  // Decodes these ahead, after those already asked for; files asked for before are skipped.
  void ask(const std::vector<std::filesystem::path>& files);
  // The picture, decoded by now; the caller owns its surface.
  DecodedPicture take(const std::filesystem::path& file);
  // The oldest picture decoded ahead and not yet taken, if any; the caller owns its surface.
  std::optional<std::pair<std::filesystem::path, DecodedPicture>> takeNextReady();
  // Drops what was asked ahead and frees what was decoded and not taken.
  void cancel();
  // Without workers: decodes the next picture asked ahead. False when none is waiting, and
  // always with workers.
  bool decodeOneAhead();

 private:
  void work();
  // Keeps a decoded picture until it is taken; under the lock.
  void keepReady(std::filesystem::path file, DecodedPicture picture);
  // Hands out the kept picture at `it`; under the lock.
  DecodedPicture handOut(std::deque<std::pair<std::filesystem::path, DecodedPicture>>::iterator it);

  std::mutex mutex_;
  std::condition_variable wake_;  // a job was asked for, a picture taken, or the loader ends
  std::condition_variable done_;  // a job was decoded
  std::deque<std::filesystem::path> queue_;
  std::set<std::filesystem::path> busy_;                                // being decoded
  std::deque<std::pair<std::filesystem::path, DecodedPicture>> ready_;  // oldest first
  std::size_t readyBytes_ = 0;                                          // of ready_'s pixels
  const std::size_t readyLimit_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine::sdl
