#pragma once
// The game state: the one value that passes from scene to scene, the chosen model, and whether
// the child has picked one yet. A plain process-wide object, made on first use and kept,
// unchanged in identity, until the process ends. It lives in memory only: every launch starts
// with model 0 and no pick.

namespace makeover {

class GameState {
 public:
  static GameState& instance();

  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  int chosenModel = 0;       // the chosen model, 0 to 9
  bool modelPicked = false;  // set by the selection screen's first pick

 private:
  GameState() = default;
};

}  // namespace makeover
