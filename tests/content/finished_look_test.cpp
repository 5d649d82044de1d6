// The done button's behaviour: one picture per look under a name of its own, taken before the
// confetti flies; a toast in friendly words that names no file; the two ways on.

#include "makeup/core/finished_look.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game_classes.hpp"
#include "platform/camera.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/services/wall_clock.hpp"
#include "support/engine_fixture.hpp"

namespace {

// Refuses each frame: it puts a reason into `error` and returns no path, so a test can look for
// that same reason in the log.
struct FailingPhotos final : engine::Photos {
  std::optional<std::filesystem::path> saveFrame(const std::string&, std::string& error) override {
    error = "the pictures folder is full";
    return std::nullopt;
  }
  std::filesystem::path folder() const override { return "full"; }
};

// Her tallest hair's top and her dress's hem, in her frame.
constexpr float kLookTop = 5.45f;
// With the top above, she is 5.45 + 6.66 = 12.11 units tall at scale 1, the height that has to fit
// between the frame's bands.
constexpr float kLookBottom = -6.66f;

// Builds by hand the objects a FinishedLook points at, so that a test needs only celebrate() and
// the passing of time. What the look is to reveal later starts inactive; the done button and the
// top buttons start active, so their hiding can be seen.
class FinishedLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeover::registerGameClasses(engine.registry);
    engine.load([this](engine::Runtime& r) {
      auto& o = r.createObject("finishedlook");
      look = &o.add<makeover::FinishedLook>();
      look->button = &r.createObject("donebtn");
      look->celebration = &r.createObject("celebration");
      look->celebration->setActive(false);
      look->confetti = &r.createObject("confetti");
      look->confetti->setActive(false);
      // The popper hangs under the confetti, so it is out of the picture as long as its parent is
      // inactive. It is set playing here so that the first test can see it stopped at the end.
      popper = &r.createObject("popper", &*look->confetti).add<engine::ParticleEffect>();
      popper->play();
      look->frame = &r.createObject("photoframe");
      look->frame->setActive(false);
      look->hideForPhoto = &r.createObject("topbuttons");
      look->note = &r.createObject("savednote");
      look->note->setActive(false);
      look->noteText = &r.createObject("savedtext", &*look->note).add<engine::Text>();
      look->thumbnail = &r.createObject("savedpicture", &*look->note).add<engine::UiImage>();
      // This is the 9:16 shape. WholeLook expects the height to stay 208 and the width to follow
      // the screen: 1080 x 2400 gives 208 * 1080 / 2400 = 93.6.
      look->thumbnail->size = {117, 208};
      look->endButtons = &r.createObject("endbuttons");
      look->endButtons->setActive(false);
      auto sound = [&r](const char* name, double seconds) -> engine::AudioSource& {
        auto& s = r.createObject(name).add<engine::AudioSource>();
        s.sound = std::make_shared<engine::Sound>(engine::Sound{name, "sounds/x.ogg", seconds});
        return s;
      };
      look->fanfare = &sound("fanfare", 1.3);
      look->cheer = &sound("cheer", 0.9);
      // The first part of the saved file's name; the clock's date and time follow it.
      look->pictureName = "model-test";
      look->model = &r.createObject("modle");
      look->lookTop = kLookTop;
      look->lookBottom = kLookBottom;
      // Her middle lies 0.12 to the left of her origin, so centring her means moving her right by
      // 0.12 times her scale.
      look->lookMiddle = -0.12f;
      // Heights of the frame's bands in canvas pixels. WholeLook repeats 45 and 105 as plain
      // numbers, so change them together.
      look->frameTop = 45;
      look->frameBottom = 105;
    });
    // A fixed time lets the file name be compared exactly: 15:30:05 becomes 153005.
    engine.services.clock().set("2026-12-24T15:30:05");
  }

  engine::Runtime& rt() { return *engine.runtime; }

  testing_support::Engine engine;
  makeover::FinishedLook* look = nullptr;
  engine::ParticleEffect* popper = nullptr;
};

