// The record of a play: kept as it happened, stored and read back whole, refused when broken,
// too large or made with other scene files, and given again frame for frame.

#include "platform/play_record.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/class_registry.hpp"
#include "platform/gzip_text.hpp"
#include "platform/input_limits.hpp"
#include "platform/play_recorder.hpp"
#include "platform/play_replay.hpp"
#include "platform/runtime.hpp"
#include "platform/services/recorded_wall_clock.hpp"
#include "platform/services/recording_advertising.hpp"
#include "platform/services/scripted_services.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Lives across loads once set up, as a launch scene's objects do.
class Survivor : public engine::Behaviour {
 public:
  void onSetup() override { runtime().keepAcrossLoads(gameObject()); }
};

// Follows the finger while pressed, and on each press asks for a rewarded advert, draws a
// random number and reads the clock; keeps what it got.
class Tally : public engine::Behaviour {
 public:
  int presses = 0;
  int earned = 0;
  int drawn = 0;
  std::string readAt;

  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent&) override {
    ++presses;
    drawn += runtime().services().random->range(0, 1000);
    readAt = engine::dateTimeText(runtime().services().clock->nowLocal());
    runtime().services().ads->showRewarded([this](bool e) { earned += e ? 1 : 0; });
  }
  void onPointerDrag(const engine::PointerEvent& e) override {
    gameObject().setWorldPosition(runtime().camera().screenToWorld({e.screen.x, e.screen.y, 10}));
  }
};

constexpr const char* kLaunchScene = R"({"objects": [
  {"id": 1, "name": "kept", "behaviours": [{"class": "Survivor"}]}]})";
constexpr const char* kPlayScene = R"({"objects": [
  {"id": 1, "name": "puck", "box": {"size": [2, 2], "trigger": false},
   "behaviours": [{"class": "Tally"}]}]})";

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A run of the game in miniature, its play recorded from every load of scene 1.
struct RecordedRun {
  engine::Log log;
  engine::Settings settings{log};
  engine::ScriptedServices services;
  engine::RecordingAdvertising ads{services.ads()};
  engine::RecordingWallClock clock{services.clock()};
  engine::ClassRegistry& registry;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<engine::PlayRecorder> recorder;

  RecordedRun(engine::ClassRegistry& classes, const fs::path& scenes) : registry(classes) {
    log.setEcho(false);
    engine::Services view = services.view();
    view.ads = &ads;
    view.clock = &clock;
    runtime = std::make_unique<engine::Runtime>(registry, view, settings, log);
    runtime->setSceneDirectory(scenes);
    runtime->setFramePump([this] { services.pump(); });
    engine::PlayRecorder::Rules rules;
    rules.beginsAt = [](int, int to) { return to == 1; };
    rules.gameState = [] { return nlohmann::json{{"chosen", 7}}; };
    recorder = std::make_unique<engine::PlayRecorder>(*runtime, rules);
    ads.recordInto(recorder.get());
    clock.recordInto(recorder.get());
  }

  engine::PlayRecord playAndRecord() {
    engine::Runtime& rt = *runtime;
    EXPECT_TRUE(rt.loadSceneNow(0));
    services.random().range(0, 5);  // draws before the play begins
    settings.set("gdrp", "ok");
    rt.advanceFrames(30);
    rt.loadScene(1);
    rt.step();
    rt.advanceFrames(3);
    const auto at = [&](float x, float y) { return rt.camera().worldToScreen({x, y, 0}); };
    rt.pushPointer({engine::PointerPhase::Move, at(3, 3)});  // hovering: no part of the play
    rt.step();
    rt.pushPointer({engine::PointerPhase::Down, at(0, 0)});
    rt.step();
    for (int i = 1; i <= 20; ++i) {
      const auto along = static_cast<float>(i);
      rt.pushPointer({engine::PointerPhase::Move, at(0.05f * along, 0.1f)});
      rt.pushPointer({engine::PointerPhase::Move, at(0.1f * along, 0.02f * along)});
      rt.step();
    }
    rt.pushPointer({engine::PointerPhase::Up, at(2, 0.4f)});
    services.clock().advance(std::chrono::seconds(90));
    rt.setScreen({900, 1600});
    rt.step();
    rt.pushPointer({engine::PointerPhase::Down, at(2, 0.4f)});
    rt.pushPointer({engine::PointerPhase::Up, at(2, 0.4f)});
    rt.advanceFrames(10);
    std::string why;
    auto record = recorder->recordSoFar({{"model", 4}}, why);
    EXPECT_TRUE(record) << why;
    return record.value_or(engine::PlayRecord{});
  }

