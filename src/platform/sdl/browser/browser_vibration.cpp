/*
 * Passes haptic requests on to the page's navigator.vibrate, whose presence is checked once,
 * before an object is made.
 */
#include "platform/sdl/browser/browser_vibration.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

EM_JS(int, makeover_can_vibrate, (), { return typeof navigator.vibrate == "function" ? 1 : 0; });
EM_JS(void, makeover_vibrate, (int milliseconds), { navigator.vibrate(milliseconds); });

namespace engine::sdl::browser {

namespace {
constexpr int kTapMilliseconds = 15;
constexpr double kLongestSeconds = 5;
}  // namespace

std::unique_ptr<BrowserVibration> BrowserVibration::ifAvailable() {
  if (!makeover_can_vibrate()) return nullptr;
  return std::unique_ptr<BrowserVibration>(new BrowserVibration());
}

void BrowserVibration::tap() {
  makeover_vibrate(kTapMilliseconds);
}

// The comparison is written as !(seconds > 0) so that NaN is refused along with zero and negative
// times.
void BrowserVibration::vibrate(float intensity, float, double seconds) {
  // The browser's vibrator has one strength: a vibration too weak to feel is left out.
  if (intensity <= 0.05f || !(seconds > 0)) return;
  // The cut comes before the conversion, so even an endless time fits an int: 0.25 s gives 250 ms,
  // 8 s gives 5000.
  makeover_vibrate(static_cast<int>(std::lround(std::min(seconds, kLongestSeconds) * 1000)));
}

}  // namespace engine::sdl::browser
