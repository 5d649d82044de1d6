/*
 * Gives every caller the same object through a function-local static.
 */
#include "flow/game_manager.hpp"

namespace makeover {

GameManager& GameManager::Instance() {
  static GameManager state;
  return state;
}

}  // namespace makeover