TEST_F(FinishedLookTest, SavesOnePictureBeforeTheConfettiThenOffersTheWaysOn) {
  look->celebrate();
  EXPECT_FALSE(look->button->activeSelf());
  EXPECT_FALSE(look->hideForPhoto->activeSelf()) << "the buttons stay out of the picture";
  EXPECT_TRUE(look->frame->activeSelf());
  EXPECT_TRUE(look->celebration->activeSelf());
  EXPECT_TRUE(look->fanfare->isPlaying());
  // Stops 0.1 s short of the picture; the 0.2 s step further down then carries the time to 0.1 s
  // past it.
  rt().advanceSeconds(makeover::FinishedLook::kPictureAfter - 0.1);
  EXPECT_TRUE(engine.services.photos().saved.empty()) << "the frame and sparkles show first";

  // The picture is taken in a frame where no confetti is out yet.
  bool confettiInPicture = true;
  // Calls onSave at the very moment of saving, then passes the frame on to the recording service,
  // so the saved names can still be checked. A local struct can't use the test's local variables
  // directly, hence the callback and the reference.
  struct WatchingPhotos final : engine::Photos {
    std::function<void()> onSave;
    engine::RecordingPhotos& inner;
    explicit WatchingPhotos(engine::RecordingPhotos& r) : inner(r) {}
    std::optional<std::filesystem::path> saveFrame(const std::string& name,
                                                   std::string& error) override {
      onSave();
      return inner.saveFrame(name, error);
    }
    std::filesystem::path folder() const override { return inner.folder(); }
  } watching(engine.services.photos());
  // Reads activeInHierarchy rather than activeSelf, because an inactive parent would keep the
  // confetti out of the picture just as well.
  watching.onSave = [&] { confettiInPicture = look->confetti->activeInHierarchy(); };
  // Swapped in after celebrate() has begun, so the test passes only if the service is looked up
  // when the picture is taken.
  rt().services().photos = &watching;
  rt().advanceSeconds(0.2);
  // The flag began as true, so this also fails if the watching service was never asked to save.
  EXPECT_FALSE(confettiInPicture);
  // Comparing the whole list checks the count as well as the name.
  ASSERT_EQ(engine.services.photos().saved,
            std::vector<std::string>{"model-test-2026-12-24-153005.png"});
  EXPECT_TRUE(look->confetti->activeSelf());
  EXPECT_TRUE(look->cheer->isPlaying());
  EXPECT_TRUE(look->note->activeSelf());
  EXPECT_EQ(look->noteText->text, "Your picture is saved!") << "no file name, no folder";
  ASSERT_TRUE(look->thumbnail->picture);
  EXPECT_TRUE(std::filesystem::path(look->thumbnail->picture->file).is_absolute());
  EXPECT_EQ(std::filesystem::path(look->thumbnail->picture->file).filename(),
            "model-test-2026-12-24-153005.png")
      << "the toast shows the picture just saved";
  EXPECT_EQ(look->thumbnail->picture->width, 1080) << "the picture is the screen's frame";
  EXPECT_EQ(look->thumbnail->picture->height, 1920);
  EXPECT_TRUE(look->hideForPhoto->activeSelf());
  EXPECT_FALSE(look->endButtons->activeSelf());

  // Waits out the growing too, since the scale reaches 1 only at its end.
  rt().advanceSeconds(makeover::FinishedLook::kButtonsAfter +
                      makeover::FinishedLook::kButtonsGrowFor);
  EXPECT_TRUE(look->endButtons->activeSelf());
  EXPECT_FLOAT_EQ(look->endButtons->localScale().x, 1.0f);
  // A second press on the same look must not save again, however long the wait; the picture count
  // below stays at 1.
  look->celebrate();
  rt().advanceSeconds(makeover::FinishedLook::kConfettiFor + 2);
  EXPECT_EQ(engine.services.photos().saved.size(), 1u) << "one look, one picture";
  EXPECT_FALSE(popper->isPlaying()) << "the poppers stop after a while";
}

// On each phone shape the picture shows her from the top of her hair to her hem, between the
// frame's bands, and she has drawn back before it is taken.
class WholeLook : public FinishedLookTest, public ::testing::WithParamInterface<engine::Screen> {};