  const Tally& tally() const { return *runtime->findBehaviour<Tally>(); }
};

class PlayRecordTest : public testing::Test {
 protected:
  PlayRecordTest() {
    registry_.add<Survivor>("Survivor");
    registry_.add<Tally>("Tally");
    fs::create_directories(scenes_);
    writeFile(scenes_ / "0.json", kLaunchScene);
    writeFile(scenes_ / "1.json", kPlayScene);
  }

  engine::PlayReplay::Setup setup(engine::Log& log) {
    engine::PlayReplay::Setup s{.registry = registry_, .log = log};
    s.sceneDirectory = scenes_;
    return s;
  }

  const testing_support::TemporaryFolder folder_{"makeover_play_record"};
  const fs::path scenes_ = folder_.path() / "scenes";
  engine::ClassRegistry registry_;
};

TEST_F(PlayRecordTest, KeepsTheStartAndTheInputsOfThePlayAndNothingBefore) {
  RecordedRun run(registry_, scenes_);
  const engine::PlayRecord r = run.playAndRecord();
  EXPECT_EQ(r.launchScene, 0);
  EXPECT_EQ(r.startScene, 1);
  EXPECT_EQ(r.startFrame, 31u);
  EXPECT_EQ(r.endFrame, run.runtime->frame());
  EXPECT_EQ(r.settings.at("gdrp"), "ok");
  EXPECT_EQ(r.game, (nlohmann::json{{"chosen", 7}}));
  EXPECT_EQ(r.about, (nlohmann::json{{"model", 4}}));
  EXPECT_EQ(r.scenes.size(), 2u);
  // The hover is left out, two moves in a frame are one, and the new screen size is kept.
  using Kind = engine::PlayRecord::InputKind;
  ASSERT_EQ(r.inputs.size(), 1u + 20u + 1u + 1u + 2u);
  EXPECT_EQ(r.inputs.front().kind, Kind::Down);
  EXPECT_EQ(r.inputs[21].kind, Kind::Screen);  // at the start of the frame of the release
  EXPECT_EQ(r.inputs[21].at, (engine::Vec2{900, 1600}));
  ASSERT_EQ(r.callbacks.size(), 2u);
  EXPECT_EQ(r.callbacks[0].kind, engine::advert_record::kRewarded);
  EXPECT_EQ(r.answers.at(std::string(engine::kClockQuestion)).size(), 2u);
}

TEST_F(PlayRecordTest, IsStoredAndReadBackWhole) {
  RecordedRun run(registry_, scenes_);
  const engine::PlayRecord r = run.playAndRecord();
  const fs::path file = folder_.path() / "look.json.gz";
  ASSERT_EQ(engine::writePlayRecord(file, r), std::nullopt);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_TRUE(engine::isGzipped(bytes));
  std::string error;
  const auto back = engine::readPlayRecord(file, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, r);
}

TEST_F(PlayRecordTest, IsGivenAgainFrameForFrame) {
  RecordedRun run(registry_, scenes_);
  const engine::PlayRecord r = run.playAndRecord();
  engine::Log log;
  log.setEcho(false);
  std::string error;
  auto replay = engine::PlayReplay::start(r, setup(log), error);
  ASSERT_TRUE(replay) << error;
  while (!replay->finished()) replay->step();
  engine::Runtime& again = replay->runtime();
  EXPECT_EQ(again.frame(), run.runtime->frame());
  const Tally& t = *again.findBehaviour<Tally>();
  const Tally& original = run.tally();
  EXPECT_EQ(t.presses, 2);
  EXPECT_EQ(t.presses, original.presses);
  EXPECT_EQ(t.earned, original.earned);
  EXPECT_EQ(t.drawn, original.drawn);
  EXPECT_EQ(t.readAt, original.readAt);
  EXPECT_EQ(t.gameObject().worldPosition(), original.gameObject().worldPosition());
  EXPECT_EQ(again.screen().width, 900);
  EXPECT_NE(again.findObject("kept"), nullptr);  // the launch scene's object lives on
  EXPECT_EQ(again.settings().get("gdrp"), "ok");
}

