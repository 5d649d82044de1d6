#pragma once
// The store's in-app update: once per app run, and again at every press of a button bound to
// it, asks the update service for the installed app's update information and hands the player
// to the store's full-screen update flow. Where the platform has no update service it does
// nothing.

#include "platform/behaviour.hpp"
#include "platform/services/update.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class InAppUpdateCheck : public engine::Behaviour {
 public:
  // For a button: runs the check, with no once-per-run guard.
  void checkNow();

  void onCreate() override;
  void onSetup() override;

  // Puts the once-per-run flag back to its launch value, for tests that play several runs in
  // one process.
  static void resetRunForTesting() { autoCheckPending = true; }

  static void registerClass(engine::ClassRegistry& registry);

 private:
  // Requests the update information; when it says an update is available and may be installed
  // through the full-screen flow, starts that flow. Any other answer ends the check silently.
  void requestUpdateInfo();
  void startImmediateUpdate(const engine::UpdateInfo& info);

  engine::UpdateService* updateService = nullptr;  // null where the platform has none

  // Class-wide: true at launch, cleared once the automatic check of this run has started.
  static inline bool autoCheckPending = true;
};

}  // namespace makeover
