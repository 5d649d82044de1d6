#pragma once
#include "platform/sdl/backend_only.hpp"
// The scene's pictures as textures, each file loaded once and shared by every object that
// shows it. A file that cannot be loaded is logged once, with its name and the reason, and
// draws as nothing.
//
// A picture is loaded when a frame first needs it, so the first frame of a scene waits only
// for what it shows. The rest of the scene's pictures are decoded ahead on worker threads
// (PictureLoader), from the frame after (and after the full sizes below), and made into textures
// for a few milliseconds at the end of each frame, up to a memory budget; beyond it a picture loads
// when it is first shown, and pictures not drawn for a while make room. Decoded pixels are freed as
// soon as their texture is made. A texture has no more pixels than the screen can show of its
// picture (shown_scales.hpp): the scene states the scale of each file, and a texture made smaller
// than a later scale asks for is made again. What the first frame of a scene shows can be made at
// the size it shows at now, less than a zoom later needs: it is then made again at the full size as
// soon as the workers can, and takes its place.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/log.hpp"
#include "platform/sdl/picture_loader.hpp"
#include "platform/sdl/textured_quad.hpp"

namespace engine::sdl {

// What the cache asks the loader to decode of an image whose file is relative to
// `contentDirectory`, kept at its scale in `scales` (by file; 1 where not listed).
PictureRequest pictureRequest(const Image& image, const std::filesystem::path& contentDirectory,
                              const std::map<std::string, float>& scales);

// Pictures being decoded before there is a renderer to make textures of them: a loader already
// asked for them, with the folder their files are relative to.
struct DecodingHeadStart {
  std::unique_ptr<PictureLoader> loader;
  std::filesystem::path contentDirectory;
};

// The size of an image the next frame shows to make first: at `shownNow` (by file, as
// `scales`) where that saves enough to be worth making it twice, else at `scales`.
KeptSize sizeForNow(const Image& image, const std::map<std::string, float>& scales,
                    const std::map<std::string, float>& shownNow);

class ImageCache {
 public:
  // The textures loaded ahead stay within this many bytes; what a frame shows always loads.
  static constexpr std::size_t kAheadBytes = std::size_t{24} << 20;
  // Over the budget, textures not drawn for this many frames are let go of.
  static constexpr std::uint64_t kIdleFrames = 120;
  // A picture the next frame shows smaller than the scene may is made at that size first only
  // when that saves this many bytes.
  static constexpr std::size_t kMadeTwiceBytes = std::size_t{1} << 20;
  // Making textures of pictures decoded ahead takes at most this long in a frame.
  static constexpr Uint64 kUploadMilliseconds = 4;

  ImageCache(SDL_Renderer* renderer, Log& log, int workers = PictureLoader::defaultWorkers());
  // Takes the loader over, with what it has decoded and is decoding: the first prepareScene()
  // keeps those of its pictures that it asks for again.
  ImageCache(SDL_Renderer* renderer, Log& log, DecodingHeadStart headStart);
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // Image files are relative to this folder; changing it lets go of every texture.
  void setContentDirectory(const std::filesystem::path& directory);
  const std::filesystem::path& contentDirectory() const { return contentDirectory_; }

  // The image's texture, loaded now if it is not yet; nullptr when its file cannot be loaded.
  SDL_Texture* texture(const Image& image);
  // A new scene, or a new screen or zoom: lets go of the textures of every file not listed and
  // of those smaller than their scale now asks, and decodes the listed ones ahead: those the
  // next frame shows first, all at once, then the others in this order within the bytes
  // decoding ahead may hold. Files are kept at `scales` (by file; 1 where not listed). Where
  // `shownNow` (the same, for the next frame only) asks less of a picture the next frame shows,
  // that much comes first, and the rest soon after.
  void prepareScene(const std::vector<ImageRef>& shownNext, const std::vector<ImageRef>& later,
                    std::map<std::string, float> scales = {},
                    const std::map<std::string, float>& shownNow = {});
  // Starts decoding these at `scales` (by file, as prepareScene's), ahead of a frame that may
  // show them later, all at once; the next prepareScene() keeps those it asks for again.
  void decodeAhead(const std::vector<ImageRef>& images, const std::map<std::string, float>& scales);
  // Makes textures of the pictures decoded ahead, within the budget; once a frame.
  void endFrame();

