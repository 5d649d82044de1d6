// Every row of every stroke-step class: a contact of that tool with a dot of that name counts,
// the step completes at exactly the completion number, the brush sounds where the row says so
// and never otherwise, and names compare exactly.

#include <gtest/gtest.h>

#include <cctype>

#include "game/makeup/model_scene.hpp"
#include "platform/runtime.hpp"

namespace {

using makeover::strokeStepKinds;
using testing_support::ChainSpec;
using testing_support::ModelScene;

std::string otherCase(std::string name) {
  for (char& c : name) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      c = std::isupper(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c))
                                                      : static_cast<char>(std::toupper(c));
      break;
    }
  }
  return name;
}

std::string otherBlank(std::string name) {
  if (!name.empty() && name.back() == ' ') {
    name.pop_back();
  } else {
    name.push_back(' ');
  }
  return name;
}

TEST(EveryStrokeStepClass, TwentyClassesWithDistinctToolNames) {
  EXPECT_EQ(strokeStepKinds().size(), 20u);
  for (const auto& kind : strokeStepKinds()) {
    for (std::size_t i = 0; i < kind.table.size(); ++i) {
      for (std::size_t j = i + 1; j < kind.table.size(); ++j) {
        EXPECT_NE(kind.table[i].tool, kind.table[j].tool) << kind.className;
      }
    }
  }
}

TEST(EveryStrokeStepClass, EveryRowCountsCompletesAndSoundsAsItSays) {
  for (const auto& kind : strokeStepKinds()) {
    for (std::size_t r = 0; r < kind.table.size(); ++r) {
      const makeover::ContactRow& row = kind.table[r];
      SCOPED_TRACE(std::string(kind.className) + " \"" + std::string(row.tool) + "\"");
      ModelScene scene{ChainSpec{&kind, {r}}, {}, {}};
      auto& s = scene.chains[0][0];
      auto& brush = *scene.brush->get<engine::AudioSource>();
      auto& layer = *s.layer->get<engine::SpriteRenderer>();

      for (const std::string& wrong :
           {otherCase(std::string(row.tool)), otherBlank(std::string(row.tool))}) {
        s.tool->setName(wrong);
        scene.touchDots(s, 1);
        EXPECT_EQ(s.step->touches, 0) << "\"" << wrong << "\" matched";
      }
      s.tool->setName(std::string(row.tool));
      EXPECT_TRUE(scene.probe.taps.empty());

      scene.touchDots(s, 1);
      EXPECT_EQ(brush.isPlaying(), row.brushSound);
      EXPECT_EQ(scene.probe.taps.size(), 1u);
      scene.touchDots(s, row.completion - 2);
      EXPECT_EQ(s.step->touches, row.completion - 1);
      EXPECT_EQ(layer.maskMode, engine::MaskMode::Inside);
      scene.touchDots(s, 1);
      EXPECT_EQ(s.step->touches, row.completion);
      EXPECT_EQ(layer.maskMode, engine::MaskMode::None);
      EXPECT_EQ(scene.probe.taps.size(), static_cast<std::size_t>(row.completion));
      if (!row.brushSound) {
        EXPECT_FALSE(brush.isPlaying());
      }
    }
  }
}

TEST(EveryStrokeStepClass, TheTapFallsWhereItsFamilyPutsIt) {
  // What an accepted touch of a row with the brush sound has done when its tap comes.
  struct Case {
    const char* className;
    std::size_t row;
    int touchesAtTap;
    std::size_t stampsAtTap;
    bool brushAtTap;
  };
  const Case cases[] = {
      {"modleoneCollision", 0, 0, 0, false},     // first of all
      {"secCollision", 1, 1, 1, true},           // after brush, stamp and count
      {"modlesixEyemakeup", 0, 0, 1, true},      // after brush and stamp, before the count
      {"modelfourothermakeup", 0, 0, 1, true},   // likewise
      {"modleTwoeyemakeup", 0, 0, 1, true},      // dot groups in fields: likewise
      {"othermakeupformodletwo", 0, 0, 1, true}  // likewise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    const makeover::StrokeStepKind* kind = makeover::findStrokeStepKind(c.className);
    ASSERT_NE(kind, nullptr);
    ASSERT_TRUE(kind->table[c.row].brushSound);
    ModelScene scene{ChainSpec{kind, {c.row}}, {}, {}};
    auto& s = scene.chains[0][0];
    scene.watched = &s;
    scene.touchDots(s, 1);
    ASSERT_EQ(scene.probe.taps.size(), 1u);
    EXPECT_EQ(scene.probe.taps[0].num, c.touchesAtTap);
    EXPECT_EQ(scene.probe.taps[0].stamps, c.stampsAtTap);
    EXPECT_EQ(scene.probe.taps[0].brushPlaying, c.brushAtTap);
  }
}

TEST(EveryStrokeStepClass, StampAndCountAreRegisteredUnderTheirOwnNames) {
  for (const auto& kind : strokeStepKinds()) {
    const std::string className(kind.className);
    SCOPED_TRACE(className);
    // Model one's eye steps stamp through checkcollision, every other class through
    // checkcollisionTwo; all count through thechecker.
    const bool first = className == "modleoneCollision";
    const std::string stamp = first ? "checkcollision" : "checkcollisionTwo";
    const std::string notStamp = first ? "checkcollisionTwo" : "checkcollision";
    ModelScene scene{ChainSpec{&kind, {0}}, {}, {}};
    const engine::ClassInfo* info = scene.engine.registry.find(className);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->method(stamp), nullptr);
    EXPECT_EQ(info->method(notStamp), nullptr);
    ASSERT_NE(info->method("thechecker"), nullptr);

    auto& s = scene.chains[0][0];
    engine::GameObject& dot = *s.dots[0];
    EXPECT_TRUE(scene.rt().callMethod(*s.tip, className, stamp, engine::ObjectRef(&dot)));
    EXPECT_FALSE(dot.get<engine::CircleCollider>()->enabled());
    EXPECT_EQ(scene.stamps(s), 1u);
    EXPECT_TRUE(scene.rt().callMethod(*s.tip, className, "thechecker", s.row->completion));
    EXPECT_EQ(s.step->touches, 1);
  }
}

}  // namespace
