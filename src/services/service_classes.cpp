#include "services/service_classes.hpp"

#include "services/ad_script.hpp"
#include "services/in_app_update_m.hpp"
#include "services/my_push_notify.hpp"
#include "services/rewarded_video_add.hpp"

namespace makeover {

void registerServiceClasses(engine::ClassRegistry& registry) {
  ADScript::registerClass(registry);
  rewardedvideoAdd::registerClass(registry);
  MyPushNotify::registerClass(registry);
  inAppUpdateM::registerClass(registry);
}

}  // namespace makeover