TEST_P(WholeLook, FillsThePictureFromHairToHemBeforeItIsTaken) {
  rt().setScreen(GetParam());
  const engine::Camera& camera = rt().camera();
  // World units per canvas pixel: canvasScale leads from canvas to screen pixels, and dividing by
  // pixelsPerUnit leads on to the world.
  const float perCanvasPixel = camera.canvasScale() / camera.pixelsPerUnit();
  // The view's middle is taken as y = 0, so its edges lie at plus and minus halfSize().y, and each
  // band eats inwards from its edge.
  const float top = camera.halfSize().y - 45 * perCanvasPixel;
  const float bottom = -camera.halfSize().y + 105 * perCanvasPixel;
  float scaleInPicture = 0;
  struct WatchingPhotos final : engine::Photos {
    std::function<void()> onSave;
    std::optional<std::filesystem::path> saveFrame(const std::string&, std::string&) override {
      onSave();
      return std::filesystem::path("/pictures/look.png");
    }
    std::filesystem::path folder() const override { return "/pictures"; }
  } watching;
  // Her scale is noted during the save and compared with the one she has afterwards; a difference
  // would mean she was still shrinking when the picture was taken.
  watching.onSave = [&] { scaleInPicture = look->model->localScale().x; };
  rt().services().photos = &watching;

  look->celebrate();
  rt().advanceSeconds(makeover::FinishedLook::kPictureAfter + 0.1);
  const engine::GameObject& her = *look->model;
  const float scale = her.localScale().x;
  EXPECT_FLOAT_EQ(scaleInPicture, scale);
  EXPECT_LE(scale, 1.0f);
  // A height y in her frame lands at her position plus y times her scale. At scale 0.5 her hem
  // would lie 3.33 below her origin.
  EXPECT_NEAR(her.localPosition().y + kLookBottom * scale, bottom, 1e-4) << "her hem on the band";
  EXPECT_LE(her.localPosition().y + kLookTop * scale, top + 1e-4) << "her hair in the picture";
  // She is never enlarged, so at scale 1 there may be room left above her hair. At a smaller scale
  // her hair has to come within 0.001 of the upper band, or she was shrunk more than needed.
  EXPECT_TRUE(scale == 1.0f || her.localPosition().y + kLookTop * scale > top - 1e-3)
      << "as large as the picture allows";
  EXPECT_NEAR(her.localPosition().x, 0.12f * scale, 1e-5) << "centred";
  EXPECT_EQ(look->celebration->localScale(), her.localScale()) << "the sparkles come along";
  // Its copy in the toast keeps the screen's shape, as high as the card holds it.
  EXPECT_NEAR(look->thumbnail->size.x / look->thumbnail->size.y,
              static_cast<float>(GetParam().width) / static_cast<float>(GetParam().height), 1e-4);
  EXPECT_FLOAT_EQ(look->thumbnail->size.y, 208);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, WholeLook,
                         ::testing::Values(engine::Screen{1080, 1920}, engine::Screen{1170, 2532},
                                           engine::Screen{1080, 2400}));

TEST(FinishedLookName, ANewNameForEveryPlay) {
  engine::FixedWallClock clock;
  ASSERT_TRUE(clock.set("2027-01-02T09:05:59"));
  EXPECT_EQ(makeover::FinishedLook::pictureFileName("model-six", clock.nowLocal()),
            "model-six-2027-01-02-090559");
  // One second past 09:05:59 carries into the minute, giving 090600. The name has no ending here;
  // the saved file has ".png" added.
  clock.advance(std::chrono::seconds(1));
  EXPECT_EQ(makeover::FinishedLook::pictureFileName("model-six", clock.nowLocal()),
            "model-six-2027-01-02-090600");
}

TEST_F(FinishedLookTest, PlayAgainLoadsHerSceneFromItsStart) {
  bool reloaded = false;
  rt().registerScene(7, [&](engine::Runtime& r) {
    reloaded = true;
    r.createObject("fresh");
  });
  std::string error;
  ASSERT_TRUE(rt().loadSceneNow(7, &error)) << error;
  // The first load ran the builder too, so the flag is cleared to let only playAgain() set it.
  reloaded = false;
  // None of its references are set: playing again has to work without them.
  auto& again = rt().createObject("again").add<makeover::FinishedLook>();
  again.playAgain();
  rt().step();
  EXPECT_TRUE(reloaded);
  EXPECT_EQ(rt().sceneIndex(), 7);
}

TEST_F(FinishedLookTest, AFailedPictureIsSaidKindlyAndLoggedWithItsReason) {
  FailingPhotos failing;
  rt().services().photos = &failing;
  look->celebrate();
  // Long enough to pass the moment of the picture, when the save is refused.
  rt().advanceSeconds(2);
  EXPECT_EQ(look->noteText->text, "Oh no, the picture could not be saved.");
  EXPECT_FALSE(look->thumbnail->gameObject().activeSelf());
  const auto& log = engine.log.lines();
  // The child reads only the friendly sentence; the service's reason has to reach the log word for
  // word.
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "error: the finished look could not be saved: the pictures folder is full"),
            log.end());

  rt().services().photos = nullptr;
  // A new component is needed, because one that has already celebrated takes no second picture. It
  // shares the fixture's objects, but its picture name, model and measures keep their defaults.
  auto& again = rt().createObject("again").add<makeover::FinishedLook>();
  again.button = look->button;
  again.celebration = look->celebration;
  again.confetti = look->confetti;
  again.frame = look->frame;
  again.hideForPhoto = look->hideForPhoto;
  again.note = look->note;
  again.noteText = look->noteText;
  again.thumbnail = look->thumbnail;
  again.endButtons = look->endButtons;
  again.fanfare = look->fanfare;
  again.cheer = look->cheer;
  again.celebrate();
  rt().advanceSeconds(2);
  EXPECT_EQ(look->noteText->text, "Oh no, the picture could not be saved.")
      << "no photos service on this platform";
}

}  // namespace
