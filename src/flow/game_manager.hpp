#pragma once
// The game state: the one value that passes from scene to scene, the chosen model. A plain
// process-wide object, made on first use and kept, unchanged in identity, until the process
// ends. It lives in memory only: every launch starts with model 0.

namespace makeover {

class GameManager {
 public:
  static GameManager& Instance();

  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  int tosaveselectedmodle = 0;  // the chosen model, 0 to 9

 private:
  GameManager() = default;
};

}  // namespace makeover