TEST_F(PlayRecordTest, IsRefusedWithOtherSceneFiles) {
  RecordedRun run(registry_, scenes_);
  const engine::PlayRecord r = run.playAndRecord();
  engine::Log log;
  EXPECT_EQ(engine::PlayReplay::differentScenes(r, setup(log)), std::nullopt);
  // The same scene compressed is the same scene.
  writeFile(scenes_ / "1.json", *engine::gzipText(kPlayScene));
  EXPECT_EQ(engine::PlayReplay::differentScenes(r, setup(log)), std::nullopt);
  writeFile(scenes_ / "1.json", std::string(kPlayScene) + " ");
  std::string error;
  EXPECT_EQ(engine::PlayReplay::start(r, setup(log), error), nullptr);
  EXPECT_THAT(error, HasSubstr("other scene files than these (scene 1 differs)"));
  fs::remove(scenes_ / "0.json");
  EXPECT_THAT(engine::PlayReplay::differentScenes(r, setup(log)).value_or(""),
              HasSubstr("scene 0, which cannot be read"));
}

TEST_F(PlayRecordTest, ACorruptOrOversizedFileIsRefusedWithTheReason) {
  RecordedRun run(registry_, scenes_);
  const std::string good = engine::playRecordText(run.playAndRecord());
  const auto edited = [&](const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = nlohmann::json::parse(good);
    edit(j);
    return j.dump();
  };
  const std::string packed = *engine::gzipText(good);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"cut short", packed.substr(0, packed.size() / 2), "cannot be inflated"},
      {"no JSON", "{\"format\": 1,", "not valid JSON"},
      {"another format", edited([](auto& j) { j["format"] = 2; }), "another format"},
      {"no start", edited([](auto& j) { j.erase("start"); }), "\"start\" is missing"},
      {"an input after the end", edited([](auto& j) {
         j["inputs"].push_back({100000, "d", 1, 1});
       }),
       "outside the play"},
      {"an input of no kind", edited([](auto& j) { j["inputs"][0][1] = "x"; }), "no known kind"},
      {"a setting that is no text", edited([](auto& j) { j["start"]["settings"]["a"] = 1; }),
       "is no text"},
      {"a screen of no size", edited([](auto& j) {
         j["start"]["screen"] = {0, 10};
       }),
       "out of range"},
      {"larger than a record may be once inflated",
       *engine::gzipText(std::string(engine::limits::kMaxPlayRecordBytes + 1, ' ')),
       "a play record may hold"},
      {"larger than a record may take",
       std::string(engine::limits::kMaxPlayRecordFileBytes + 1, ' '), "4194305 bytes, more than"},
  };
  for (const Case& c : cases) {
    const fs::path file = folder_.path() / "bad.json.gz";
    writeFile(file, c.bytes);
    std::string error;
    EXPECT_FALSE(engine::readPlayRecord(file, error)) << c.what;
    EXPECT_THAT(error, HasSubstr(c.reason)) << c.what;
  }
  std::string error;
  EXPECT_FALSE(engine::readPlayRecord(folder_.path(), error));
  EXPECT_THAT(error, HasSubstr("not a regular file"));
}

TEST_F(PlayRecordTest, ACallbackAskedForBeforeThePlayBeganDropsTheRecord) {
  RecordedRun run(registry_, scenes_);
  engine::Runtime& rt = *run.runtime;
  ASSERT_TRUE(rt.loadSceneNow(1));
  run.services.ads().consentClosesAtOnce = false;
  run.ads.showConsentPopup([] {});
  rt.loadScene(1);
  rt.step();
  run.services.ads().closeConsent();
  rt.advanceFrames(2);
  std::string why;
  EXPECT_FALSE(run.recorder->recordSoFar({}, why));
  EXPECT_THAT(why, HasSubstr("asked before the play began"));
}

}  // namespace
