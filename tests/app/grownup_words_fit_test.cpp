// Every text a parent reads fits its box in every language: each is drawn with the shipped
// fonts at its size, wrapped to its box's width, and must not come out wider or taller.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/headless_game.hpp"
#include "flow/grownup_text.hpp"
#include "flow/grownup_words.hpp"
#include "game_classes.hpp"
#include "makeup/core/finished_look.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/ui.hpp"
#include "services/house_advertising.hpp"

namespace {

namespace fs = std::filesystem;
using makeover::GrownupWords;

// What a text is held against: `what` names the place in failure messages, and `size` bounds the
// drawn text in both directions.
struct Box {
  std::string what;
  float fontSize;
  engine::Vec2 size;
};

// The object must carry a Text: the pointer is followed without a check.
Box boxOf(const engine::GameObject& o) {
  const auto& t = *o.get<engine::Text>();
  return {o.name(), t.fontSize, t.size};
}

class GrownupWordsFit : public ::testing::Test {
 protected:
  void SetUp() override {
    // No SDL subsystem is needed, as a software renderer draws into plain memory; the test runs
    // without a display.
    ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // The small surface only gives the renderer something to draw on. Texts are measured by their
    // own drawn size, so they may be larger than it.
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    makeover::registerGameClasses(registry);
  }
  void TearDown() override {
    // The cache was built on the renderer and given a font file, so it goes before the renderer
    // and SDL_ttf do.
    texts.reset();
    // TearDown also runs after an ASSERT in SetUp has failed, when either pointer may still be
    // null.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
  }
  // Draws `text` in `box`; a failure names the language and the text.
  void fits(const std::string& language, const Box& box, const std::string& text) {
    // The box's width is the wrapping width, so a text that is too long for one line grows
    // downwards and is caught by the height check.
    const auto drawn =
        texts->render(text, static_cast<int>(box.fontSize), static_cast<int>(box.size.x));
    // In a helper an ASSERT leaves only the helper: the test goes on with its next text, and this
    // one is not counted.
    ASSERT_TRUE(drawn) << language << ": " << box.what << ": \"" << text << "\" is not drawn";
    EXPECT_LE(drawn->width, box.size.x) << language << ": " << box.what << ": \"" << text << "\"";
    EXPECT_LE(drawn->height, box.size.y) << language << ": " << box.what << ": \"" << text << "\"";
    ++drawnTexts;
  }

  engine::ClassRegistry registry;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::Log log;
  std::unique_ptr<engine::sdl::TextCache> texts;
  int drawnTexts = 0;
};

TEST_F(GrownupWordsFit, EveryTextFitsItsBoxInEveryLanguage) {
  const fs::path content = MAKEOVER_BUILT_CONTENT_DIR;
  texts = std::make_unique<engine::sdl::TextCache>(renderer, log);
  texts->setFontFile(content / engine::sdl::TextCache::kFontFile);
  for (std::string_view code : GrownupWords::kLanguages) {
    const std::string language(code);
    // Each language gets a game of its own, so no setting or text of the language before is
    // carried over.
    makeover::driver::GameSetup setup;
    setup.sceneDirectory = content / "scenes";
    setup.contentDirectory = content;
    setup.echoLog = false;
    makeover::driver::HeadlessGame game(registry, setup);
    engine::Runtime& rt = game.runtime();
    // Set before the scene is loaded; the check of `words.language()` below confirms that it took
    // effect.
    rt.settings().set(GrownupWords::kLanguageSetting, language);
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow(0, &error)) << error;
    const GrownupWords& words = GrownupWords::instance(rt);
    ASSERT_EQ(words.language(), language);

    // The words the launch scene shows by key: the gate's and the corner's.
    int keyed = 0;
    const engine::GameObject* question = nullptr;
    const engine::GameObject* looksSummary = nullptr;
    const engine::GameObject* looksNote = nullptr;
    const engine::GameObject* deleteWords = nullptr;
    const engine::GameObject* languageName = nullptr;
    for (const engine::GameObject* o : rt.objects(true)) {
      if (const auto* t = o->get<makeover::GrownupText>()) {
        fits(language, boxOf(*o), words.text(t->key));
        ++keyed;
      }
      if (o->name() == "gatequestion") question = o;
      if (o->name() == "lookssummary") looksSummary = o;
      if (o->name() == "looksnote") looksNote = o;
      if (o->name() == "lookdeletewords") deleteWords = o;
      if (o->name() == "languagename") languageName = o;
    }
    // Guards the loop above: had it found no keyed texts, it would have checked nothing and still
    // passed.
    EXPECT_GE(keyed, 6) << language;

    // The words the game sets: the gate's three longest digits, how many looks are kept and
    // what became of one, every language's own name on the language button, the consent card
    // and the saved picture's note.
    ASSERT_TRUE(question && looksSummary && looksNote && deleteWords && languageName);
    std::vector<std::string> digits;
    for (int d = 1; d <= 9; ++d) digits.push_back(words.digit(d));
    // Longest first, so the first three make the widest question: English words would put three,
    // seven and eight, of five letters each, in front.
    std::sort(digits.begin(), digits.end(),
              [](const auto& a, const auto& b) { return a.size() > b.size(); });
    fits(language, boxOf(*question), digits[0] + ", " + digits[1] + ", " + digits[2]);
    // Puts a value in place of the first mark, so "{n}" becomes "60" and the text is measured as a
    // parent would see it. A text without the mark comes back unchanged.
    const auto filled = [&](const char* key, const char* mark, const std::string& value) {
      std::string text = words.text(key);
      if (const std::size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, std::string_view(mark).size(), value);
      return text;
    };
    for (const std::string& text : {words.text("picturesNotSaved"), words.text("looksNone"),
                                    words.text("looksOne"), filled("looksMany", "{n}", "60")})
      fits(language, boxOf(*looksSummary), text);
    for (const std::string& text :
         {words.text("lookDeleted"), words.text("lookNotDeleted"), words.text("timelapseNotMade"),
          filled("timelapseMaking", "{n}", "100"),
          filled("timelapseSaved", "{file}", "model-seven-2027-01-03-191528.webp"),
          filled("timelapseOffered", "{file}", "model-seven-2027-01-03-191528.webp")})
      fits(language, boxOf(*looksNote), text);
    // Both words appear on the same label, so each has to fit the one box.
    for (const char* key : {"delete", "sure"}) fits(language, boxOf(*deleteWords), words.text(key));
    fits(language, boxOf(*languageName), words.text("name"));
    using Ads = makeover::HouseAdvertising;
    // This box comes from the constants of HouseAdvertising and not from an object of the scene.
    fits(language,
         {"consent", Ads::kConsentFontSize, {Ads::kConsentTextWidth, Ads::kConsentTextHeight}},
         words.text("consent"));

    // The note under the finished picture is in another scene, so the launch scene's objects are
    // all dealt with before this load.
    ASSERT_TRUE(rt.loadSceneNow(3, &error)) << error;
    const auto* look = rt.findBehaviour<makeover::FinishedLook>();
    ASSERT_NE(look, nullptr);
    for (const char* key : {"pictureSaved", "pictureNotSaved"})
      fits(language, boxOf(look->noteText->gameObject()), words.text(key));
  }
  // A language that runs through draws at least 6 + 1 + 4 + 6 + 2 + 1 + 1 + 2 = 23 texts. The
  // floor of 130 keeps the test from passing on an empty language list or on texts that were
  // skipped.
  EXPECT_GE(drawnTexts, 10 * 13);
  // Only the text cache writes to this log, so a complaint of its own fails the test even if the
  // sizes were right.
  for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

}  // namespace
