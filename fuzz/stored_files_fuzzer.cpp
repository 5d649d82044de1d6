// The stored settings and reminders on any bytes: whatever is read, a write followed by a
// reload gives back exactly what was in memory, and a file not read whole is kept aside as it
// was.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log.hpp"
#include "platform/services/file_notifications.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/settings.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path made = [] {
    std::string pattern = (fs::temp_directory_path() / "makeover-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    const fs::path path = pattern;
    std::atexit([] { fs::remove_all(folder()); });
    return path;
  }();
  return made;
}

void write(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expect(bool holds) {
  if (!holds) std::abort();
}

// A file set aside must hold the input byte for byte.
void checkSetAside(const fs::path& file, const std::string& input) {
  fs::path bad = file;
  bad += ".bad.1";
  if (fs::exists(bad)) expect(read(bad) == input);
  fs::remove(bad);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  engine::Log log;
  log.setEcho(false);

  const fs::path settingsFile = folder() / "settings.json";
  write(settingsFile, input);
  engine::Settings settings(log, settingsFile);
  settings.set("gdrp", "ok");
  expect(engine::Settings(log, settingsFile).all() == settings.all());
  checkSetAside(settingsFile, input);

  engine::FixedWallClock clock;
  clock.set("2026-03-14T15:00:00");
  const fs::path remindersFile = folder() / engine::FileNotifications::kFileName;
  write(remindersFile, input);
  engine::FileNotifications reminders(log, clock, remindersFile);
  reminders.schedule({.title = "Come back",
                      .text = "Your friend is waiting",
                      .delaySeconds = 3600,
                      .tint = {0.8f, 0.2f, 0.5f, 1},
                      .smallIcon = "bell"});
  expect(engine::FileNotifications(log, clock, remindersFile).pending() == reminders.pending());
  checkSetAside(remindersFile, input);
  return 0;
}
