#pragma once
#include "platform/sdl/backend_only.hpp"
// The content the page streams in while the game plays (web/page.js): whether a scene's files
// have arrived, and the page's loading bar over the game while a scene waits for them.

#include <optional>

namespace engine::sdl::browser {

class StreamedContent {
 public:
  // True once the pack that holds the scene has arrived, or when no pack holds it (the loader
  // then refuses it as it would on the desktop).
  static bool sceneArrived(int index);
  // Shows the page's loading bar over the game while a scene waits for its files (up to the
  // pack that brings them), and hides it after; the page is told only of changes.
  void showWaiting(std::optional<int> scene);

 private:
  std::optional<int> shown_;
};

}  // namespace engine::sdl::browser
