#pragma once
// The advertising package as the game sees it. Callbacks and app-state notices arrive on the
// frame thread; adverts that cannot be shown are dropped without a word.

#include <functional>
#include <string_view>

namespace engine {

enum class BannerEdge { Top, Bottom };
enum class AppState { Background, Foreground };

constexpr std::string_view appStateName(AppState state) {
  return state == AppState::Background ? "Background" : "Foreground";
}

class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void initialize() = 0;
  virtual bool isInitialized() const = 0;

  virtual void showInterstitial() = 0;
  // `onClosed` receives true when the advert was watched to the end.
  virtual void showRewarded(std::function<void(bool earned)> onClosed) = 0;
  virtual void showBanner(BannerEdge edge) = 0;
  virtual void hideBanner() = 0;
  virtual void showConsentPopup(std::function<void()> onClosed) = 0;
  virtual bool isAppOpenAvailable() const = 0;
  virtual void showAppOpen() = 0;

  // Returns an id for unsubscribeAppState.
  virtual int subscribeAppState(std::function<void(AppState)> listener) = 0;
  virtual void unsubscribeAppState(int id) = 0;
};

}  // namespace engine
