#pragma once
// What the scripted services recorded since the start of the run, as the `services` answer
// gives it.

#include "driver/json_values.hpp"

namespace engine {
class ScriptedServices;
}

namespace makeover::driver {

Json servicesReport(engine::ScriptedServices& services);

}  // namespace makeover::driver
