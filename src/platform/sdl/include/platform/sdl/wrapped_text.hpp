#pragma once
#include "platform/sdl/backend_only.hpp"
// Text laid out in lines that fit a width and drawn with each line centred, at a cost linear in
// the text's length. SDL2_ttf's own wrapping measures all the text that is left for every line
// it makes, which costs the square of the length: 3 s for a 64 kB text.

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

// The lines of `text` in `font` at most `width` pixels wide, as SDL2_ttf breaks them: a line
// ends at each newline (which it does not hold), else after the last space among what fits
// (which it holds), else within a word wider than the width on its own. Each measure covers one
// line and at most as much again after it (64 bytes at least), so the whole costs time linear in
// the text.
std::vector<std::string_view> wrappedLines(TTF_Font* font, std::string_view text, int width);

// The lines drawn white on clear, each centred, one line skip apart, on a surface `width` wide
// (wider only for a single glyph wider than that); nullptr with the reason in `error`.
SDL_Surface* renderWrapped(TTF_Font* font, std::string_view text, int width, std::string& error);

}  // namespace engine::sdl
