#include "platform/sdl/wrapped_text.hpp"

#include <algorithm>

namespace engine::sdl {

namespace {

// The bytes of the first `characters` code points of UTF-8 `text` (as SDL2_ttf counts them).
std::size_t bytesOf(std::string_view text, int characters) {
  std::size_t at = 0;
  for (int n = 0; n < characters && at < text.size(); ++n) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xc0) == 0x80) ++at;
  }
  return at;
}

// The bytes at the start of `text` that fit `width`: measured over a window that doubles while
// all of it fits, so that a measure looks at most twice as far as the line reaches.
std::size_t fittingBytes(TTF_Font* font, std::string_view text, int width) {
  std::string window;
  for (std::size_t span = 64;; span *= 2) {
    window.assign(text.substr(0, span));
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(font, window.c_str(), width, &extent, &count) != 0) return window.size();
    const std::size_t fit = bytesOf(window, count);
    if (fit < window.size() || window.size() == text.size()) return fit;
  }
}

void addParagraph(TTF_Font* font, std::string_view paragraph, int width,
                  std::vector<std::string_view>& lines) {
  if (paragraph.empty()) {
    lines.push_back(paragraph);
    return;
  }
  while (!paragraph.empty()) {
    const std::size_t fit = fittingBytes(font, paragraph, width);
    if (fit >= paragraph.size()) {
      lines.push_back(paragraph);
      return;
    }
    // The line ends after the last space among what fits, which it keeps (so it is centred
    // with it, as SDL2_ttf centres its lines); a line with no space is cut inside its word,
    // after at least one character.
    const std::size_t space = paragraph.substr(0, fit).find_last_of(' ');
    const std::size_t end =
        space != std::string_view::npos ? space + 1 : std::max(fit, bytesOf(paragraph, 1));
    lines.push_back(paragraph.substr(0, end));
    paragraph.remove_prefix(end);
  }
}

}  // namespace

std::vector<std::string_view> wrappedLines(TTF_Font* font, std::string_view text, int width) {
  std::vector<std::string_view> lines;
  // A newline at the very end starts no line of its own.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  for (;;) {
    const std::size_t newline = text.find('\n');
    addParagraph(font, text.substr(0, newline), width, lines);
    if (newline == std::string_view::npos) return lines;
    text.remove_prefix(newline + 1);
  }
}

SDL_Surface* renderWrapped(TTF_Font* font, std::string_view text, int width, std::string& error) {
  const std::vector<std::string_view> lines = wrappedLines(font, text, width);
  std::vector<SDL_Surface*> drawn;
  std::string line;
  int widest = width;
  for (std::string_view l : lines) {
    line.assign(l);
    SDL_Surface* s =
        line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
    if (!line.empty() && !s) error = TTF_GetError();
    if (s) widest = std::max(widest, s->w);
    drawn.push_back(s);
  }
  const int skip = TTF_FontLineSkip(font);
  SDL_Surface* out = error.empty() ? SDL_CreateRGBSurfaceWithFormat(
                                         0, widest, skip * static_cast<int>(lines.size()), 32,
                                         SDL_PIXELFORMAT_ARGB8888)
                                   : nullptr;
  if (!out && error.empty()) error = SDL_GetError();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SDL_Surface* s = drawn[i];
    if (!s) continue;
    if (out) {
      // Copied as they are, alpha and all: the lines do not overlap.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect at{widest / 2 - s->w / 2, skip * static_cast<int>(i), s->w, s->h};
      SDL_BlitSurface(s, nullptr, out, &at);
    }
    SDL_FreeSurface(s);
  }
  return out;
}

}  // namespace engine::sdl
