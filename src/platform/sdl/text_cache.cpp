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

void TextCache::setFontFile(const std::filesystem::path& file) {
  if (file == fontFile_) return;
  clear();
  fontFile_ = file;
  fontFailed_ = false;
}

TTF_Font* TextCache::font(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  if (fontFailed_) return nullptr;
  TTF_Font* f = nullptr;
  std::string why;
  if (SDL_RWops* file = openContentFile(fontFile_, why)) {
    f = TTF_OpenFontRW(file, 1, pixelSize);
    if (!f) why = std::string("cannot be read (") + TTF_GetError() + ")";
  }
  if (!f) {
    log_.write("error: font " + fontFile_.string() + " " + why + ": texts are not drawn");
    fontFailed_ = true;
    return nullptr;
  }
  fonts_.emplace(pixelSize, f);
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
  TTF_Font* f = font(pixelSize);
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
