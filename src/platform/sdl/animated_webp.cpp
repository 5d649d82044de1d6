/*
 * Encodes a series of pictures into one endlessly looping animated WebP, held in memory, with
 * libwebp's animation encoder and muxer. start() fixes the size, add() then takes the frames in
 * order of time, and finish() closes the sequence and appends one more frame losslessly. Both
 * add() and finish() pass their picture through scaled(), so the encoder and the muxer get opaque
 * pixels of the animation's size. Failures come back as false or an empty result, with the reason
 * in `error`.
 */
#include "platform/sdl/animated_webp.hpp"

#include <SDL.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cstring>

#include "platform/sdl/picture_shrink.hpp"
#include "platform/sdl/surface_rows.hpp"

namespace engine::sdl {

struct AnimatedWebp::Parts {
  WebPAnimEncoder* encoder = nullptr;
  int width = 0;
  int height = 0;
  // The encoder may still be null here, when start() could not make one.
  ~Parts() {
    if (encoder) WebPAnimEncoderDelete(encoder);
  }
};

std::unique_ptr<AnimatedWebp> AnimatedWebp::start(int width, int height, std::string& error) {
  WebPAnimEncoderOptions options;
  if (width < 1 || height < 1 || !WebPAnimEncoderOptionsInit(&options)) {
    error = "the animation encoder cannot start";
    return nullptr;
  }
  options.anim_params.loop_count = 0;  // over and over
  // With no mixing, each frame added keeps the lossy coding that add() configures; the lossless
  // last frame is therefore joined on by the muxer in finish().
  options.allow_mixed = 0;
  auto parts = std::make_unique<Parts>();
  parts->encoder = WebPAnimEncoderNew(width, height, &options);
  if (!parts->encoder) {
    error = "the animation encoder cannot start (no memory)";
    return nullptr;
  }
  parts->width = width;
  parts->height = height;
  return std::unique_ptr<AnimatedWebp>(new AnimatedWebp(std::move(parts)));
}

AnimatedWebp::AnimatedWebp(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defaulted here, where Parts is a complete type, as unique_ptr needs that to delete it.
AnimatedWebp::~AnimatedWebp() = default;

std::optional<Pixels> AnimatedWebp::scaled(const Pixels& frame, std::string& error) const {
  const Parts& p = *parts_;
  std::optional<Pixels> out = frame.width == p.width && frame.height == p.height
                                  ? std::optional<Pixels>(frame)
                                  : shrunk(frame, error);
  // A screen is opaque, whatever the renderer left in its alpha.
  if (out) {
    for (Rgba& pixel : out->rows) pixel.a = 255;
  }
  return out;
}

std::optional<Pixels> AnimatedWebp::shrunk(const Pixels& frame, std::string& error) const {
  const Parts& p = *parts_;
  // The surface borrows the frame's pixels without copying them, so `frame` must outlive it;
  // freeing the surface leaves the pixels alone.
  SDL_Surface* source =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(frame.rows.data()), frame.width,
                                         frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!source) {
    error = std::string("cannot scale a frame: ") + SDL_GetError();
    return std::nullopt;
  }
  SDL_Surface* small = shrunkCopy(source, {p.width, p.height});
  SDL_FreeSurface(source);
  if (!small) {
    error = std::string("cannot scale a frame: ") + SDL_GetError();
    return std::nullopt;
  }
  Pixels out{p.width, p.height, std::vector<Rgba>(static_cast<std::size_t>(p.width) * p.height)};
  // Copied row by row, because a surface's rows may be padded while those of Pixels are packed.
  for (int y = 0; y < p.height; ++y) {
    std::memcpy(&out.rows[static_cast<std::size_t>(y) * p.width], rowOf(*small, y),
                static_cast<std::size_t>(p.width) * 4);
  }
  SDL_FreeSurface(small);
  return out;
}

// `atMs` is when the frame begins, and it lasts until the next time given: frames added at 0 and
// 40 show the first for 40 ms. Times must not go backwards, or the encoder refuses the frame.
bool AnimatedWebp::add(const Pixels& frame, int atMs, float quality, std::string& error) {
  const std::optional<Pixels> pixels = scaled(frame, error);
  if (!pixels) return false;
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPPictureInit(&picture)) {
    error = "the animation encoder cannot start";
    return false;
  }
  config.quality = quality;
  config.method = 4;
  // Keeps the import in ARGB; otherwise it would convert the pixels to YUV at once.
  picture.use_argb = 1;
  picture.width = pixels->width;
  picture.height = pixels->height;
  if (!WebPPictureImportRGBA(&picture, reinterpret_cast<const std::uint8_t*>(pixels->rows.data()),
                             pixels->width * 4)) {
    error = "cannot hand a frame to the encoder (no memory)";
    return false;
  }
  const bool added = WebPAnimEncoderAdd(parts_->encoder, &picture, atMs, &config) != 0;
  if (!added)
    error = std::string("cannot encode a frame: ") + WebPAnimEncoderGetError(parts_->encoder);
  WebPPictureFree(&picture);
  return added;
}

std::optional<std::string> AnimatedWebp::finish(const Pixels& last, int atMs, int holdMs,
                                                std::string& error) {
  const std::optional<Pixels> pixels = scaled(last, error);
  if (!pixels) return std::nullopt;
  WebPData frames;
  WebPDataInit(&frames);
  // The null frame marks the end and gives the last added frame its length: added at 960 and
  // closed at 1000, it shows for 40 ms.
  if (!WebPAnimEncoderAdd(parts_->encoder, nullptr, atMs, nullptr) ||
      !WebPAnimEncoderAssemble(parts_->encoder, &frames)) {
    error = std::string("cannot make the animation: ") + WebPAnimEncoderGetError(parts_->encoder);
    WebPDataClear(&frames);
    return std::nullopt;
  }
  // The last frame goes on whole, so that it is exactly what it shows whatever came before.
  std::uint8_t* whole = nullptr;
  const std::size_t wholeSize =
      WebPEncodeLosslessRGBA(reinterpret_cast<const std::uint8_t*>(pixels->rows.data()),
                             pixels->width, pixels->height, pixels->width * 4, &whole);
  // The 1 makes the muxer copy the data, so `frames` can be cleared right after.
  WebPMux* mux = WebPMuxCreate(&frames, 1);
  WebPDataClear(&frames);
  std::optional<std::string> out;
  if (wholeSize > 0 && mux) {
    // Zeroed offsets put the frame at the top left corner, and without blending it replaces the
    // whole canvas.
    WebPMuxFrameInfo frame{};
    frame.bitstream = {whole, wholeSize};
    frame.duration = holdMs;
    frame.id = WEBP_CHUNK_ANMF;
    frame.dispose_method = WEBP_MUX_DISPOSE_NONE;
    frame.blend_method = WEBP_MUX_NO_BLEND;
    WebPData assembled;
    WebPDataInit(&assembled);
    if (WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK &&
        WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK) {
      out = std::string(reinterpret_cast<const char*>(assembled.bytes), assembled.size);
    }
    WebPDataClear(&assembled);
  }
  // A failed encoding, muxer, push or assembly all leave `out` empty and end here.
  if (!out) error = "cannot add the last frame to the animation";
  if (mux) WebPMuxDelete(mux);
  WebPFree(whole);
  return out;
}

}  // namespace engine::sdl
