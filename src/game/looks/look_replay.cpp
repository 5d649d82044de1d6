/*
 * Sets up a replay around the GameState singleton, which the replay shares with the run that is
 * watching. open() reads the record, saves the current state, and only then starts the replay with
 * restoreGameState as its way to put the recorded state in. The destructor undoes this, on success
 * and on a failed start alike.
 */
#include "looks/look_replay.hpp"

#include "game_classes.hpp"
#include "looks/makeover_recording.hpp"

namespace makeover {

std::unique_ptr<LookReplay> LookReplay::open(const std::filesystem::path& file, const Where& where,
                                             engine::Log& log, std::string& error) {
  std::string why;
  std::optional<engine::PlayRecord> record = engine::readPlayRecord(file, why);
  if (!record) {
    error = "cannot play this makeover again: " + why;
    return nullptr;
  }
  std::unique_ptr<LookReplay> out(new LookReplay());
  registerGameClasses(out->registry_);
  // Must come before start(), which is given the means to overwrite the game state.
  out->gameBefore_ = gameStateRecord();
  engine::PlayReplay::Setup setup{.registry = out->registry_, .log = log};
  setup.sceneDirectory = where.scenes;
  setup.contentDirectory = where.content;
  setup.fileReader = where.reader;
  setup.restoreGame = restoreGameState;
  setup.photos = where.photos;
  out->replay_ = engine::PlayReplay::start(std::move(*record), setup, why);
  if (!out->replay_) {
    error = file.filename().string() + ": " + why;
    return nullptr;  // puts the game state back
  }
  return out;
}

LookReplay::~LookReplay() {
  // The replay goes before the state is put back, so nothing it does while ending can alter the
  // restored state; the registry it was set up with still exists at this point.
  replay_.reset();
  restoreGameState(gameBefore_);
}

// A record whose notes lack an integer "model" counts as model 0.
int LookReplay::model() const {
  const nlohmann::json& about = replay_->record().about;
  const auto model = about.find("model");
  return model != about.end() && model->is_number_integer() ? model->get<int>() : 0;
}

}  // namespace makeover
