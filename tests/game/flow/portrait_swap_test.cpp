// The portrait dressed as the chosen model: at scene start from the game state, and at a pick.

#include <gtest/gtest.h>

#include <string>

#include "flow/game_state.hpp"
#include "flow/portrait_swap.hpp"
#include "game_classes.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::GameObject;

// The name is what identifies a picture in these tests, since shown() reads it back; size and file
// play no part in the checks.
engine::ImageRef picture(const std::string& name) {
  return std::make_shared<engine::Image>(engine::Image{name, name + ".png", 10, 10, 100});
}

// Follows the renderer and its image without a check, so the object must have both. The reference
// points into the image and should be used at once.
const std::string& shown(const GameObject& o) {
  return o.get<engine::SpriteRenderer>()->image->name;
}

class PortraitSwapTest : public ::testing::Test {
 protected:
  // Pictures exist for models 0 to 2, which makes kModels itself the first index without any.
  static constexpr int kModels = 3;

  void SetUp() override {
    makeover::registerGameClasses(engine.registry);
    // GameState is one instance shared by every test in the process, so the choice found here is
    // put back in TearDown.
    keptModel = makeover::GameState::instance().chosenModel;
  }
  void TearDown() override { makeover::GameState::instance().chosenModel = keptModel; }

  // A portrait in model 0's pictures, with three models' pictures waiting under holders.
  void load() {
    engine.load([this](engine::Runtime& r) {
      GameObject& portrait = r.createObject("portrait");
      skin = &r.createObject("face", &portrait);
      hair = &r.createObject("hair", &portrait);
      eyes = &r.createObject("eyeballs", &portrait);
      // No model's picture is named "start", so a part that was never dressed can be told from one
      // wearing model 0.
      for (GameObject* o : {skin, hair}) o->add<engine::SpriteRenderer>().image = picture("start");
      // The eyes object has no renderer of its own; its pictures go on the two children, and both
      // must change together.
      for (int i = 0; i < 2; ++i) {
        irises[i] = &r.createObject("iris", eyes);
        irises[i]->add<engine::SpriteRenderer>().image = picture("start");
      }
      auto& swap = portrait.add<makeover::PortraitSwap>();
      swap.skin = skin;
      swap.hair = hair;
      swap.eyes = eyes;
      GameObject* holders[3];
      const char* parts[3] = {"skin", "hair", "eyes"};
      for (int p = 0; p < 3; ++p) {
        holders[p] = &r.createObject(std::string(parts[p]) + "pictures");
        // The holders are inactive, so the swap has to read its pictures from objects that are not
        // in play.
        holders[p]->setActive(false);
        for (int m = 0; m < kModels; ++m) {
          // A picture's place among the holder's children is its model number: child 2 under the
          // hair holder carries "hair2".
          r.createObject("model", holders[p]).add<engine::SpriteRenderer>().image =
              picture(std::string(parts[p]) + std::to_string(m));
        }
      }
      swap.skinPictures = holders[0];
      swap.hairPictures = holders[1];
      swap.eyePictures = holders[2];
    });
  }
  makeover::PortraitSwap& swap() {
    return *engine.runtime->findObject("portrait")->get<makeover::PortraitSwap>();
  }
  void expectWorn(int model) {
    const std::string m = std::to_string(model);
    EXPECT_EQ(shown(*skin), "skin" + m);
    EXPECT_EQ(shown(*hair), "hair" + m);
    EXPECT_EQ(shown(*irises[0]), "eyes" + m);
    EXPECT_EQ(shown(*irises[1]), "eyes" + m);
  }

  testing_support::Engine engine;
  int keptModel = 0;
  GameObject *skin = nullptr, *hair = nullptr, *eyes = nullptr;
  GameObject* irises[2] = {};
};

TEST_F(PortraitSwapTest, WearsTheChosenModelWhenTheSceneStartsAndAtEveryPick) {
  makeover::GameState::instance().chosenModel = 2;
  load();
  EXPECT_EQ(shown(*skin), "start") << "nothing changes before the scene's first frame";
  // The first frame dresses the portrait, which is why the choice had to be set before this step.
  engine.runtime->step();
  expectWorn(2);
  swap().wear(1);
  expectWorn(1);
  EXPECT_TRUE(engine.log.lines().empty());
}

TEST_F(PortraitSwapTest, AModelWithoutPicturesIsLoggedAndLeavesThePortraitWhole) {
  makeover::GameState::instance().chosenModel = 0;
  load();
  engine.runtime->step();
  // A pick bound in the scene, as the selection buttons call it.
  ASSERT_TRUE(engine.runtime->callMethod(*engine.runtime->findObject("portrait"), "PortraitSwap",
                                         "wear", engine::FieldValue(kModels)));
  // Skin, hair and both irises still show model 0, so the failed pick left no part half changed.
  expectWorn(0);
  ASSERT_EQ(engine.log.lines().size(), 1u);
  EXPECT_NE(engine.log.lines()[0].find("a picture of model 3"), std::string::npos)
      << engine.log.lines()[0];
}

}  // namespace
