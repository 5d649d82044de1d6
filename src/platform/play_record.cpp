/*
 * Turns a PlayRecord into JSON text and back, and stores that text in a file, compressed where
 * gzip is available. Writing goes from playRecordText() through the size checks to replaceFile();
 * reading takes the opposite way and ends in recordOf(), which checks types and ranges as it fills
 * the record. The helpers report a malformed part by throwing RecordError, which parsePlayRecord()
 * turns into an empty result and a reason. Input rows store their frame as the distance from the
 * previous input, while callback rows store the frame itself.
 */
#include "platform/play_record.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/atomic_file.hpp"
#include "platform/bounded_json.hpp"
#include "platform/gzip_text.hpp"
#include "platform/input_limits.hpp"
#include "platform/named.hpp"
#include "platform/regular_file.hpp"

namespace engine {

namespace {

using json = nlohmann::json;
using Kind = PlayRecord::InputKind;

// Both inputsJson() and inputsOf() go by this table, so a changed letter makes records already
// stored unreadable.
constexpr std::array<Named<Kind>, 4> kInputKinds{{
    {"d", Kind::Down},
    {"m", Kind::Move},
    {"u", Kind::Up},
    {"s", Kind::Screen},
}};

// Whole numbers up to this bound pass through a float without loss, which matters because an input
// keeps a screen size in its float position.
constexpr int kLargestScreenSide = 16384;

// A malformed record: the message says what and where.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The random state may use all 64 bits, and JSON readers that hold numbers as doubles are exact
// only up to 2^53, so it is written as text.
std::string decimal(std::uint64_t v) {
  return std::to_string(v);
}

std::uint64_t wholeNumber(const json& v, const char* what) {
  if (!v.is_number_unsigned()) throw RecordError(std::string(what) + " is no whole number");
  return v.get<std::uint64_t>();
}

std::uint64_t decimalNumber(const json& v, const char* what) {
  if (!v.is_string()) throw RecordError(std::string(what) + " is no number in text");
  const std::string& text = v.get_ref<const std::string&>();
  std::uint64_t out = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // For an unsigned target from_chars takes no sign or space and stops at the first character that
  // is no digit, so "12x" leaves end short of the text. 18446744073709551616, one past the largest
  // value, sets ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    throw RecordError(std::string(what) + " is no number in text");
  return out;
}

float coordinate(const json& v, const char* what) {
  if (!v.is_number()) throw RecordError(std::string(what) + " is no number");
  const double d = v.get<double>();
  // Checked on the double, before it is narrowed to float.
  if (!std::isfinite(d) || std::abs(d) > 1e7)
    throw RecordError(std::string(what) + " is out of range");
  return static_cast<float>(d);
}

// The result refers into `object` and must not outlive it. A value that is no object at all gives
// the same message as a missing key.
const json& member(const json& object, const char* key) {
  if (!object.is_object() || !object.contains(key))
    throw RecordError(std::string("\"") + key + "\" is missing");
  return object.at(key);
}

Screen screenOf(const json& v) {
  if (!v.is_array() || v.size() != 2) throw RecordError("the screen is no [width, height]");
  const std::uint64_t w = wholeNumber(v[0], "the screen's width");
  const std::uint64_t h = wholeNumber(v[1], "the screen's height");
  // Compared at 64 bits, before the casts: 4294967297 cut down to a 32-bit int would pass as 1.
  if (w < 1 || h < 1 || w > kLargestScreenSide || h > kLargestScreenSide)
    throw RecordError("the screen's size is out of range");
  return {static_cast<int>(w), static_cast<int>(h)};
}

// Expects the inputs in frame order with none before startFrame, since the distances are unsigned
// differences.
json inputsJson(const PlayRecord& r) {
  json out = json::array();
  std::uint64_t last = r.startFrame;
  for (const PlayRecord::Input& i : r.inputs) {
    // With startFrame 100, inputs in frames 105, 105 and 108 get the distances 5, 0 and 3.
    json row = json::array({i.frame - last, nameOf(kInputKinds, i.kind)});
    if (i.kind == Kind::Screen) {
      // Written as integers because screenOf() refuses a side that reads 1080.0.
      row.push_back(static_cast<int>(i.at.x));
      row.push_back(static_cast<int>(i.at.y));
    } else {
      // The float widens to a double, which is written with enough digits to come back as the same
      // float.
      row.push_back(i.at.x);
      row.push_back(i.at.y);
    }
    out.push_back(std::move(row));
    last = i.frame;
  }
  return out;
}

// Adds the distances up to frames again, so startFrame and endFrame of `r` must be filled in
// before the call.
std::vector<PlayRecord::Input> inputsOf(const json& rows, const PlayRecord& r) {
  if (!rows.is_array()) throw RecordError("the inputs are no list");
  // Refused before the reserve below, so the list's length cannot ask for more memory than the
  // limit allows.
  if (rows.size() > limits::kMaxPlayRecordInputs)
    throw RecordError("it holds more than " + std::to_string(limits::kMaxPlayRecordInputs) +
                      " inputs");
  std::vector<PlayRecord::Input> out;
  out.reserve(rows.size());
  std::uint64_t frame = r.startFrame;
  for (const json& row : rows) {
    if (!row.is_array() || row.size() != 4 || !row[1].is_string())
      throw RecordError("input " + std::to_string(out.size()) + " is no [frames, kind, x, y]");
    frame += wholeNumber(row[0], "an input's frame");
    const std::optional<Kind> kind = valueNamed(kInputKinds, row[1].get<std::string>());
    if (!kind) throw RecordError("input " + std::to_string(out.size()) + " is of no known kind");
    // The start frame itself is refused, so the first distance must be at least 1; a later one may
    // be 0, for another input in the same frame. In a play from 100 to 200, a first distance of 0
    // or of 101 is an error.
    if (frame <= r.startFrame || frame > r.endFrame)
      throw RecordError("input " + std::to_string(out.size()) + " lies outside the play");
    PlayRecord::Input input{frame, *kind, {}};
    if (*kind == Kind::Screen) {
      // Goes through the same check as the start screen, so both keep to the same bounds.
      const Screen s = screenOf(json::array({row[2], row[3]}));
      input.at = {static_cast<float>(s.width), static_cast<float>(s.height)};
    } else {
      input.at = {coordinate(row[2], "an input's x"), coordinate(row[3], "an input's y")};
    }
    out.push_back(input);
  }
  return out;
}

json answersJson(const PlayRecord& r) {
  json out = json::object();
  for (const auto& [question, answers] : r.answers) {
    json rows = json::array();
    for (const PlayRecord::Answer& a : answers) rows.push_back(json::array({a.call, a.value}));
    out[question] = std::move(rows);
  }
  return out;
}

// Calls are counted from 1 for each question, as PlayRecorder::count() does. Gaps are ordinary,
// because the recorder leaves out an answer equal to the one before: [[1, true], [4, false]] means
// true in calls 1 to 3 and false in call 4.
std::map<std::string, std::vector<PlayRecord::Answer>> answersOf(const json& v) {
  if (!v.is_object()) throw RecordError("the answers are no object");
  std::map<std::string, std::vector<PlayRecord::Answer>> out;
  for (const auto& [question, rows] : v.items()) {
    if (!rows.is_array()) throw RecordError("the answers to " + question + " are no list");
    // The limit holds for each question by itself, not for all answers together.
    if (rows.size() > limits::kMaxPlayRecordInputs)
      throw RecordError("it holds too many answers to " + question);
    std::vector<PlayRecord::Answer>& answers = out[question];
    std::uint64_t last = 0;
    for (const json& row : rows) {
      if (!row.is_array() || row.size() != 2)
        throw RecordError("an answer to " + question + " is no [call, value]");
      const std::uint64_t call = wholeNumber(row[0], "an answer's call");
      // As `last` begins at 0, this refuses call 0 as well as a repeated or falling number.
      if (call <= last) throw RecordError("the answers to " + question + " are out of order");
      answers.push_back({call, row[1]});
      last = call;
    }
  }
  return out;
}

json callbacksJson(const PlayRecord& r) {
  json out = json::array();
  for (const PlayRecord::Callback& c : r.callbacks)
    out.push_back(json::array({c.frame, c.kind, c.value}));
  return out;
}

// Unlike an input, a callback may fall in the start frame. Several may share a frame and keep
// their order in the list.
std::vector<PlayRecord::Callback> callbacksOf(const json& rows, const PlayRecord& r) {
  if (!rows.is_array()) throw RecordError("the callbacks are no list");
  if (rows.size() > limits::kMaxPlayRecordInputs) throw RecordError("it holds too many callbacks");
  std::vector<PlayRecord::Callback> out;
  std::uint64_t last = r.startFrame;
  for (const json& row : rows) {
    if (!row.is_array() || row.size() != 3 || !row[1].is_string())
      throw RecordError("a callback is no [frame, kind, value]");
    const std::uint64_t frame = wholeNumber(row[0], "a callback's frame");
    if (frame < last || frame > r.endFrame)
      throw RecordError("a callback lies outside the play or out of order");
    out.push_back({frame, row[1].get<std::string>(), row[2]});
    last = frame;
  }
  return out;
}

// Fills the record in an order the later steps depend on: inputsOf() and callbacksOf() read the
// start and end frames from `r`. Nothing is returned from a half-read record, as each refusal
// leaves by an exception.
PlayRecord recordOf(const json& v) {
  if (!v.is_object()) throw RecordError("it is no JSON object");
  // Asked first, so that a record of another format is refused as such and not for some member it
  // lacks.
  if (member(v, "format") != PlayRecord::kFormat)
    throw RecordError("it is of another format than " + std::to_string(PlayRecord::kFormat));
  PlayRecord r;
  const json& scenes = member(v, "scenes");
  if (!scenes.is_object()) throw RecordError("the scenes are no object");
  for (const auto& [index, digest] : scenes.items()) {
    int i = -1;
    const auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), i);
    // The whole key must be a number from 0 up: "3" is taken, while "3a", "-1" and one too large
    // for an int are not.
    if (ec != std::errc() || end != index.data() + index.size() || i < 0 || !digest.is_string())
      throw RecordError("the scenes' digests are no index to text");
    r.scenes[i] = digest.get<std::string>();
  }
  const json& start = member(v, "start");
  r.startFrame = wholeNumber(member(start, "frame"), "the start frame");
  const std::uint64_t scene = wholeNumber(member(start, "scene"), "the start scene");
  // Keeps the cast to int below within range.
  if (scene > 1000000) throw RecordError("the start scene is out of range");
  r.startScene = static_cast<int>(scene);
  // Optional: without it launchScene stays empty, and the replay then sets up no earlier scene
  // before the start scene.
  if (start.contains("launch")) {
    const std::uint64_t launch = wholeNumber(start.at("launch"), "the launch scene");
    if (launch > 1000000) throw RecordError("the launch scene is out of range");
    r.launchScene = static_cast<int>(launch);
  }
  r.nextObjectId = wholeNumber(member(start, "nextObject"), "the next object id");
  r.randomState = decimalNumber(member(start, "random"), "the random state");
  const json& paused = member(start, "audioPaused");
  if (!paused.is_boolean()) throw RecordError("the audio pause is no true or false");
  r.audioPaused = paused.get<bool>();
  r.screen = screenOf(member(start, "screen"));
  const json& settings = member(start, "settings");
  if (!settings.is_object()) throw RecordError("the settings are no object");
  for (const auto& [key, value] : settings.items()) {
    if (!value.is_string()) throw RecordError("the setting " + key + " is no text");
    r.settings[key] = value.get<std::string>();
  }
  // Any JSON value is taken here, as with "about" below; the replay hands it on to restoreGame, if
  // one is set.
  r.game = member(start, "game");
  r.endFrame = wholeNumber(member(v, "end"), "the end frame");
  if (r.endFrame < r.startFrame) throw RecordError("it ends before it starts");
  r.about = member(v, "about");
  r.inputs = inputsOf(member(v, "inputs"), r);
  r.answers = answersOf(member(v, "answers"));
  r.callbacks = callbacksOf(member(v, "callbacks"), r);
  return r;
}

}  // namespace

