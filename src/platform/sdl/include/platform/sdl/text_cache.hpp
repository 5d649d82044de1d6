#pragma once
#include "platform/sdl/backend_only.hpp"
// Text as textures, through SDL2_ttf with the fonts shipped in the content folder: lines wrapped
// to the text's width and centred (wrapped_text.hpp). One texture per text, pixel size and
// width, kept while it is drawn and let go after a frame without it. A font is opened once per
// pixel size. A text holding a character of a script the main font lacks is drawn whole in
// that script's font, which lies beside the main one, shaped by HarfBuzz through SDL2_ttf
// (Devanagari's conjuncts and vowel signs need it).

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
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
  struct ScriptFont {
    const char* file;    // beside the main font
    const char* script;  // its ISO 15924 tag, for shaping
    char32_t first, last;
  };
  static constexpr std::array<ScriptFont, 1> kScriptFonts = {
      {{"NotoSansDevanagariUI-Bold.ttf", "Deva", 0x0900, 0x097F}}};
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
  // 0: the main font; 1 + i: kScriptFonts[i].
  static std::size_t fontFor(std::string_view text);
  TTF_Font* font(std::size_t which, int pixelSize);
  void clear();

  SDL_Renderer* renderer_;
  Log& log_;
  std::filesystem::path fontFile_;
  std::array<bool, 1 + kScriptFonts.size()> fontFailed_{};
  std::array<bool, 1 + kScriptFonts.size()> unshapedSaid_{};
  std::map<std::pair<std::size_t, int>, TTF_Font*> fonts_;  // by font and pixel size
  std::map<Key, Entry> entries_;
};

}  // namespace engine::sdl
