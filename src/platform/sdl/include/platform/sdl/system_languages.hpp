#pragma once
#include "platform/sdl/backend_only.hpp"
// The languages the system (or, in a browser, the browser) is set to, through SDL's preferred
// locales, asked each time so that a change of the system's language shows at the next look.

#include "platform/services/languages.hpp"

namespace engine::sdl {

class SystemLanguages final : public PreferredLanguages {
 public:
  std::vector<std::string> preferred() const override;
};

}  // namespace engine::sdl
