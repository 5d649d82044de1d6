/*
 * Gathers what the scripted services have counted and listed into one nested value. servicesReport
 * asks each service in turn; ads, haptics and notifications have a helper each, while the update
 * entry is put together in place. The helpers read through const references and nothing here
 * clears a counter, so making a report does not start the figures afresh.
 */
#include "driver/services_report.hpp"

#include "platform/services/scripted_services.hpp"

namespace makeover::driver {

namespace {

Json adsReport(const engine::ScriptedAdvertising& ads) {
  // Starting from an explicit array keeps the entry a list even when there are no banners.
  Json banners = Json::array();
  for (engine::BannerEdge edge : ads.banners()) {
    // Each banner is reduced to one flag: true for the top edge, false for any other.
    banners.push_back({{"top", edge == engine::BannerEdge::Top}});
  }
  return {{"initCalls", ads.initCalls()},
          {"consentShown", ads.consentShown()},
          {"banners", banners},
          {"bannerHidden", ads.bannerHidden()},
          {"interstitials", ads.interstitials()},
          {"rewardedRequests", ads.rewardedRequests()},
          {"appOpenShown", ads.appOpenShown()}};
}

Json hapticsReport(const engine::RecordingHaptics& haptics) {
  Json vibrations = Json::array();
  for (const engine::Vibration& v : haptics.vibrations()) {
    vibrations.push_back({{"intensity", shortestDouble(v.intensity)},
                          {"sharpness", shortestDouble(v.sharpness)},
                          {"seconds", v.seconds}});
  }
  return {{"taps", haptics.taps()}, {"vibrations", vibrations}};
}

Json notificationsReport(const engine::ScriptedNotifications& notifications) {
  Json scheduled = Json::array();
  for (const engine::Notification& n : notifications.scheduled()) {
    scheduled.push_back({{"title", n.title}, {"text", n.text}, {"delaySeconds", n.delaySeconds}});
  }
  return {{"cancelAll", notifications.cancelAllCalls()}, {"scheduled", scheduled}};
}

}  // namespace

Json servicesReport(engine::ScriptedServices& services) {
  const engine::ScriptedUpdate& update = services.update();
  // The started updates are kept as a list but reported by its length, so two of them give 2.
  return {{"ads", adsReport(services.ads())},
          {"haptics", hapticsReport(services.haptics())},
          {"notifications", notificationsReport(services.notifications())},
          {"update",
           {{"infoRequests", update.infoRequests()},
            {"updatesStarted", update.updatesStarted().size()}}}};
}

}  // namespace makeover::driver
