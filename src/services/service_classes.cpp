/*
 * Passes one registry to the registerClass of each service behaviour; a new service behaviour
 * needs its own call here to be registered with the rest.
 */
#include "services/service_classes.hpp"

#include "services/advert_facade.hpp"
#include "services/in_app_update_check.hpp"
#include "services/reminder_scheduler.hpp"
#include "services/rewarded_unlock_button.hpp"

namespace makeover {

void registerServiceClasses(engine::ClassRegistry& registry) {
  AdvertFacade::registerClass(registry);
  RewardedUnlockButton::registerClass(registry);
  ReminderScheduler::registerClass(registry);
  InAppUpdateCheck::registerClass(registry);
}

}  // namespace makeover
