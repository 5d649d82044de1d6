#pragma once
// The build indices of the game's scenes. A scene load always replaces the current scene, and
// nothing loads the launch scene again once the game is running.

namespace makeover::scenes {

inline constexpr int kLaunch = 0;      // the loading bar, then the main menu
inline constexpr int kSelection = 1;   // model selection and spa
inline constexpr int kFoundation = 2;  // foundation

// How many models a child chooses from, numbered 0 to kModels - 1. The content builder, the
// driver, the selection screen's grid and the scripts (scripts/model-count) all read it here.
inline constexpr int kModels = 10;

// The makeup scene of model 0 to kModels - 1: indices 3 to 2 + kModels.
constexpr int modelScene(int model) {
  return 3 + model;
}

}  // namespace makeover::scenes
