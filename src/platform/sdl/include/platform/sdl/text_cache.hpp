#pragma once
#include "platform/sdl/backend_only.hpp"
// Text as textures, through SDL2_ttf with the font shipped in the content folder: lines wrapped
// to the text's width and centred (wrapped_text.hpp). One texture per text, pixel size and
// width, kept while it is drawn and let go after a frame without it. The font is opened once
// per pixel size.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "platform/log.hpp"

namespace engine::sdl {

class TextCache {
 public:
  // Where the font lies in the content folder.
  static constexpr const char* kFontFile = "fonts/DejaVuSans-Bold.ttf";
  // Larger texts are drawn at this size and scaled up: a bigger glyph atlas costs memory and
  // shows nothing more on a phone's screen.
  static constexpr int kLargestPixelSize = 400;

  TextCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Changing the font lets go of everything made with the old one.
  void setFontFile(const std::filesystem::path& file);

  struct Rendered {
    SDL_Texture* texture;  // white, premultiplied; tint it with the text's colour
    int width;
    int height;
  };
  // Nothing for empty text, or when the font cannot draw it (logged once).
  std::optional<Rendered> render(const std::string& text, int pixelSize, int wrapWidth);
  // Lets go of the textures this frame did not draw.
  void endFrame();

 private:
  struct Entry {
    Rendered rendered;
    bool used;
  };
  using Key = std::tuple<std::string, int, int>;
  TTF_Font* font(int pixelSize);
  void clear();

  SDL_Renderer* renderer_;
  Log& log_;
  std::filesystem::path fontFile_;
  bool fontFailed_ = false;
  std::map<int, TTF_Font*> fonts_;  // by pixel size
  std::map<Key, Entry> entries_;
};

}  // namespace engine::sdl
