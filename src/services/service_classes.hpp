#pragma once
// Registers the service behaviours: the advert façade, the rewarded unlock button, the reminder
// notifications and the in-app update.

namespace engine {
class ClassRegistry;
}

namespace makeover {

void registerServiceClasses(engine::ClassRegistry& registry);

}  // namespace makeover