// Must write what recordOf() reads: a member renamed, retyped or left out on one side only makes
// new records unreadable.
std::string playRecordText(const PlayRecord& r) {
  json scenes = json::object();
  // JSON keys are text, so scene 3 is stored under "3" and turned back into a number on reading.
  for (const auto& [index, digest] : r.scenes) scenes[std::to_string(index)] = digest;
  json settings = json::object();
  for (const auto& [key, value] : r.settings) settings[key] = value;
  json start = {
      {"frame", r.startFrame},           {"scene", r.startScene},
      {"nextObject", r.nextObjectId},    {"random", decimal(r.randomState)},
      {"audioPaused", r.audioPaused},    {"screen", json::array({r.screen.width, r.screen.height})},
      {"settings", std::move(settings)}, {"game", r.game}};
  if (r.launchScene) start["launch"] = *r.launchScene;
  const json out = {
      {"format", PlayRecord::kFormat},
      {"scenes", std::move(scenes)},
      {"start", std::move(start)},
      {"end", r.endFrame},
      {"about", r.about},
      {"inputs", inputsJson(r)},
      {"answers", answersJson(r)},
      {"callbacks", callbacksJson(r)},
  };
  return out.dump();
}

// Sets `error` only when it returns nothing. The size limit applies to the text as passed in,
// which for a stored record is the unpacked text.
std::optional<PlayRecord> parsePlayRecord(std::string_view text, std::string& error) {
  JsonRefusal refusal;
  const std::optional<json> value = parseBoundedJson(text, limits::kMaxPlayRecordBytes, refusal);
  if (!value) {
    error = "not valid JSON: " + refusal.message;
    return std::nullopt;
  }
  try {
    return recordOf(*value);
  } catch (const RecordError& e) {
    error = std::string("no play record: ") + e.what();
  } catch (const json::exception& e) {
    // The library's own exceptions, such as for a value of the wrong type, become a refusal too
    // instead of reaching the caller.
    error = std::string("no play record: ") + e.what();
  }
  return std::nullopt;
}

