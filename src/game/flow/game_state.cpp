/*
 * Holds the single game state, built when instance() is first called.
 */
#include "flow/game_state.hpp"

namespace makeover {

GameState& GameState::instance() {
  static GameState state;
  return state;
}

}  // namespace makeover
