/*
 * Asks the update service for update information, once per run by itself and again on each button
 * call, and passes a successful answer on to the store's update flow.
 */
#include "services/in_app_update_m.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void inAppUpdateM::onCreate() {
  appUpdateManager = runtime().services().update;
}

void inAppUpdateM::onSetup() {
  // check is cleared just before the request goes out, so a later setup that sees the cleared flag
  // returns here.
  if (!appUpdateManager || !check) return;
  check = false;
  CheckForUpdate();
}

void inAppUpdateM::CheckForUpdatebutonFunc() {
  if (appUpdateManager) CheckForUpdate();
}

// Relies on its callers having found appUpdateManager non-null. The callback may arrive after this
// object is gone, hence the reference that is tested before use.
void inAppUpdateM::CheckForUpdate() {
  appUpdateManager->requestInfo(
      [self = engine::Ref<inAppUpdateM>(this)](bool ok, engine::UpdateInfo info) {
        inAppUpdateM* updater = self.get();
        if (!ok || !updater) return;
        // The inner lambda keeps its own copy of info.
        updater->runtime().guarded(*updater, "StartImmediateUpdate",
                                   [updater, info] { updater->StartImmediateUpdate(info); });
      });
}

void inAppUpdateM::StartImmediateUpdate(const engine::UpdateInfo& info) {
  // The store's flow is the whole answer: refused or cancelled, the game goes on as it was.
  appUpdateManager->startImmediateUpdate(info, /*allowAssetPackDeletion=*/false, [](bool) {});
}

void inAppUpdateM::registerClass(engine::ClassRegistry& registry) {
  registry.add<inAppUpdateM>("inAppUpdateM")
      .method("CheckForUpdatebutonFunc", &inAppUpdateM::CheckForUpdatebutonFunc);
}

}  // namespace makeover
