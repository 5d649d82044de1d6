/*
 * Answers update requests from scripted knobs: a request is recorded, its answer is fixed at once,
 * and the completion waits in a queue for pump().
 */
#include "platform/services/scripted_update.hpp"

#include <utility>

namespace engine {

void ScriptedUpdate::requestInfo(std::function<void(bool ok, UpdateInfo info)> onDone) {
  ++infoRequests_;
  if (!onDone) return;
  const bool ok = !infoFails;
  const UpdateInfo info = ok ? UpdateInfo{available, versionCode, immediateAllowed} : UpdateInfo{};
  queued_.push_back([onDone = std::move(onDone), ok, info] { onDone(ok, info); });
}

void ScriptedUpdate::startImmediateUpdate(const UpdateInfo& info, bool allowAssetPackDeletion,
                                          std::function<void(bool ok)> onDone) {
  updatesStarted_.push_back({info, allowAssetPackDeletion});
  if (!onDone) return;
  // `info.available` is copied now, since the caller's record may be gone by the pump.
  queued_.push_back([onDone = std::move(onDone), ok = info.available] { onDone(ok); });
}

void ScriptedUpdate::pump() {
  // Emptying the queue first lets a completion make new requests without disturbing the vector
  // being walked.
  for (auto& completion : std::exchange(queued_, {})) completion();
}

}  // namespace engine
