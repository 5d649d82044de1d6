/*
 * Turns lines of JSON into calls on a headless game and the results back into lines of JSON. The
 * serving loop reads a line and hands it to the driver, which parses it, looks the command up in a
 * table and runs the handler with the request's arguments. A handler returns just its own fields,
 * or throws to refuse, and one place turns either outcome into the answer. Game time moves only
 * when a request asks for it, so input sent between two advances waits for the frames that the
 * next one runs.
 */
#include "driver/driver.hpp"

#include <array>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "driver/object_record.hpp"
#include "driver/quoting.hpp"
#include "driver/screen_points.hpp"
#include "driver/services_report.hpp"
#include "flow/player_switches.hpp"
#include "platform/behaviour.hpp"
#include "platform/bounded_json.hpp"
#include "platform/input_limits.hpp"
#include "platform/named.hpp"
#include "platform/pointer.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

namespace {

// The ways `find` picks objects: the request's key, and whether an object is one wanted.
struct FindBy {
  // Serves both to recognise the way in a request and to read the wanted text from it, so the two
  // cannot differ.
  std::string_view key;
  bool (*matches)(const engine::GameObject& o, const std::string& wanted,
                  const engine::ClassRegistry& registry);
};

// Each way compares the whole text exactly. An object may have several components, so that way
// accepts a match on any of them, while the other three compare a single value.
const std::array<FindBy, 4> kFindBy = {{
    {"name", [](const engine::GameObject& o, const std::string& wanted,
                const engine::ClassRegistry&) { return o.name() == wanted; }},
    {"tag", [](const engine::GameObject& o, const std::string& wanted,
               const engine::ClassRegistry&) { return o.tag() == wanted; }},
    {"path", [](const engine::GameObject& o, const std::string& wanted,
                const engine::ClassRegistry&) { return objectPath(o) == wanted; }},
    {"component",
     [](const engine::GameObject& o, const std::string& wanted,
        const engine::ClassRegistry& registry) {
       for (const std::string& n : componentNames(o, registry)) {
         if (n == wanted) return true;
       }
       return false;
     }},
}};

constexpr std::array<engine::Named<engine::PointerPhase>, 3> kPointerPhases = {
    {{"down", engine::PointerPhase::Down},
     {"move", engine::PointerPhase::Move},
     {"up", engine::PointerPhase::Up}}};

std::string describe(const engine::GameObject& o) {
  return "object " + std::to_string(o.id()) + " (" + inQuotes(o.name()) + ")";
}

// Gives "none" for an empty list, so that an error message never ends in an empty pair of
// brackets.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out.empty() ? "none" : out;
}

// Has two outcomes, the parsed body or a RequestError, which the caller answers like any other
// refusal. The size limit is the same one the serving loop reads lines with.
nlohmann::json parseRequest(std::string_view line) {
  engine::JsonRefusal refusal;
  auto body = engine::parseBoundedJson(line, engine::limits::kMaxRequestBytes, refusal);
  if (body) return std::move(*body);
  // A number too large for a double is the argument's fault, not the line's.
  if (refusal.kind == engine::JsonRefusal::Kind::NumberOutOfRange)
    throw RequestError(refusal.message);
  throw RequestError("malformed JSON: " + refusal.message);
}

