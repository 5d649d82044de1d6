/*
 * Takes the update service at creation, then lets setup (once per run) or a button press request
 * the update information. The answer starts the store's flow only when the request succeeded, an
 * update is available and the immediate kind is allowed.
 */
#include "services/in_app_update_check.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void InAppUpdateCheck::onCreate() {
  updateService = runtime().services().update;
}

void InAppUpdateCheck::onSetup() {
  // With no service this returns before the flag is touched. The flag is cleared ahead of the
  // request, so a second component set up in the same run asks nothing.
  if (!updateService || !autoCheckPending) return;
  autoCheckPending = false;
  requestUpdateInfo();
}

void InAppUpdateCheck::checkNow() {
  if (updateService) requestUpdateInfo();
}

void InAppUpdateCheck::requestUpdateInfo() {
  // Uses the service without a null test: both callers have made it.
  updateService->requestInfo(
      whileAlive("startImmediateUpdate", [this](bool ok, const engine::UpdateInfo& info) {
        if (ok && info.available && info.immediateAllowed) startImmediateUpdate(info);
      }));
}

void InAppUpdateCheck::startImmediateUpdate(const engine::UpdateInfo& info) {
  // The store's flow is the whole answer: refused or cancelled, the game goes on as it was.
  updateService->startImmediateUpdate(info, /*allowAssetPackDeletion=*/false, [](bool) {});
}

void InAppUpdateCheck::registerClass(engine::ClassRegistry& registry) {
  registry.add<InAppUpdateCheck>("inAppUpdateM")
      .method("CheckForUpdatebutonFunc", &InAppUpdateCheck::checkNow);
}

}  // namespace makeover
