#pragma once
// The test driver's protocol: one JSON request in, one JSON answer out, over a headless game.
// Every answer has "ok"; a refused request answers "ok": false with an "error" and changes
// nothing, and the driver goes on serving.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "driver/arguments.hpp"
#include "driver/backend_hooks.hpp"
#include "driver/headless_game.hpp"
#include "driver/json_values.hpp"

namespace makeover::driver {

struct DriverHooks {
  ScreenshotHook screenshot;
  // The model chosen in the game state (0 to 9); empty, or answering nothing, reads as null.
  std::function<std::optional<int>()> selectedModel;
};

class Driver {
 public:
  // Longest stretch of play one `advance` may ask for.
  static constexpr double kMaxAdvanceSeconds = 3600;
  // Farthest a pointer may be placed from the origin, in world units.
  static constexpr double kFarthestPoint = 1e6;

  Driver(HeadlessGame& game, DriverHooks hooks);

  // The answer to one request line.
  Json answer(std::string_view line);
  bool quitRequested() const { return quit_; }

 private:
  using Handler = Json (Driver::*)(const Arguments&);
  struct Command {
    std::string_view name;
    Handler handler;
  };
  static const Command kCommands[];

  Json load(const Arguments& a);
  Json advance(const Arguments& a);
  Json find(const Arguments& a);
  Json get(const Arguments& a);
  Json field(const Arguments& a);
  Json pointer(const Arguments& a);
  Json click(const Arguments& a);
  Json state(const Arguments& a);
  Json log(const Arguments& a);
  Json services(const Arguments& a);
  Json script(const Arguments& a);
  Json app(const Arguments& a);
  Json screenshot(const Arguments& a);
  Json quit(const Arguments& a);

  engine::GameObject& object(const Arguments& a) const;

  HeadlessGame& game_;
  DriverHooks hooks_;
  bool quit_ = false;
};

// Answers the requests read from `in`, one line each, on `out`, flushed, until `quit`, the end
// of the input or `stopRequested` answering true. Blank lines are skipped; a line longer than
// limits::kMaxRequestBytes is answered with an error.
void serve(Driver& driver, std::istream& in, std::ostream& out,
           const std::function<bool()>& stopRequested = {});

}  // namespace makeover::driver