// Returns the reason when a limit is exceeded or compression fails, otherwise what replaceFile()
// reports. Both limits are checked before the file is touched, so an older record there survives a
// refusal.
std::optional<std::string> writePlayRecord(const std::filesystem::path& file,
                                           const PlayRecord& record) {
  const std::string text = playRecordText(record);
  // The same limit that parsePlayRecord() sets, so that a record too large to be read back is not
  // written.
  if (text.size() > limits::kMaxPlayRecordBytes)
    return "the record would hold more than " + std::to_string(limits::kMaxPlayRecordBytes) +
           " bytes";
  const std::optional<std::string> packed = gzipText(text);
  // An empty result is a failure only where gzip is available; elsewhere the plain text is stored,
  // which readPlayRecord() accepts as well.
  if (canGzip() && !packed) return std::string("the record cannot be compressed");
  // A view into `packed` or `text`, both of which live until the file is written.
  const std::string_view bytes = packed ? std::string_view(*packed) : std::string_view(text);
  if (bytes.size() > limits::kMaxPlayRecordFileBytes)
    return "the record would take more than " + std::to_string(limits::kMaxPlayRecordFileBytes) +
           " bytes";
  return replaceFile(file, bytes);
}

// Tells packed from plain records by their content, not by the file's name. Each failure puts the
// file's path before the reason.
std::optional<PlayRecord> readPlayRecord(const std::filesystem::path& file, std::string& error) {
  OpenedFile opened = openRegularFile(file, limits::kMaxPlayRecordFileBytes, "a play record");
  if (!opened.file) {
    error = file.string() + ": " +
            (opened.refusal == FileRefusal::NotRegular ? std::string("not a regular file")
                                                       : opened.error);
    return std::nullopt;
  }
  std::string why;
  std::optional<std::string> bytes =
      readRest(*opened.file, limits::kMaxPlayRecordFileBytes, "a play record", why);
  if (!bytes) {
    error = file.string() + ": " + why;
    return std::nullopt;
  }
  if (isGzipped(*bytes)) {
    // The file limit above bounds only the packed size; this one bounds what it unpacks to.
    bytes = inflateGzip(*bytes, limits::kMaxPlayRecordBytes, why, "a play record");
    if (!bytes) {
      error = file.string() + ": " + why;
      return std::nullopt;
    }
  }
  std::optional<PlayRecord> record = parsePlayRecord(*bytes, why);
  if (!record) error = file.string() + ": " + why;
  return record;
}

std::string sceneTextDigest(std::string_view text) {
  // FNV-1a, 64 bits: tells one version of a scene file from another.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const char c : text) {
    // Where char is signed, a byte from 0x80 up would otherwise widen to a negative number and
    // flip the upper bits, giving another digest than where it is unsigned.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  // Sixteen hex digits and the closing zero; the padding in the format keeps leading zeros, so
  // digests have one length and compare as text.
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
  return out;
}

}  // namespace engine
