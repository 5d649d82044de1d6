// Mesa's EGL vendor library and its software driver free nothing when they are unloaded,
// which SDL's shutdown does; the leak checker cannot look into an unloaded library, so the
// driver's live memory would read as leaks of these tests. Loading both first, never to be
// unloaded, lets the leak checker see where that memory belongs. Elsewhere this does nothing.

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

class KeepGpuDriverLoaded : public ::testing::Environment {
 public:
  void SetUp() override {
    for (const char* library : {"libEGL_mesa.so.0", MAKEOVER_MESA_SOFTWARE_DRIVER}) {
      if (*library) dlopen(library, RTLD_NOW | RTLD_NODELETE);
    }
  }
};

[[maybe_unused]] const ::testing::Environment* const kKeepGpuDriverLoaded =
    ::testing::AddGlobalTestEnvironment(new KeepGpuDriverLoaded);

}  // namespace
