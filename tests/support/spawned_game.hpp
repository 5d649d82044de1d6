#pragma once
// Starts the built game as a process of its own: `executable` with `args`, its temporary
// folders under `temporary` (TMPDIR), the dummy sound device, and its standard streams as
// `actions` arranges them. Gives its process id, or -1 when it could not start.

#include <spawn.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace testing_support {

inline pid_t spawnGame(const char* executable, std::vector<std::string> args,
                       const std::filesystem::path& temporary,
                       const posix_spawn_file_actions_t& actions) {
  args.insert(args.begin(), executable);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = {"TMPDIR=" + temporary.string(), "SDL_AUDIODRIVER=dummy"};
  for (char** e = environ; *e; ++e) {
    if (!std::string_view(*e).starts_with("TMPDIR=")) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  envp.reserve(env.size() + 1);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, executable, &actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

}  // namespace testing_support
