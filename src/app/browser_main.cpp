// The makeover game in a browser page (web/index.html loads it).

#include <iostream>
#include <string>

#include "app/browser_game.hpp"

int main() {
  std::string error;
  auto game = makeover::app::BrowserGame::start(error);
  if (!game) {
    // The page shows what the program writes to its error stream.
    std::cerr << "makeover: " << error << '\n';
    return 1;
  }
  game->play();
}
