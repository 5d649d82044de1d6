/*
 * Plays a PlayRecord again in a Runtime of its own, whose services answer from the record. start()
 * compares the scene files with the recorded digests, puts back the recorded state and loads the
 * start scene. From then on step() advances the runtime, whose frame pump feeds in the inputs and
 * callbacks due in that frame, until the record's end frame is reached.
 */
#include "platform/play_replay.hpp"

#include <algorithm>

#include "platform/gzip_text.hpp"
#include "platform/input_limits.hpp"
#include "platform/recorded_answers.hpp"
#include "platform/runtime.hpp"
#include "platform/services/recorded_wall_clock.hpp"
#include "platform/services/replayed_advertising.hpp"
#include "platform/services/scripted_notifications.hpp"
#include "platform/settings.hpp"

namespace engine {

// Members are built in the order declared: the answers, advertising and clock take what stands
// above them, so `record` comes first. The runtime uses the services and settings and is declared
// after them, so it is destroyed before them.
struct PlayReplay::Parts {
  Parts(PlayRecord r, const Setup& setup)
      : record(std::move(r)),
        answers(record.answers),
        ads(record.callbacks, answers),
        clock(answers, {}),
        settings(setup.log) {}

  PlayRecord record;
  RecordedAnswers answers;
  ReplayedAdvertising ads;
  ReplayedWallClock clock;
  ScriptedNotifications notifications;
  Random random;
  Settings settings;
  std::unique_ptr<Runtime> runtime;
  std::size_t nextInput = 0;

  void putBackSettings() {
    for (const auto& [key, value] : record.settings) {
      // Writes only values that differ, so an unchanged setting causes no write.
      if (settings.get(key) != value) settings.set(key, value);
    }
  }

  // The recorded inputs and callbacks of the frame that is starting.
  void frameStarts() {
    const std::uint64_t frame = runtime->frame();
    // Several inputs may share a frame and are given in recorded order. The cursor only moves
    // forward, so none is given twice.
    while (nextInput < record.inputs.size() && record.inputs[nextInput].frame <= frame) {
      const PlayRecord::Input& i = record.inputs[nextInput++];
      switch (i.kind) {
        case PlayRecord::InputKind::Screen:
          runtime->setScreen({static_cast<int>(i.at.x), static_cast<int>(i.at.y)});
          break;
        case PlayRecord::InputKind::Down:
          runtime->pushPointer({PointerPhase::Down, i.at});
          break;
        case PlayRecord::InputKind::Move:
          runtime->pushPointer({PointerPhase::Move, i.at});
          break;
        case PlayRecord::InputKind::Up:
          runtime->pushPointer({PointerPhase::Up, i.at});
          break;
      }
    }
    // Comes after the frame's inputs have been pushed.
    ads.deliver(frame);
  }
};

// Returns the first difference found, or nothing when each recorded scene matches; scene 3 is
// looked up as 3.json.
std::optional<std::string> PlayReplay::differentScenes(const PlayRecord& record,
                                                       const Setup& setup) {
  for (const auto& [index, digest] : record.scenes) {
    const std::filesystem::path file = setup.sceneDirectory / (std::to_string(index) + ".json");
    std::string why;
    std::optional<std::string> text = setup.fileReader(file, why);
    // The digest is taken of the unpacked text, so a packed and a plain copy of the same scene
    // count as equal.
    if (text && isGzipped(*text)) text = inflateGzip(*text, limits::kMaxContentFileBytes, why);
    if (!text) {
      return "it was recorded with scene " + std::to_string(index) + ", which cannot be read (" +
             why + ")";
    }
    if (sceneTextDigest(*text) != digest) {
      return "it was recorded with other scene files than these (scene " + std::to_string(index) +
             " differs), so it would not play the same";
    }
  }
  return std::nullopt;
}

std::unique_ptr<PlayReplay> PlayReplay::start(PlayRecord record, const Setup& setup,
                                              std::string& error) {
  // Must come before the record is moved into the parts below.
  if (auto different = differentScenes(record, setup)) {
    error = "this play cannot be given again: " + *different;
    return nullptr;
  }
  auto parts = std::make_unique<Parts>(std::move(record), setup);
  // The parts stay at one place on the heap when the replay takes them over, so the addresses
  // given to the services and the frame pump remain valid.
  Parts& p = *parts;
  const PlayRecord& r = p.record;
  Services services;
  services.ads = &p.ads;
  services.notifications = &p.notifications;
  services.random = &p.random;
  services.clock = &p.clock;
  services.photos = setup.photos;
  p.runtime = std::make_unique<Runtime>(setup.registry, services, p.settings, setup.log);
  Runtime& rt = *p.runtime;
  rt.setFileReader(setup.fileReader);
  rt.setSceneDirectory(setup.sceneDirectory);
  rt.setContentDirectory(setup.contentDirectory);
  rt.setFramePump([&p] { p.frameStarts(); });
  rt.setScreen(r.screen);

  // Used twice: the launch scene needs the state while it is set up, and its frame may change the
  // random state, settings, pause or game, so all is put back before the start scene loads.
  const auto putBackTheStart = [&] {
    p.random = Random(r.randomState);
    p.putBackSettings();
    rt.setAudioPaused(r.audioPaused);
    if (setup.restoreGame) setup.restoreGame(r.game);
    rt.setScreen(r.screen);
  };
  putBackTheStart();
  std::string why;
  // A start frame of 0 has no frame before it, and the unsigned subtraction below would wrap
  // round.
  if (r.launchScene && r.startFrame > 0) {
    // The scene the recorded run began with, set up in the frame the record starts in.
    rt.continueFrom(r.startFrame - 1, 1);
    if (!rt.loadSceneNow(*r.launchScene, &why)) {
      error = "this play cannot be given again: " + why;
      return nullptr;
    }
    rt.step();
    putBackTheStart();
  }
  // With the recorded frame and next object id, objects made from here on are numbered as in the
  // recorded run.
  rt.continueFrom(r.startFrame, r.nextObjectId);
  if (!rt.loadSceneNow(r.startScene, &why)) {
    error = "this play cannot be given again: " + why;
    return nullptr;
  }
  // Begun only after the load, since the recorder also starts counting calls when the start scene
  // has loaded.
  p.answers.begin();
  p.ads.begin();
  return std::unique_ptr<PlayReplay>(new PlayReplay(std::move(parts)));
}

PlayReplay::PlayReplay(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here because destroying the unique_ptr needs the full definition of Parts.
PlayReplay::~PlayReplay() = default;

Runtime& PlayReplay::runtime() {
  return *parts_->runtime;
}

const PlayRecord& PlayReplay::record() const {
  return parts_->record;
}

bool PlayReplay::finished() const {
  return parts_->runtime->frame() >= parts_->record.endFrame;
}

void PlayReplay::step() {
  // Does nothing once finished, so a caller may go on calling it.
  if (!finished()) parts_->runtime->step();
}

double PlayReplay::progress() const {
  const PlayRecord& r = parts_->record;
  // A record without frames counts as done, which also avoids a division by zero.
  if (r.endFrame <= r.startFrame) return 1;
  const double done = static_cast<double>(parts_->runtime->frame() - r.startFrame);
  // From frame 100 to 300, frame 150 gives 50 / 200 = 0.25.
  return std::clamp(done / static_cast<double>(r.endFrame - r.startFrame), 0.0, 1.0);
}

}  // namespace engine
