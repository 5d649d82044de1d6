// The done button's behaviour: one picture per look, and a clear word when it cannot be saved.

#include "makeup/core/finished_look.hpp"

#include <gtest/gtest.h>

#include "makeup/core/look_classes.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "support/engine_fixture.hpp"

namespace {

struct FailingPhotos final : engine::Photos {
  std::optional<std::filesystem::path> saveFrame(const std::string&, std::string& error) override {
    error = "the pictures folder is full";
    return std::nullopt;
  }
};

class FinishedLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeover::registerLookClasses(engine.registry);
    engine.load([this](engine::Runtime& r) {
      auto& o = r.createObject("finishedlook");
      look = &o.add<makeover::FinishedLook>();
      look->button = &r.createObject("donebtn");
      look->celebration = &r.createObject("celebration");
      look->celebration->setActive(false);
      popper = &r.createObject("confetti", &*look->celebration).add<engine::ParticleEffect>();
      popper->play();
      look->frame = &r.createObject("photoframe");
      look->frame->setActive(false);
      look->hideForPhoto = &r.createObject("topbuttons");
      look->note = &r.createObject("savednote");
      look->note->setActive(false);
      look->noteText = &r.createObject("savedtext", &*look->note).add<engine::Text>();
      auto sound = [&r](const char* name, double seconds) -> engine::AudioSource& {
        auto& s = r.createObject(name).add<engine::AudioSource>();
        s.sound = std::make_shared<engine::Sound>(engine::Sound{name, "sounds/x.ogg", seconds});
        return s;
      };
      look->fanfare = &sound("fanfare", 1.3);
      look->cheer = &sound("cheer", 0.9);
      look->pictureName = "makeover-test";
    });
  }

  engine::Runtime& rt() { return *engine.runtime; }

  testing_support::Engine engine;
  makeover::FinishedLook* look = nullptr;
  engine::ParticleEffect* popper = nullptr;
};

TEST_F(FinishedLookTest, CelebratesThenSavesOnePictureWithTheButtonsOutOfIt) {
  look->celebrate();
  EXPECT_FALSE(look->button->activeSelf());
  EXPECT_FALSE(look->hideForPhoto->activeSelf()) << "the buttons stay out of the picture";
  EXPECT_TRUE(look->frame->activeSelf());
  EXPECT_TRUE(look->celebration->activeSelf());
  EXPECT_TRUE(look->fanfare->isPlaying());
  rt().advanceSeconds(makeover::FinishedLook::kPictureAfter - 0.1);
  EXPECT_TRUE(engine.services.photos().saved.empty()) << "the frame and confetti show first";
  EXPECT_TRUE(look->cheer->isPlaying());
  rt().advanceSeconds(0.2);
  ASSERT_EQ(engine.services.photos().saved, std::vector<std::string>{"makeover-test.png"});
  EXPECT_EQ(look->noteText->text, "Saved to makeover-test.png");
  EXPECT_TRUE(look->note->activeSelf());
  EXPECT_TRUE(look->hideForPhoto->activeSelf());
  look->celebrate();
  rt().advanceSeconds(makeover::FinishedLook::kConfettiFor + 2);
  EXPECT_EQ(engine.services.photos().saved.size(), 1u) << "one look, one picture";
  EXPECT_FALSE(popper->isPlaying()) << "the poppers stop after a while";
}

TEST_F(FinishedLookTest, SaysWhyWhenThePictureCannotBeSaved) {
  FailingPhotos failing;
  rt().services().photos = &failing;
  look->celebrate();
  rt().advanceSeconds(2);
  EXPECT_EQ(look->noteText->text, "The picture could not be saved: the pictures folder is full");
  const auto& log = engine.log.lines();
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "error: the finished look could not be saved: the pictures folder is full"),
            log.end());
}

TEST_F(FinishedLookTest, SaysSoOnAPlatformWithoutPictures) {
  rt().services().photos = nullptr;
  look->celebrate();
  rt().advanceSeconds(2);
  EXPECT_EQ(look->noteText->text, "Pictures cannot be saved here.");
}

}  // namespace
