#pragma once
// An update service driven by a script: answers from its knobs at the next pump(), and records
// every request. The scripted store accepts an update exactly when the record says one is
// available.

#include <functional>
#include <vector>

#include "platform/services/update.hpp"

namespace engine {

struct StartedUpdate {
  UpdateInfo info;
  bool allowAssetPackDeletion = false;
};

class ScriptedUpdate final : public UpdateService {
 public:
  // Script.
  bool available = false;
  int versionCode = 1;
  bool immediateAllowed = true;
  bool infoFails = false;

  void requestInfo(std::function<void(bool ok, UpdateInfo info)> onDone) override;
  void startImmediateUpdate(const UpdateInfo& info, bool allowAssetPackDeletion,
                            std::function<void(bool ok)> onDone) override;

  // Delivers the completions queued before this call; those queued while it runs wait for the
  // next one.
  void pump();

  // Record.
  int infoRequests() const { return infoRequests_; }
  const std::vector<StartedUpdate>& updatesStarted() const { return updatesStarted_; }

 private:
  int infoRequests_ = 0;
  std::vector<StartedUpdate> updatesStarted_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace engine