  // Why a file could not be loaded, or nothing when it could (or was never asked for).
  const std::string* failure(const std::string& file) const;
  // Whether the picture's texture is made and no pixel of it lets anything under it show.
  bool opaque(const Image& image) const;
  // The part of the picture its texture holds (whole until it is made): only the part that
  // shows anything, so that a picture with clear margins takes less memory and its draws
  // fewer pixels; drawn over that part of its place (partOf), it draws the same pixels.
  UnitRect shownPart(const Image& image) const;
  std::size_t loadedCount() const { return textures_.size(); }
  std::size_t loadedBytes() const { return loadedBytes_; }
  // Counts the times textures were let go of, so that whatever names them can tell.
  std::uint64_t releases() const { return releases_; }

 private:
  struct Loaded {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUsed = 0;  // frame
    KeptSize largest;            // asked for when it was made
    bool opaque = false;         // every pixel
    UnitRect part;               // of the picture that the texture holds
  };
  PictureRequest requestOf(const Image& image) const;
  void clear();
  void release(std::map<std::string, Loaded>::iterator it);
  // Makes the texture of a decoded picture, or logs why it cannot; takes the surface.
  SDL_Texture* keep(const std::string& file, const std::string& name, DecodedPicture&& picture);
  // Makes the texture of a picture decoded ahead, unless it is no longer wanted (or a larger one
  // in place of one made smaller for now); false when the budget is spent, which ends decoding
  // ahead but for those larger copies. Takes the surface.
  bool keepAhead(const std::filesystem::path& path, DecodedPicture picture);
  // Asks the loader for these full sizes, or, until the scene's first frame has been shown,
  // keeps them for then.
  void askFullSizes(std::vector<PictureRequest> requests);
  // Whether what the next frame shows is all in, at its full size.
  bool nextFrameSettled() const;
  // Asks for the full size of a file whose texture was made smaller for now.
  void askFullSize(std::map<std::string, PictureRequest>::iterator fullSize,
                   const std::string& name);
  // The bytes the full sizes still to come will add: the budget keeps room for them.
  std::size_t fullSizesToCome() const;
  // Lets go of idle textures while over the budget.
  void makeRoom();
  // Forgets the pictures asked for ahead, decoded or not.
  void dropAhead();
  // The same, but for the full sizes of textures made smaller for now.
  void dropAheadButFullSizes();

  SDL_Renderer* renderer_;
  Log& log_;
  std::unique_ptr<PictureLoader> loader_;
  std::filesystem::path contentDirectory_;
  std::map<std::string, Loaded> textures_;       // by file
  std::map<std::string, std::string> failures_;  // by file: the message logged
  std::map<std::string, float> scales_;          // by file: of this scene
  struct Ahead {
    std::string file, name;
    PictureRequest request;  // as asked
    bool shownNext = false;  // by the scene's first frame: never held to the budget
    bool fullSize = false;   // of a texture made smaller for now: neither
  };
  std::map<std::filesystem::path, Ahead> ahead_;  // by path: decoded ahead
  // By path: the sizes the last decodeAhead() asked for.
  std::map<std::filesystem::path, KeptSize> decodingAhead_;
  // By file: the full size of a picture asked smaller for the next frame, asked for once the
  // smaller texture is made.
  std::map<std::string, PictureRequest> fullSizes_;
  // Asked ahead once the frame askAheadAt_ ends: the full sizes, then the rest once they are in.
  std::vector<PictureRequest> deferredFullSizes_, deferred_;
  // Frames follow one another (the scene said how much the next shows): what the next frame
  // shows may be made smaller first.
  bool fullSizesLater_ = false;
  std::uint64_t askAheadAt_ = 0;
  std::size_t loadedBytes_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t releases_ = 0;
};

}  // namespace engine::sdl
