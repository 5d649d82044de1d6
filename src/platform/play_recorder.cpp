/*
 * Builds a PlayRecord from what the runtime reports while a game runs. sceneLoading() notes the
 * state a play would start from, and sceneLoaded() makes that the current record or sceneRefused()
 * throws it away. While there is a record, screen changes, pointer events, answers and callbacks
 * are added to it. drop() ends it early, and recordSoFar() hands out copies without stopping the
 * recording.
 */
#include "platform/play_recorder.hpp"

#include "platform/input_limits.hpp"
#include "platform/runtime.hpp"

namespace engine {

// The runtime must outlive the recorder, whose destructor calls it again.
PlayRecorder::PlayRecorder(Runtime& runtime, Rules rules)
    : runtime_(runtime), rules_(std::move(rules)) {
  runtime_.setRecorder(this);
}

PlayRecorder::~PlayRecorder() {
  // Another recorder may have taken the place since; it is left there.
  if (runtime_.recorder() == this) runtime_.setRecorder(nullptr);
}

std::optional<PlayRecord> PlayRecorder::recordSoFar(nlohmann::json about, std::string& why) const {
  if (!record_) {
    why = dropped_.empty() ? "no play is being recorded" : dropped_;
    return std::nullopt;
  }
  PlayRecord out = *record_;
  // The play ends, for this copy, at the current frame; the record itself goes on.
  out.endFrame = runtime_.frame();
  out.about = std::move(about);
  return out;
}

void PlayRecorder::frameStarts(Screen screen) {
  if (screen == lastScreen_) return;
  // Kept up to date without a record as well; add() then ignores the input.
  lastScreen_ = screen;
  add({runtime_.frame(),
       PlayRecord::InputKind::Screen,
       {static_cast<float>(screen.width), static_cast<float>(screen.height)}});
}

void PlayRecorder::pointer(std::uint64_t frame, const PointerEvent& event) {
  if (!record_) return;
  using Kind = PlayRecord::InputKind;
  const Kind kind = event.phase == PointerPhase::Down ? Kind::Down
                    : event.phase == PointerPhase::Up ? Kind::Up
                                                      : Kind::Move;
  // Moves within one frame only set where the pointer is: the last one says it all.
  if (kind == Kind::Move && !record_->inputs.empty()) {
    PlayRecord::Input& last = record_->inputs.back();
    // Moves to x 10, 20 and 30 in frame 7 leave one input at 30. A press or release in between
    // keeps the moves apart, so their order is not lost.
    if (last.frame == frame && last.kind == Kind::Move) {
      last.at = event.screen;
      return;
    }
  }
  add({frame, kind, event.screen});
}

void PlayRecorder::add(PlayRecord::Input input) {
  if (!record_) return;
  if (record_->inputs.size() >= limits::kMaxPlayRecordInputs) {
    // The whole record goes, since a replay without the later inputs would take another course.
    drop("the play went on beyond the " + std::to_string(limits::kMaxPlayRecordInputs) +
         " inputs a record may hold");
    return;
  }
  record_->inputs.push_back(input);
}

void PlayRecorder::drop(const std::string& why) {
  record_.reset();
  // Stays until the next record begins, so that recordSoFar() can give it as the reason.
  dropped_ = "this play cannot be played again: " + why;
  runtime_.log().write(dropped_);
}

// Takes the state before the load changes it, because the replay puts it back before loading the
// same scene. A record already running is left alone until the load succeeds.
void PlayRecorder::sceneLoading(int from, int to) {
  starting_.reset();
  if (!rules_.beginsAt || !rules_.beginsAt(from, to)) return;
  PlayRecord start;
  // Empty for the very first scene, as launchScene_ is set only once that has loaded.
  if (launchScene_) start.launchScene = *launchScene_;
  start.startFrame = runtime_.frame();
  start.startScene = to;
  start.nextObjectId = runtime_.nextObjectId();
  if (const Random* random = runtime_.services().random) start.randomState = random->state();
  start.audioPaused = runtime_.audioPaused();
  start.screen = runtime_.screen();
  start.settings = runtime_.settings().all();
  if (rules_.gameState) start.game = rules_.gameState();
  starting_ = std::move(start);
}

void PlayRecorder::sceneLoaded(int index, std::string digest) {
  if (!launchScene_) launchScene_ = index;
  digests_[index] = std::move(digest);
  if (starting_) {
    record_ = std::move(*starting_);
    starting_.reset();
    // Callbacks asked for under an earlier number no longer belong to this record; see callback().
    ++generation_;
    dropped_.clear();
    calls_.clear();
    lastAnswers_.clear();
    // The start screen is already in the record, so only a change from it becomes an input.
    lastScreen_ = record_->screen;
    // The scene the objects living across loads came from, and the one begun.
    if (record_->launchScene) record_->scenes[*record_->launchScene] = digests_[*launchScene_];
  }
  if (record_) record_->scenes[index] = digests_[index];
}

void PlayRecorder::sceneRefused() {
  starting_.reset();
}

// Returns 0 when nothing is recorded; real calls start at 1.
std::uint64_t PlayRecorder::count(std::string_view what) {
  if (!record_) return 0;
  auto it = calls_.find(what);
  if (it == calls_.end()) it = calls_.emplace(std::string(what), 0).first;
  return ++it->second;
}

void PlayRecorder::answer(std::string_view question, const nlohmann::json& value) {
  const std::uint64_t call = count(question);
  if (call == 0) return;
  auto last = lastAnswers_.find(question);
  // The call is counted though its answer is not stored: true, true, false gives {1, true} and {3,
  // false}.
  if (last != lastAnswers_.end() && last->second == value) return;
  lastAnswers_[std::string(question)] = value;
  record_->answers[std::string(question)].push_back({call, value});
}

void PlayRecorder::callback(std::uint64_t askedIn, std::string_view kind,
                            const nlohmann::json& value) {
  if (!record_) return;
  // The request lies before the record's start, so a replay would never make it and could not
  // place its answer.
  if (askedIn != generation_) {
    drop("a " + std::string(kind) + " callback came for what was asked before the play began");
    return;
  }
  record_->callbacks.push_back({runtime_.frame(), std::string(kind), value});
}

}  // namespace engine
