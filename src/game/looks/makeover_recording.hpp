#pragma once
// How a makeover is recorded, so that it can be played again: a record begins at every load of
// the selection and spa scene, and at every new start of a model's own scene (her play
// again); the game state (the chosen model, whether she picked one) is kept at its start and
// put back when it is played again. Each finished look's record lies beside its picture.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/play_recorder.hpp"

namespace makeover {

engine::PlayRecorder::Rules makeoverRecording();

// The game state as a record's start holds it, and back. Put back, a value out of range
// leaves the state as it was.
nlohmann::json gameStateRecord();
void restoreGameState(const nlohmann::json& state);

// The record kept beside a saved picture: "<name>.png" has "<name>.json.gz".
std::filesystem::path recordBeside(const std::filesystem::path& picture);
// The picture beside a record: "<name>.json.gz" has "<name>.png".
std::filesystem::path pictureBeside(const std::filesystem::path& record);

}  // namespace makeover
