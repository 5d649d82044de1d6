/*
 * Keeps the pending reminders in memory and in a JSON file, and logs each one as it is scheduled.
 * The constructor loads the file; schedule() and cancelAll() change the list and then write all of
 * it out again. What toJson() writes, fromJson() must accept, or reminders are lost at the next
 * start. When load() could not use everything in the file, it leaves setAsideBeforeSave_ set, and
 * save() moves the old file aside before writing a new one.
 */
#include "platform/services/file_notifications.hpp"

#include "platform/atomic_file.hpp"
#include "platform/stored_json.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// "YYYY-MM-DDTHH:MM:SS", the form the wall clock reads back.
std::optional<std::chrono::sys_seconds> parseDateTime(std::string_view text) {
  // The clock serves as the parser here, so the file accepts just the dates that the clock does.
  FixedWallClock reader;
  if (!reader.set(text)) return std::nullopt;
  return reader.nowLocal();
}

bool delayInRange(double delay) {
  // Both ends are allowed. NaN and the infinities are refused, so schedule() can round the delay
  // to whole seconds.
  return std::isfinite(delay) && delay >= 0 && delay <= FileNotifications::kLongestDelaySeconds;
}

// A number that converts to a float without becoming infinite.
bool floatNumber(const json& v) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // Checked as a double, before the conversion: 1e39 is finite there but beyond the largest float,
  // about 3.4e38.
  return std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max();
}

// JSON has no NaN or infinity: the library would write null, which fromJson() refuses as not a
// number.
bool finite(const std::array<float, 4>& tint) {
  for (float c : tint) {
    if (!std::isfinite(c)) return false;
  }
  return true;
}

json toJson(const FileNotifications::Reminder& r) {
  const Notification& n = r.notification;
  return {{"title", n.title},           {"text", n.text}, {"delaySeconds", n.delaySeconds},
          {"due", dateTimeText(r.due)}, {"tint", n.tint}, {"smallIcon", n.smallIcon}};
}

// Thrown for one bad reminder and caught in load(), which then goes on with the next.
struct ReadError {
  std::string why;
};

// Takes the type test as a pointer to a json member function, such as &json::is_string; a missing
// key and a wrong type give the same error. The result refers into entry and lives no longer than
// it.
const json& fieldOf(const json& entry, const char* key, bool (json::*is)() const noexcept,
                    const char* what) {
  const auto it = entry.find(key);
  if (it == entry.end() || !((*it).*is)())
    throw ReadError{std::string("\"") + key + "\" is not " + what};
  return *it;
}

// The reminder written by toJson; throws ReadError.
FileNotifications::Reminder fromJson(const json& entry) {
  // Every value is checked before get() takes it out, because load() catches ReadError but not the
  // json library's own exceptions.
  if (!entry.is_object()) throw ReadError{"a reminder is not an object"};
  FileNotifications::Reminder r;
  Notification& n = r.notification;
  n.title = fieldOf(entry, "title", &json::is_string, "a text").get<std::string>();
  n.text = fieldOf(entry, "text", &json::is_string, "a text").get<std::string>();
  n.smallIcon = fieldOf(entry, "smallIcon", &json::is_string, "a text").get<std::string>();
  n.delaySeconds = fieldOf(entry, "delaySeconds", &json::is_number, "a number").get<double>();
  if (!delayInRange(n.delaySeconds)) throw ReadError{"\"delaySeconds\" is out of range"};
  const json& tint = fieldOf(entry, "tint", &json::is_array, "four numbers");
  if (tint.size() != 4 ||
      !std::all_of(tint.begin(), tint.end(), [](const json& c) { return floatNumber(c); })) {
    throw ReadError{"\"tint\" is not four numbers a float holds"};
  }
  n.tint = tint.get<std::array<float, 4>>();
  const auto due =
      parseDateTime(fieldOf(entry, "due", &json::is_string, "a date and time").get<std::string>());
  if (!due) throw ReadError{"\"due\" is not a date and time"};
  r.due = *due;
  return r;
}

}  // namespace

