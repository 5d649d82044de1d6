// Texts broken into lines that fit their width, and drawn as SDL2_ttf would draw them wrapped.

#include "platform/sdl/wrapped_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fixture_scenes.hpp"
#include "platform/sdl/surface_rows.hpp"
#include "platform/sdl/text_cache.hpp"

namespace {

using engine::sdl::wrappedLines;

class WrappedText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    font = TTF_OpenFont((sdl_testing::kFixtures / engine::sdl::TextCache::kFontFile).c_str(), 40);
    ASSERT_TRUE(font) << TTF_GetError();
  }
  void TearDown() override {
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }
  int widthOf(const std::string& text) const {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
  }
  std::vector<std::string> lines(const std::string& text, int width) const {
    std::vector<std::string> out;
    for (std::string_view line : wrappedLines(font, text, width)) out.emplace_back(line);
    return out;
  }

  TTF_Font* font = nullptr;
};

TEST_F(WrappedText, BreaksAtNewlinesAndAtTheLastSpaceThatFits) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(lines("hello", 300), Lines{"hello"});
  EXPECT_EQ(lines("hello\nhi", 300), (Lines{"hello", "hi"}));
  EXPECT_EQ(lines("a\n\nb", 300), (Lines{"a", "", "b"}));
  EXPECT_EQ(lines("hello\n", 300), Lines{"hello"});
  EXPECT_EQ(lines("hello world, this is a text that wraps", 300),
            (Lines{"hello world, ", "this is a text ", "that wraps"}));
}

// Each line fits, the next word (with its space) would not have, and the lines put together
// give back the text: for words, for one word wider than the width, and for letters of two
// bytes, which are never cut in two.
TEST_F(WrappedText, EveryLineFitsAndTheLinesHoldTheWholeText) {
  std::string words;
  while (words.size() < 4096) words += "paint her lips " + std::to_string(words.size()) + " ";
  const std::string oneWord(300, 'w');
  std::string accented;
  while (accented.size() < 600) accented += "\xc3\xa9t\xc3\xa9 ";
  for (const std::string& text : {words, oneWord, accented}) {
    SCOPED_TRACE(text.substr(0, 20));
    const std::vector<std::string> got = lines(text, 300);
    std::string joined;
    for (std::size_t i = 0; i < got.size(); ++i) {
      const std::string& line = got[i];
      ASSERT_FALSE(line.empty());
      EXPECT_LE(widthOf(line), 300) << line;
      EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xc0, 0x80) << "a letter cut in two";
      if (i + 1 < got.size() && text != oneWord) {
        const std::string next = got[i + 1].substr(0, got[i + 1].find(' ') + 1);
        EXPECT_GT(widthOf(line + next), 300) << line << " | " << next;
      }
      joined += line;
    }
    EXPECT_EQ(joined, text);
  }
}

// The look is the one SDL2_ttf's own wrapping gives: the same pixels for the same text (a clear
// pixel's colour aside, which no texture keeps).
TEST_F(WrappedText, DrawsThePixelsSdlTtfDrawsWrapped) {
  TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  const auto pixels = [](SDL_Surface* s) {
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(engine::sdl::rowOf(*s, y));
      for (int x = 0; x < s->w; ++x) out.push_back(row[x] >> 24 == 0 ? 0 : row[x]);
    }
    SDL_FreeSurface(s);
    return out;
  };
  for (const char* text : {"Saved!", "We show adverts of our own.\nTap to go on.",
                           "a longer text that takes a few lines to say what it says",
                           "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww ww"}) {
    SCOPED_TRACE(text);
    std::string error;
    SDL_Surface* ours = engine::sdl::renderWrapped(font, text, 300, error);
    SDL_Surface* theirs = TTF_RenderUTF8_Blended_Wrapped(font, text, {255, 255, 255, 255}, 300);
    ASSERT_TRUE(ours && theirs) << error;
    EXPECT_EQ(std::make_pair(ours->w, ours->h), std::make_pair(theirs->w, theirs->h));
    EXPECT_TRUE(pixels(ours) == pixels(theirs));
  }
}

}  // namespace
