#pragma once
// The app store's in-app update service, present only on some platforms. Both operations
// complete later, on the frame thread.

#include <functional>

namespace engine {

struct UpdateInfo {
  bool available = false;         // a newer version can be installed
  int versionCode = 0;            // the store's version code of that version
  bool immediateAllowed = false;  // the store offers its full-screen flow for it
  friend bool operator==(const UpdateInfo&, const UpdateInfo&) = default;
};

class UpdateService {
 public:
  virtual ~UpdateService() = default;
  // `onDone` receives false when the request failed; `info` is then empty.
  virtual void requestInfo(std::function<void(bool ok, UpdateInfo info)> onDone) = 0;
  // Starts the store's full-screen update flow; `onDone` receives false when the store refused
  // the update or the player cancelled it.
  virtual void startImmediateUpdate(const UpdateInfo& info, bool allowAssetPackDeletion,
                                    std::function<void(bool ok)> onDone) = 0;
};

}  // namespace engine