FileNotifications::FileNotifications(Log& log, const WallClock& clock, std::filesystem::path file)
    : log_(log), clock_(clock), file_(std::move(file)) {
  load();
}

void FileNotifications::cancelAll() {
  // The file stays, with an empty list in it.
  pending_.clear();
  save();
}

void FileNotifications::schedule(const Notification& notification) {
  const double delay = notification.delaySeconds;
  if (!delayInRange(delay) || !finite(notification.tint)) {
    std::ostringstream why;
    why << "reminder \"" << notification.title << "\" refused: a delay of " << delay
        << " s or its tint is out of range";
    log_.write(why.str());
    return;
  }
  // Halves round up: a delay of 1.5 s is due in 2 s, while the notification keeps its 1.5.
  const auto due = clock_.nowLocal() + std::chrono::seconds(std::llround(delay));
  pending_.push_back({notification, due});
  std::ostringstream line;
  line << "reminder \"" << notification.title << "\" due " << dateTimeText(due) << " (in " << delay
       << " s)";
  log_.write(line.str());
  save();
}

void FileNotifications::load() {
  const auto ignore = [&](std::string_view why) {
    log_.write("reminders: ignoring " + file_.string() + " (" + std::string(why) +
               "); starting with none");
  };

  const StoredJson stored = readStoredJson(file_);
  if (stored.state == StoredJson::State::Missing) return;
  // Set before the content is examined, so that each early return below leaves it on and the next
  // save keeps the old file.
  setAsideBeforeSave_ = stored.regularFile;
  if (stored.state == StoredJson::State::Unusable) return ignore(stored.problem);
  const json& root = stored.value;
  const auto list = root.is_object() ? root.find("reminders") : root.end();
  if (list == root.end() || !list->is_array()) return ignore("no list of reminders");
  // Every valid reminder is kept; one that fails the checks of schedule() is dropped, and
  // said so.
  std::size_t index = 0;
  for (const json& entry : *list) {
    // Counts from 1 and includes the dropped ones, so the number logged is the reminder's place in
    // the file.
    ++index;
    try {
      pending_.push_back(fromJson(entry));
    } catch (const ReadError& e) {
      log_.write("reminders: ignoring reminder " + std::to_string(index) + " in " + file_.string() +
                 " (" + e.why + "); keeping the others");
    }
  }
  // Equal sizes mean that nothing was dropped, so the file may be overwritten. With one bad
  // reminder among three, 2 is not 3 and the file is still set aside.
  if (pending_.size() == list->size()) setAsideBeforeSave_ = false;
}

void FileNotifications::save() {
  if (setAsideBeforeSave_) {
    // The file on disk holds what could not be read: it is kept, not overwritten.
    const SetAside kept = setAside(file_);
    if (kept.failure) {
      log_.write("reminders: cannot keep " + file_.string() + " as " + kept.keptAs.string() + " (" +
                 *kept.failure + "); not saving over it");
      // The flag stays on, so the next save tries again; until then the changes exist only in
      // memory.
      return;
    }
    // From here on the file is this class's own writing, and later saves replace it directly.
    setAsideBeforeSave_ = false;
    log_.write("reminders: kept the unreadable " + file_.string() + " as " + kept.keptAs.string());
  }
  json list = json::array();
  for (const Reminder& r : pending_) list.push_back(toJson(r));
  // Bytes that are not UTF-8 cannot go into JSON; they are stored as U+FFFD.
  const std::string text =
      json{{"reminders", list}}.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  // A failed save leaves pending_ as it is, and the next one writes the whole list again.
  if (const auto failure = replaceFile(file_, text)) {
    log_.write("reminders: cannot save " + file_.string() + " (" + *failure + ")");
  }
}

}  // namespace engine
