/*
 * Draws wrapped texts into textures and hands the same texture back for as long as it keeps being
 * asked for. render() looks a text up by its content, pixel size and wrap width; on a miss it
 * chooses a font by script, opens it on first use and keeps both. endFrame() drops what was not
 * asked for since its last call, so it belongs after a frame's render() calls. The cache owns its
 * textures and fonts: a texture handed out lasts until its entry is dropped or clear() runs.
 */
#include "platform/sdl/text_cache.hpp"

#include <algorithm>

#include "platform/sdl/content_file.hpp"
#include "platform/sdl/premultiplied_texture.hpp"
#include "platform/sdl/wrapped_text.hpp"

namespace engine::sdl {

TextCache::~TextCache() {
  clear();
}

void TextCache::clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
  }
  entries_.clear();
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

// The script fonts are looked for beside the main one, so a new path drops every font and text and
// lets fonts that failed be tried again.
void TextCache::setFontFile(const std::filesystem::path& file) {
  if (file == fontFile_) return;
  clear();
  fontFile_ = file;
  fontFailed_ = {};
}

// Gives 0 for the main font, or 1 + the index in kScriptFonts; the first code point within a
// script's range decides for the whole text.
std::size_t TextCache::fontFor(std::string_view text) {
  // Decodes just enough UTF-8 to find the code points; malformed bytes stay with the main font.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
    if (i + static_cast<std::size_t>(length) > text.size()) break;
    // The mask strips the length bits from the lead byte: for 0xE4, three bytes long, 0x3F >> 2 is
    // 0x0F, which leaves 4.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    for (std::size_t f = 0; f < kScriptFonts.size(); ++f) {
      if (c >= kScriptFonts[f].first && c <= kScriptFonts[f].last) return 1 + f;
    }
    i += static_cast<std::size_t>(length);
  }
  return 0;
}

TTF_Font* TextCache::font(std::size_t which, int pixelSize) {
  if (auto it = fonts_.find({which, pixelSize}); it != fonts_.end()) return it->second;
  // A script's font that cannot be read leaves its texts to the main font.
  if (fontFailed_[which]) return which == 0 ? nullptr : font(0, pixelSize);
  const std::filesystem::path path =
      which == 0 ? fontFile_ : fontFile_.parent_path() / kScriptFonts[which - 1].file;
  TTF_Font* f = nullptr;
  std::string why;
  if (SDL_RWops* file = openContentFile(path, why)) {
    // The 1 hands the file over to SDL2_ttf, which closes it even when the font cannot be opened.
    f = TTF_OpenFontRW(file, 1, pixelSize);
    if (!f) why = std::string("cannot be read (") + TTF_GetError() + ")";
  }
  if (!f) {
    log_.write("error: font " + path.string() + " " + why +
               (which == 0 ? ": texts are not drawn" : ": its texts are drawn in the main font"));
    // Marked for the font at every size, so another pixel size does not open the file or log
    // again.
    fontFailed_[which] = true;
    return which == 0 ? nullptr : font(0, pixelSize);
  }
  if (which > 0 && TTF_SetFontScriptName(f, kScriptFonts[which - 1].script) != 0 &&
      !unshapedSaid_[which]) {
    unshapedSaid_[which] = true;
    log_.write(std::string("warning: font: ") + kScriptFonts[which - 1].script +
               " texts are drawn unshaped: SDL2_ttf was built without HarfBuzz");
  }
  fonts_.emplace(std::pair{which, pixelSize}, f);
  return f;
}

std::optional<TextCache::Rendered> TextCache::render(const std::string& text, int pixelSize,
                                                     int wrapWidth) {
  if (text.empty() || pixelSize <= 0 || pixelSize > kLargestPixelSize) return std::nullopt;
  wrapWidth = std::max(wrapWidth, 1);
  const Key key{text, pixelSize, wrapWidth};
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.used = true;
    if (!it->second.rendered.texture) return std::nullopt;
    return it->second.rendered;
  }
  TTF_Font* f = font(fontFor(text), pixelSize);
  if (!f) return std::nullopt;
  Rendered rendered{nullptr, 0, 0};
  std::string error;
  if (SDL_Surface* surface = renderWrapped(f, text, wrapWidth, error)) {
    rendered.texture = premultipliedTexture(renderer_, surface, error);
    rendered.width = surface->w;
    rendered.height = surface->h;
    SDL_FreeSurface(surface);
  }
  // A failure is kept too, so that it is logged once and not tried again every frame.
  entries_.emplace(key, Entry{rendered, true});
  if (!rendered.texture) {
    log_.write("error: text \"" + text + "\" cannot be drawn: " + error);
    return std::nullopt;
  }
  return rendered;
}

void TextCache::endFrame() {
  // A used entry loses its mark and stays one more round; unless render() marks it again, the next
  // call destroys its texture.
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& entry = it->second;
    if (entry.used) {
      entry.used = false;
      ++it;
      continue;
    }
    if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    it = entries_.erase(it);
  }
}

}  // namespace engine::sdl
