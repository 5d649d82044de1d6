/*
 * Gives checked access to one JSON object, where each getter either returns a value of the right
 * type or throws a ContentError naming the file and key. Getters go through raw, which reports a
 * missing key, and then test the type before converting. Nested objects become new Fields with a
 * longer path, so a message from deep inside still shows the whole way there.
 */
#include "fields.hpp"

#include "content_error.hpp"

namespace makeover::content {

namespace {
// At the top of a file the path is empty and the key stands alone; "tool" under "eyes.steps[2]"
// gives "eyes.steps[2].tool".
std::string joinPath(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// The value at `key` as T when `is` holds for it; else the message says what it must be.
template <class T>
T typed(const Fields& fields, std::string_view key, bool (nlohmann::json::*is)() const noexcept,
        const std::string& mustBe) {
  const auto& v = fields.raw(key);
  // The type is tested before get, so a wrong type ends in a message with its place and not in the
  // library's own exception.
  if (!(v.*is)()) fields.fail(key, mustBe);
  return v.get<T>();
}
}  // namespace

// Only a reference to the value is kept, so the JSON must outlive this object and any Fields taken
// from it.
Fields::Fields(const nlohmann::json& value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {
  if (!value_.is_object()) throw ContentError(where() + "must be an object");
}

// Ends in a colon and a space, ready for the message to follow. The top object has no path, which
// leaves just the file.
std::string Fields::where() const {
  return file_ + ": " + (path_.empty() ? "" : path_ + ": ");
}

std::string Fields::where(std::string_view key) const {
  return file_ + ": " + joinPath(path_, key) + ": ";
}

void Fields::fail(std::string_view key, const std::string& what) const {
  throw ContentError(where(key) + what);
}

// Looks only at the keys that are present; a missing one is noticed when its getter asks for it.
void Fields::only(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, _] : value_.items()) {
    bool known = false;
    for (std::string_view k : keys) known = known || key == k;
    if (!known) {
      std::string list;
      for (std::string_view k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
      fail(key, "is not a known key here (known: " + list + ")");
    }
  }
}

bool Fields::has(std::string_view key) const {
  return value_.contains(key);
}

const nlohmann::json& Fields::raw(std::string_view key) const {
  if (!has(key)) fail(key, "is missing");
  return value_.at(std::string(key));
}

std::string Fields::text(std::string_view key) const {
  return typed<std::string>(*this, key, &nlohmann::json::is_string, "must be a text");
}

// The fallback stands in for an absent key only. A key that is present with the wrong type, null
// included, still fails, and the other getters with a fallback behave alike.
std::string Fields::text(std::string_view key, std::string fallback) const {
  return has(key) ? text(key) : std::move(fallback);
}

double Fields::number(std::string_view key) const {
  return typed<double>(*this, key, &nlohmann::json::is_number, "must be a number");
}

double Fields::number(std::string_view key, double fallback) const {
  return has(key) ? number(key) : fallback;
}

int Fields::whole(std::string_view key) const {
  // Goes by how the number is written: 3 is accepted, but 3.0 is a floating-point value and fails.
  return typed<int>(*this, key, &nlohmann::json::is_number_integer, "must be a whole number");
}

int Fields::whole(std::string_view key, int fallback) const {
  return has(key) ? whole(key) : fallback;
}

bool Fields::flag(std::string_view key, bool fallback) const {
  return has(key) ? typed<bool>(*this, key, &nlohmann::json::is_boolean, "must be true or false")
                  : fallback;
}

// Takes the value apart from its key, so that a single colour and each entry of a list share one
// check. A bad entry in a list is reported under the list's key, without its index.
Colour colourFrom(const nlohmann::json& value, const Fields& owner, std::string_view key) {
  if (!value.is_string()) owner.fail(key, "must be a colour written \"#rrggbb\"");
  auto c = parseColour(value.get<std::string>());
  if (!c)
    owner.fail(key, "\"" + value.get<std::string>() + "\" is not a colour written \"#rrggbb\"");
  return *c;
}

Colour Fields::colour(std::string_view key) const {
  return colourFrom(raw(key), *this, key);
}

Colour Fields::colour(std::string_view key, Colour fallback) const {
  return has(key) ? colour(key) : fallback;
}

std::vector<Colour> Fields::colours(std::string_view key) const {
  const auto& v = raw(key);
  if (!v.is_array() || v.empty()) fail(key, "must be a list of one or more colours");
  std::vector<Colour> out;
  for (const auto& c : v) out.push_back(colourFrom(c, *this, key));
  return out;
}

std::vector<std::string> Fields::texts(std::string_view key) const {
  const auto& v = raw(key);
  if (!v.is_array() || v.empty()) fail(key, "must be a list of one or more texts");
  std::vector<std::string> out;
  for (const auto& t : v) {
    if (!t.is_string() || t.get<std::string>().empty()) fail(key, "must hold texts, none empty");
    out.push_back(t.get<std::string>());
  }
  return out;
}

Point Fields::point(std::string_view key) const {
  const auto& v = raw(key);
  // The size is tested before the entries are touched, because indexing a constant array past its
  // end is undefined.
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
    fail(key, "must be a point written [x, y]");
  }
  return {v[0].get<double>(), v[1].get<double>()};
}

Fields Fields::object(std::string_view key) const {
  const auto& v = raw(key);
  if (!v.is_object()) fail(key, "must be an object");
  return Fields(v, file_, joinPath(path_, key));
}

// An empty list is allowed and gives no objects; callers that need some, or an exact number, check
// that themselves.
std::vector<Fields> Fields::objects(std::string_view key) const {
  const auto& v = raw(key);
  if (!v.is_array()) fail(key, "must be a list");
  std::vector<Fields> out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    // The index becomes part of the child's path, so whatever the child reports later shows which
    // entry it came from.
    const std::string p = joinPath(path_, key) + "[" + std::to_string(i) + "]";
    if (!v[i].is_object()) throw ContentError(file_ + ": " + p + ": must be an object");
    out.emplace_back(v[i], file_, p);
  }
  return out;
}

}  // namespace makeover::content