// Reads one line of at most `max` bytes into `line`, without its end; a longer line is read
// to its end and reported as too long. False at the end of the input (or when a signal
// breaks off the read).
bool readLine(std::istream& in, std::string& line, std::size_t max, bool& tooLong) {
  line.clear();
  tooLong = false;
  // Reading from the buffer itself leaves the stream's state flags alone, so the end of the input
  // is known only from this function's result.
  std::streambuf& buffer = *in.rdbuf();
  for (;;) {
    const int c = buffer.sbumpc();
    // A last line without a newline still counts as a line; only an end with nothing read before
    // it gives false.
    if (c == std::char_traits<char>::eof()) return !line.empty() || tooLong;
    if (c == '\n') return true;
    // Bytes past the limit are dropped but still consumed, so memory stays bounded and the next
    // read starts at the next line. With a limit of 4, "abcdef" leaves "abcd" and sets tooLong.
    if (line.size() < max) {
      line.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
}

// Returns the first match, so when an object carries two behaviours of one class the second cannot
// be reached by name. Null means there is none.
const engine::Behaviour* behaviourNamed(const engine::GameObject& o, std::string_view className,
                                        const engine::ClassRegistry& registry) {
  for (const engine::Behaviour* b : o.getAll<engine::Behaviour>()) {
    if (componentName(*b, registry) == className) return b;
  }
  return nullptr;
}

// A script section's three flags, each unset when the script leaves it (or the section) out;
// the section may hold no other key.
std::array<std::optional<bool>, 3> sectionFlags(const Arguments& a, std::string_view section,
                                                const std::array<std::string_view, 3>& keys) {
  // The flags come back in the order of the keys, which is what the callers unpack them by;
  // swapping two keys there would swap their meaning.
  std::array<std::optional<bool>, 3> flags;
  if (!a.has(section)) return flags;
  const Arguments flagSection = a.section(section);
  flagSection.allowOnly({keys[0], keys[1], keys[2]});
  for (std::size_t i = 0; i < keys.size(); ++i) flags[i] = flagSection.optionalFlag(keys[i]);
  return flags;
}

}  // namespace

// A command exists for clients only once it is listed here. The error for an unknown command lists
// the names from this table too, in this order.
const Driver::Command Driver::kCommands[] = {
    {"load", &Driver::load},
    {"advance", &Driver::advance},
    {"find", &Driver::find},
    {"get", &Driver::get},
    {"field", &Driver::field},
    {"pointer", &Driver::pointer},
    {"click", &Driver::click},
    {"state", &Driver::state},
    {"log", &Driver::log},
    {"services", &Driver::services},
    {"script", &Driver::script},
    {"app", &Driver::app},
    {"screenshot", &Driver::screenshot},
    {"quit", &Driver::quit},
};

Driver::Driver(HeadlessGame& game, DriverHooks hooks) : game_(game), hooks_(std::move(hooks)) {}

Json Driver::answer(std::string_view line) {
  try {
    const nlohmann::json body = parseRequest(line);
    if (!body.is_object())
      throw RequestError("a request must be a JSON object, such as " +
                         std::string(R"({"cmd": "state"})"));
    const auto cmd = body.find("cmd");
    if (cmd == body.end()) throw RequestError("a request needs \"cmd\", the name of a command");
    if (!cmd->is_string()) throw RequestError("\"cmd\" must be a string");
    const std::string name = cmd->get<std::string>();
    for (const Command& c : kCommands) {
      if (c.name != name) continue;
      // The handler's fields are merged over this, so a handler must not return a field named
      // "ok".
      Json reply = {{"ok", true}};
      const Json fields = (this->*c.handler)(Arguments(body, name, "cmd"));
      for (const auto& [key, value] : fields.items()) reply[key] = value;
      return reply;
    }
    std::vector<std::string> names;
    for (const Command& c : kCommands) names.emplace_back(c.name);
    throw RequestError("unknown command " + inQuotes(name) + " (commands: " + joined(names) + ")");
  } catch (const RequestError& e) {
    // What a RequestError says goes to the client as it is; other exceptions are marked as
    // internal errors. Either way the loop gets an answer and can go on serving.
    return {{"ok", false}, {"error", e.what()}};
  } catch (const std::exception& e) {
    return {{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
  }
}

engine::GameObject& Driver::object(const Arguments& a) const {
  const std::uint64_t id = a.objectId("id");
  engine::GameObject* o = game_.runtime().objectById(id);
  // The pointer is dereferenced right after, so this relies on fail throwing and not returning, as
  // do the other handlers that check and then go on.
  if (!o) a.fail("no object with id " + std::to_string(id));
  return *o;
}

Json Driver::load(const Arguments& a) {
  a.allowOnly({"scene"});
  const auto index = static_cast<int>(a.wholeNumber("scene", 0, 9999));
  std::string error;
  // The range check only bounds the number; whether such a scene can be loaded is decided here,
  // and the reason for a failure becomes the answer's error.
  if (!game_.runtime().loadSceneNow(index, &error)) a.fail(error);
  return {{"scene", game_.runtime().sceneIndex()}};
}

Json Driver::advance(const Arguments& a) {
  a.allowOnly({"seconds", "frames"});
  // The two are equal both when neither is given and when both are, so one test refuses either
  // case.
  if (a.has("seconds") == a.has("frames")) a.fail("needs either \"seconds\" or \"frames\"");
  constexpr double kFramesPerSecond = 1.0 / engine::Runtime::kFrameSeconds;
  const auto maxFrames = static_cast<std::int64_t>(kMaxAdvanceSeconds * kFramesPerSecond);
  // Seconds are rounded to the nearest whole frame: if a frame lasted 1/60 second, 0.51 seconds
  // would be 30.6 frames and run 31. A stretch shorter than half a frame therefore runs none. The
  // answer's time and frame tell what was really reached.
  const std::int64_t frames =
      a.has("frames") ? a.wholeNumber("frames", 0, maxFrames)
                      : std::llround(a.number("seconds", 0, kMaxAdvanceSeconds) * kFramesPerSecond);
  engine::Runtime& rt = game_.runtime();
  rt.advanceFrames(static_cast<int>(frames));
  return {{"time", rt.time()}, {"frame", rt.frame()}, {"scene", rt.sceneIndex()}};
}

Json Driver::find(const Arguments& a) {
  a.allowOnly({"name", "tag", "path", "component", "inactive"});
  const FindBy* by = nullptr;
  for (const FindBy& way : kFindBy) {
    if (!a.has(way.key)) continue;
    // Two ways are refused rather than combined, since only one of them would be used to match.
    if (by) a.fail("takes one of \"name\", \"tag\", \"path\" and \"component\", not two");
    by = &way;
  }
  if (!by) a.fail("needs one of \"name\", \"tag\", \"path\" or \"component\"");
  const std::string wanted = a.text(by->key);
  // Inactive objects are left out unless the request asks for them. Finding nothing is not an
  // error but an empty list.
  const bool inactive = a.optionalFlag("inactive").value_or(false);
  const engine::ClassRegistry& registry = game_.runtime().registry();
  Json objects = Json::array();
  for (const engine::GameObject* o : game_.runtime().objects(inactive)) {
    if (by->matches(*o, wanted, registry)) objects.push_back(objectRecord(*o, registry));
  }
  return {{"objects", objects}};
}

Json Driver::get(const Arguments& a) {
  a.allowOnly({"id"});
  return {{"object", objectRecord(object(a), game_.runtime().registry())}};
}

Json Driver::field(const Arguments& a) {
  a.allowOnly({"id", "component", "field"});
  const engine::GameObject& o = object(a);
  const std::string className = a.text("component");
  const std::string fieldName = a.text("field");
  const engine::ClassRegistry& registry = game_.runtime().registry();
  const engine::Behaviour* b = behaviourNamed(o, className, registry);
  if (!b) {
    // An engine component exists on the object but has no fields to read here, so it gets its own
    // message, which points to the command that does show its state.
    for (const engine::Component* c : o.components()) {
      if (c->typeName() == className) {
        a.fail(inQuotes(className) +
               " is an engine component: its state is in the object's record " + "(get)");
      }
    }
    a.fail(describe(o) + " has no behaviour " + inQuotes(className) +
           " (its components: " + joined(componentNames(o, registry)) + ")");
  }
  // The behaviour's own class information comes first; the registry is asked by name only when it
  // has none.
  const engine::ClassInfo* info = b->classInfo() ? b->classInfo() : registry.find(className);
  if (!info) a.fail(inQuotes(className) + " is not a registered class, so its fields are unknown");
  const engine::FieldInfo* f = info->field(fieldName);
  if (!f) {
    std::vector<std::string> names;
    for (const engine::FieldInfo& each : info->fields()) names.push_back(each.name);
    a.fail(inQuotes(className) + " has no field " + inQuotes(fieldName) +
           " (its fields: " + joined(names) + ")");
  }
  // The value is read from the live behaviour at this moment, so a later request may see another
  // one.
  return {{"value", toJson(f->get(*b))}};
}

Json Driver::pointer(const Arguments& a) {
  a.allowOnly({"phase", "x", "y"});
  engine::PointerEvent e;
  if (const auto phase = engine::valueNamed(kPointerPhases, a.text("phase"))) {
    e.phase = *phase;
  } else {
    a.fail("\"phase\" must be \"down\", \"move\" or \"up\"");
  }
  const engine::Vec2 world{static_cast<float>(a.number("x", -kFarthestPoint, kFarthestPoint)),
                           static_cast<float>(a.number("y", -kFarthestPoint, kFarthestPoint))};
  // Requests give world coordinates but events carry screen ones, so the point is converted with
  // the view as it is now. A camera that moves later does not move the point.
  e.screen = worldToScreen(game_.runtime(), world);
  // Handed to the runtime at once, unlike a click, which is planned for coming frames. No frame is
  // run here.
  game_.runtime().pushPointer(e);
  return Json::object();
}

Json Driver::click(const Arguments& a) {
  a.allowOnly({"id"});
  const engine::GameObject& o = object(a);
  if (!o.get<engine::Button>()) a.fail(describe(o) + " has no button");
  if (!o.activeInHierarchy()) a.fail(describe(o) + " is not visible, so it cannot be clicked");
  // Only plans a press and a release for the next two frames, so the click has no effect until an
  // advance has run both. The point is fixed now: a button that moves before then may be missed.
  game_.tap(pressCentre(game_.runtime(), o));
  return Json::object();
}

Json Driver::state(const Arguments& a) {
  a.allowOnly({});
  engine::Runtime& rt = game_.runtime();
  Json settings = Json::object();
  for (const auto& [key, value] : game_.settings().all()) settings[key] = value;
  // The hook itself may be empty, and calling an empty std::function would throw.
  const std::optional<int> model =
      hooks_.selectedModel ? hooks_.selectedModel() : std::optional<int>();
  return {{"scene", rt.sceneIndex()},
          {"time", rt.time()},
          {"frame", rt.frame()},
          {"selectedModel", model ? Json(*model) : Json(nullptr)},
          {"audioPaused", rt.audioPaused()},
          {"switches", storedChoices(game_.settings())},
          {"settings", settings}};
}

Json Driver::log(const Arguments& a) {
  a.allowOnly({});
  return {{"lines", game_.log().takeLines()}};
}

Json Driver::services(const Arguments& a) {
  a.allowOnly({});
  return servicesReport(game_.services());
}

Json Driver::script(const Arguments& a) {
  a.allowOnly({"ads", "update", "now"});
  // Everything is read before anything changes, so a refused script changes nothing.
  const auto [initialized, rewarded, appOpenReady] =
      sectionFlags(a, "ads", {"initialized", "rewarded", "appOpenReady"});
  const auto [available, immediateAllowed, infoFails] =
      sectionFlags(a, "update", {"available", "immediateAllowed", "infoFails"});
  // A separate clock tries the text first, so a bad date is refused while the game's clock still
  // has its old time.
  std::optional<engine::FixedWallClock> clock;
  if (a.has("now")) {
    clock.emplace();
    if (!clock->set(a.text("now"))) {
      a.fail("\"now\" must be a real date and time written YYYY-MM-DDTHH:MM:SS");
    }
  }
  engine::ScriptedServices& s = game_.services();
  // An unset flag keeps the value an earlier script gave it, so scripts add up and a client may
  // send just what changes.
  if (initialized) s.ads().initialized = *initialized;
  if (rewarded) s.ads().rewardedOutcome = *rewarded;
  if (appOpenReady) s.ads().appOpenReady = *appOpenReady;
  if (available) s.update().available = *available;
  if (immediateAllowed) s.update().immediateAllowed = *immediateAllowed;
  if (infoFails) s.update().infoFails = *infoFails;
  if (clock) s.clock().set(clock->nowLocal());
  return Json::object();
}

Json Driver::app(const Arguments& a) {
  a.allowOnly({"state"});
  const std::string state = a.text("state");
  if (state != "background" && state != "foreground") {
    a.fail("\"state\" must be \"background\" or \"foreground\"");
  }
  game_.services().ads().emitAppState(state == "background" ? engine::AppState::Background
                                                            : engine::AppState::Foreground);
  return Json::object();
}

Json Driver::screenshot(const Arguments& a) {
  a.allowOnly({"file"});
  const std::string file = a.text("file");
  if (file.empty()) a.fail("\"file\" must name a file");
  if (!hooks_.screenshot) {
    a.fail("screenshots need the window backend's renderer, which this build does not provide");
  }
  std::string error;
  if (!hooks_.screenshot(game_.runtime(), file, error))
    a.fail("could not write " + file + ": " + error);
  return Json::object();
}

Json Driver::quit(const Arguments& a) {
  a.allowOnly({});
  // Only raises a flag. The loop looks at it before its next read, so the quit request itself
  // still gets its answer.
  quit_ = true;
  return Json::object();
}

void serve(Driver& driver, std::istream& in, std::ostream& out,
           const std::function<bool()>& stopRequested) {
  // The caller's test may be an empty function, which then never stops the loop.
  const auto stop = [&] { return driver.quitRequested() || (stopRequested && stopRequested()); };
  std::string line;
  bool tooLong = false;
  while (!stop() && readLine(in, line, engine::limits::kMaxRequestBytes, tooLong)) {
    // A signal can arrive while the read is waiting and leave half a line behind, so the test is
    // repeated before the line is treated as a request.
    if (stop()) break;
    // Counting the carriage return as blank lets clients end their lines with CR LF. An overlong
    // line is answered even if what was kept of it is blank.
    if (!tooLong && line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const Json answer =
        tooLong ? Json{{"ok", false},
                       {"error", "a request line may hold at most " +
                                     std::to_string(engine::limits::kMaxRequestBytes) + " bytes"}}
                : driver.answer(line);
    // The replace handler swaps invalid UTF-8, which names or log lines could hold, for a
    // replacement character; the default would throw, and out here nothing would catch it. No
    // indentation keeps the answer on one line.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    // A client that waits for the answer before sending more would hang if it stayed in the
    // buffer.
    out.flush();
  }
}

}  // namespace makeover::driver
