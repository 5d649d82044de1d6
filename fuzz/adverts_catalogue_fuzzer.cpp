// The house adverts' catalogue from the input: refused with a message, or read and every kind
// of advert shown, laid out and closed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_support.hpp"
#include "platform/pointer.hpp"
#include "services/house_advertising.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Log log;
  log.setEcho(false);
  engine::Settings settings{log};
  engine::ScriptedServices services;
  makeover::HouseAdvertising ads(log, false);
  engine::Services view = services.view();
  // The house adverts replace the scripted ones in this view before the runtime is built from it.
  view.ads = &ads;
  engine::Runtime rt(fuzzing::gameClasses(), view, settings, log);
  rt.setFramePump([&services] { services.pump(); });
  // Every path yields the input, and the reader is set before the adverts are attached and
  // initialized.
  rt.setFileReader([&text](const std::filesystem::path&, std::string&) {
    return std::optional<std::string>(text);
  });
  ads.attach(rt);
  ads.initialize();
  // A refused catalogue shows no advert: there is nothing to play.
  for (const std::string& line : log.lines()) {
    // A refusal is recognised only by this log text, which must match what the adverts write.
    if (line.find("no adverts will show") != std::string::npos) return 0;
  }
  rt.registerScene(0, [](engine::Runtime&) {});
  std::string error;
  if (!rt.loadSceneNow(0, &error)) return 0;
  const engine::Vec2 centre{rt.screen().width / 2.0f, rt.screen().height / 2.0f};
  // Press and release each get a step of their own, so they fall in separate frames.
  const auto tap = [&rt, centre] {
    rt.pushPointer({engine::PointerPhase::Down, centre});
    rt.step();
    rt.pushPointer({engine::PointerPhase::Up, centre});
    rt.step();
  };
  ads.showConsentPopup([] {});
  rt.step();
  tap();
  ads.showBanner(engine::BannerEdge::Top);
  // Lets the quiet time after launch pass before an interstitial is asked for.
  rt.advanceSeconds(makeover::HouseAdvertising::kLaunchQuietSeconds);
  ads.showInterstitial();
  rt.step();
  tap();
  ads.showRewarded([](bool) {});
  // One second more than the rewarded advert's length, so the tap comes after its full time has
  // run.
  rt.advanceSeconds(makeover::HouseAdvertising::kRewardedSeconds + 1);
  tap();
  // Going to the background and back comes before asking whether an app-open advert is available.
  ads.notifyAppState(engine::AppState::Background);
  ads.notifyAppState(engine::AppState::Foreground);
  if (ads.isAppOpenAvailable()) ads.showAppOpen();
  rt.advanceFrames(3);
  return 0;
}
