#pragma once
// Plays the loaded scene as a child would, through the pointer events a finger makes: it picks
// up each tool that is at rest and strokes it along the targets on screen in one smooth
// movement, presses the newest button when no tool has work left, and waits where the game
// makes it wait. It knows no object's name. Play ends well once the scene's done button is
// shown, and badly when nothing moves on for a while, or when a target is stamped while no
// finger is down (a tool that paints by itself).
//
// The done button is the object that a behaviour's object field named `doneField` refers to
// (the model scene controller's `donebtn`); it counts once it is shown and at rest, and no tool
// has a target left to try. Where the scene has an ending (a behaviour's object field named
// `endingField`, the finished look's two end buttons), the done button is pressed and play ends
// once those buttons are shown and at rest. Play goes on across the scenes the game loads on the
// way (the launch screen's play button, the spa, the foundation) up to that button. The button that
// passes a given number is pressed first wherever it shows (a figure on the selection screen
// passes her model's index).
//
// A button counts as new from the moment it can first be pressed: shown, at rest, uncovered
// and interactable; one only covered for a while (an advert's card) keeps its age. A target belongs
// to another tool only when the tool's tip went over it and it took no notice; a tool that stops
// following the finger (held still by the game) is let go, and its targets are tried again later.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "driver/backend_hooks.hpp"
#include "driver/headless_game.hpp"
#include "driver/motion_tracker.hpp"
#include "driver/progress_watch.hpp"
#include "driver/scene_survey.hpp"
#include "driver/scene_view.hpp"
#include "driver/unprompted_paint_watch.hpp"
#include "platform/collider.hpp"
#include "platform/services/random.hpp"

namespace makeover::driver {

struct AutoplayConfig {
  std::uint64_t seed = 1;  // the player's own hesitations, apart from the game's random numbers
  bool realTime = false;   // the window demo: every frame presented, at the wall clock's pace
  bool unpaced = false;    // with realTime: without waiting for the wall clock
  std::optional<std::filesystem::path> shotsDirectory;
  std::optional<double> shotEverySeconds;  // also a shot this often, named by its time
  double stallSeconds = 30;                // of play without progress before giving up
  double maxSeconds = 3600;                // of play in all
  std::string doneField = "donebtn";
  std::string endingField = "endButtons";  // the ending's buttons, where the scene has an ending
  std::optional<int> pick;                 // first press the button that passes this number
  // The scene whose ending takes the photo: the backend starts decoding its pictures as it begins.
  std::optional<int> photoScene;
  // Called after every frame the play steps (benchmarks look at the frames as they come).
  std::function<void(engine::Runtime&)> afterFrame;
  // Asked between frames: true stops the play (a stop signal arrived).
  std::function<bool()> stopRequested;
};

struct AutoplayResult {
  bool done = false;
  int steps = 0;
  double simulatedSeconds = 0;
  double wallSeconds = 0;
  std::string message;  // the summary line, or why the play stopped
};

class Autoplayer {
 public:
  static constexpr float kStrokeSpeed = 5.0f;     // world units per second: a child's finger
  static constexpr double kSettleSeconds = 0.4;   // looking on after each action
  static constexpr double kPatienceSeconds = 10;  // idle before the scene's first buttons count
  static constexpr double kAnswerSeconds = 2;     // waiting on a pressed button's animation

  Autoplayer(HeadlessGame& game, BackendHooks hooks, AutoplayConfig config, std::ostream& progress);
  // On any runtime, the window's in a browser say: its services are the game's own.
  Autoplayer(engine::Runtime& runtime, BackendHooks hooks, AutoplayConfig config,
             std::ostream& progress);

  // The whole play, step after step.
  AutoplayResult play();
  // The same a step at a time, for a loop of another's (a browser's display frames): start()
  // once, which may refuse at once; then each advance() acts, steps the runtime once and
  // returns the result once play is over. While a scene's load waits for its files
  // (Runtime::sceneAwaited), advance() steps nothing: the play goes on from the same frame
  // once they are there, step for step as if they had been there all along.
  std::optional<AutoplayResult> start();
  std::optional<AutoplayResult> advance();

