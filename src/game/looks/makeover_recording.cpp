/*
 * Supplies what the recorder and the replay need to know about this game: when a record begins,
 * which state goes with it, and how picture and record names map to each other. gameStateRecord()
 * and restoreGameState() are a pair and must agree on their keys. The two path functions are each
 * other's inverse for names ending in the two extensions here, which is how a look finds its
 * record.
 */
#include "looks/makeover_recording.hpp"

#include <string>
#include <string_view>

#include "flow/game_state.hpp"
#include "flow/scene_plan.hpp"

namespace makeover {

namespace {
constexpr const char* kRecordExtension = ".json.gz";
constexpr const char* kPictureExtension = ".png";
}  // namespace

engine::PlayRecorder::Rules makeoverRecording() {
  engine::PlayRecorder::Rules rules;
  // Going from the selection scene to a model's scene starts nothing, so one record runs on across
  // both. A model scene starts a new one only when it is loaded from itself, as
  // FinishedLook::playAgain() does.
  rules.beginsAt = [](int from, int to) {
    return to == scenes::kSelection || (to >= scenes::modelScene(0) && to == from);
  };
  rules.gameState = gameStateRecord;
  return rules;
}

nlohmann::json gameStateRecord() {
  const GameState& state = GameState::instance();
  return {{"chosenModel", state.chosenModel}, {"modelPicked", state.modelPicked}};
}

void restoreGameState(const nlohmann::json& s) {
  // Each value is checked by itself: a bad or missing one is skipped while the other is still put
  // back.
  if (!s.is_object()) return;
  GameState& state = GameState::instance();
  if (const auto model = s.find("chosenModel"); model != s.end() && model->is_number_integer() &&
                                                model->get<int>() >= 0 &&
                                                model->get<int>() < scenes::kModels) {
    state.chosenModel = model->get<int>();
  }
  if (const auto picked = s.find("modelPicked"); picked != s.end() && picked->is_boolean())
    state.modelPicked = picked->get<bool>();
}

std::filesystem::path recordBeside(const std::filesystem::path& picture) {
  std::filesystem::path out = picture;
  out.replace_extension(kRecordExtension);
  return out;
}

std::filesystem::path pictureBeside(const std::filesystem::path& record) {
  std::string name = record.filename().string();
  const std::string_view extension = kRecordExtension;
  // The whole ".json.gz" is cut by hand because a path's extension is only its last part:
  // replace_extension would turn "a.json.gz" into "a.json.png". A name without that ending just
  // gets ".png" added.
  if (name.ends_with(extension)) name.erase(name.size() - extension.size());
  return record.parent_path() / (name + kPictureExtension);
}

}  // namespace makeover
