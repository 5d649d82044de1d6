#pragma once
// The build indices of the game's scenes. A scene load always replaces the current scene, and
// nothing loads the launch scene again once the game is running.

namespace makeover::scenes {

inline constexpr int kLaunch = 0;      // the loading bar, then the main menu
inline constexpr int kSelection = 1;   // model selection and spa
inline constexpr int kFoundation = 2;  // foundation

// The makeup scene of model 0 to 9: indices 3 to 12.
constexpr int modelScene(int model) {
  return 3 + model;
}

}  // namespace makeover::scenes