 private:
  struct Stroke {
    engine::ObjectRef tool;
    std::vector<engine::Vec2> path;  // where the tip goes, frame by frame
    std::size_t next = 0;
    int waitFrames = 0;  // hesitation before the press
    bool pressed = false;
    engine::Vec2 press;         // screen
    engine::Vec2 pointerWorld;  // where the finger is now
    engine::Vec3 toolAt;        // the tool's position at the last frame
    int stillFrames = 0;        // frames the tool has not followed the finger
  };
  struct Press {
    engine::ObjectRef button;
    std::string name;
    engine::Vec2 screen;
    int waitFrames = 0;
    std::optional<std::uint64_t> tappedAt;
  };
  // What a player is working on with one tool, across strokes.
  struct ToolWork {
    engine::ObjectRef tool;
    std::uint64_t id = 0;
    std::string name;
    std::vector<engine::Ref<engine::Collider>> aimed;
  };
  // The outcome of the last action, judged once the game has had time to answer it.
  struct Pending {
    std::optional<std::uint64_t> toolId;  // a stroke's tool
    std::vector<std::pair<std::uint64_t, engine::Ref<engine::Collider>>> aimed;
    std::optional<std::uint64_t> buttonId;  // a press's button
    std::string buttonName;
    std::uint64_t frame = 0;
    std::vector<engine::Vec2> tipTrail;  // where the stroke's tool tip went
  };

  std::optional<AutoplayResult> afterStep();  // what the player sees of the step just made
  void enterScene();
  // Has the backend start decoding what the photo scene shows now.
  void decodePhotoAhead();
  void noteButtons(const Survey& survey);
  bool stillShown(std::uint64_t buttonId) const;  // active and interactable, reachable or not
  const Reachable* pickButton(const Survey& survey) const;
  bool passedOver(const Pending& p, const engine::Collider& target) const;
  void noteFinishedTool();
  // Judges the last action once the game has answered it; false while still waiting.
  bool judgePending();
  void act(const std::optional<Survey>& survey);  // a survey whenever no stroke or press runs
  void choose(const Survey& survey);
  std::vector<engine::Collider*> untriedTargets(const Reachable& tool, const Survey& survey) const;
  void startStroke(const Reachable& tool, const std::vector<engine::Collider*>& targets);
  void feedStroke();
  void endStroke();
  void feedPress();
  bool doneShown(const Survey& survey) const;  // only between strokes and presses
  // The object that the first behaviour with an object field of that name refers to.
  engine::GameObject* objectInField(const std::string& field) const;
  bool shownAtRest(const engine::GameObject* o) const;
  // Starts a press of the done button; false when it cannot be pressed.
  bool pressDone(const Survey& survey);
  void finishStep(const std::string& what);
  std::optional<std::string> shot(int number);  // the error, if any
  // Why this build or folder cannot play as asked, if it cannot.
  std::optional<std::string> cannotStart() const;
  std::optional<std::string> timedShot();  // when the next timed one is due
  std::optional<std::string> writeShot(const std::string& name);
  AutoplayResult finished();
  int hesitationFrames();
  std::string stepLabel() const;
  AutoplayResult result(bool done, std::string message) const;

  engine::Runtime& rt_;
  BackendHooks hooks_;
  AutoplayConfig config_;
  std::ostream& progress_;
  engine::Random hesitation_;
  SceneView view_;  // the scene after the last frame
  MotionTracker motion_;
  ProgressWatch watch_;
  UnpromptedPaintWatch paint_;

  int scene_ = -1;
  std::uint64_t sceneStartFrame_ = 0;
  std::unordered_map<std::uint64_t, std::uint64_t> buttonShownAt_;  // id -> frame
  std::set<std::pair<std::uint64_t, std::uint64_t>> triedTargets_;  // tool id, target object id
  std::set<std::uint64_t> triedButtons_;                            // since the last progress
  std::optional<Stroke> stroke_;
  std::optional<Press> press_;
  std::optional<ToolWork> work_;
  std::optional<Pending> pending_;
  std::uint64_t settleUntil_ = 0;
  double lastProgress_ = 0;
  std::uint64_t lastProgressFrame_ = 0;
  std::string activity_ = "waiting for the first thing to do";
  int steps_ = 0;
  bool picked_ = false;
  bool endingPressed_ = false;
  std::optional<std::string> failure_;
  double startTime_ = 0;
  double nextTimedShot_ = 0;  // seconds of play
  std::chrono::steady_clock::time_point wallStart_;
  double wallSeconds_ = 0;
};

}  // namespace makeover::driver
