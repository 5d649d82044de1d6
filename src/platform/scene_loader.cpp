#include "platform/scene_loader.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/audio_source.hpp"
#include "platform/authored_tween.hpp"
#include "platform/bounded_json.hpp"
#include "platform/collider.hpp"
#include "platform/content_path.hpp"
#include "platform/gzip_text.hpp"
#include "platform/input_limits.hpp"
#include "platform/named.hpp"
#include "platform/particle_effect.hpp"
#include "platform/physics_body.hpp"
#include "platform/play_record.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine {

using nlohmann::json;

namespace detail {

// The keys a scene file may use, in one place. An object's own keys are listed here; the keys
// of its components are those of the component readers below.
namespace keys {
constexpr std::array kScene = {"assets", "objects"};
constexpr std::array kAssets = {"images", "sounds"};
constexpr std::array kImage = {"file", "width", "height", "ppu", "smaller"};
constexpr std::array kSmallerCopy = {"file", "width", "height"};
constexpr std::array kSound = {"file", "length", "group"};
constexpr std::array kObject = {"id",       "name",  "tag",        "active",   "position",
                                "rotation", "scale", "behaviours", "children", "anchor"};
constexpr std::array kBehaviour = {"class", "fields"};
constexpr std::array kSprite = {"image", "color", "drawn", "order", "mask"};
constexpr std::array kSpriteMask = {"image"};
constexpr std::array kCircle = {"radius", "offset", "trigger", "enabled"};
constexpr std::array kBox = {"size", "offset", "trigger", "enabled"};
constexpr std::array kBody = {"gravityScale"};
constexpr std::array kAudio = {"sound", "loop", "volume"};
constexpr std::array kParticles = {"image",  "color",     "rate",    "lifetime", "speed",
                                   "spread", "direction", "gravity", "size",     "playing"};
constexpr std::array kCanvas = {"order"};
constexpr std::array kImageComponent = {"picture", "color",         "size",       "fillMethod",
                                        "fill",    "raycastTarget", "coversView", "growsWithView"};
// "onClick" is allowed here but not read by readButton: a listener names another object, so
// resolve() reads it once all components exist. "onComplete" in kTween is split off in the same
// way.
constexpr std::array kButton = {"interactable", "onClick"};
constexpr std::array kText = {"text", "fontSize", "color", "size"};
constexpr std::array kTween = {"steps", "loop", "cycles", "playOnEnable", "onComplete"};
constexpr std::array kTweenStep = {"kind", "to", "alpha", "duration", "ease"};
constexpr std::array kListener = {"target", "component", "method", "argument"};
}  // namespace keys

using KeyList = std::span<const char* const>;

constexpr float kFloatMax = std::numeric_limits<float>::max();
// The int limits are kept in 64 bits because wholeIn compares in 64 bits, before a value is
// narrowed to int.
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// Stream output keeps six significant digits, so the float limit appears in a message as
// 3.40282e+38, where std::to_string would spell out all 39 digits.
std::string numberText(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Builds one scene; throws SceneLoadError with the context of the value being read.
class SceneBuilder {
 public:
  SceneBuilder(Runtime& rt, std::string label) : rt_(rt), label_(std::move(label)) {}

  // The caller gets the top-level objects in file order; children are reached through them. The
  // pointers do not own anything. `scene` must stay alive and unchanged during the call, because
  // the list of created objects points into it.
  std::vector<GameObject*> build(const json& scene) {
    if (!scene.is_object()) fail("", "the file must hold a JSON object");
    keysIn(scene, "", keys::kScene);
    // Assets come before the objects, since components look images and sounds up by name while
    // they are read. A failure here needs no clean-up: no object has been made yet.
    if (scene.contains("assets")) readAssets(scene["assets"]);
    if (!scene.contains("objects") || !scene["objects"].is_array()) {
      fail("", "\"objects\" must be a list");
    }
    std::vector<GameObject*> roots;
    try {
      // Each pass finishes for the whole scene before the next one starts. If object 1 has a
      // button whose listener targets object 9 further down, creation makes 9 known by id,
      // attaching gives it its behaviours, and only then can resolving find the method. Merging
      // the passes would limit references to objects earlier in the file.
      for (const json& o : scene["objects"]) roots.push_back(&create(o, nullptr));
      for (const Created& c : created_) attachComponents(*c.object, *c.source, c.where);
      for (const Created& c : created_) resolve(*c.object, *c.source, c.where);
    } catch (...) {
      // Objects already live in the runtime while the file is still being read, so a failure in
      // any pass has to take them out again before the error travels on.
      discard();
      throw;
    }
    return roots;
  }

 private:
  // How one engine component is read: its key in an object, its own keys, its reader.
  struct ComponentReader {
    const char* key;
    KeyList keys;
    void (SceneBuilder::*read)(GameObject& o, const json& s, const std::string& where);
  };
  // The size must match the rows below the class. With fewer rows the remaining keys would be null
  // pointers, and isComponentKey would compare a string with null. A new component needs a row, a
  // key list and a reader.
  static const ComponentReader kComponentReaders[12];

  // Joins label, place and problem with colons; an empty `where` leaves the middle part out. It
  // does not return, so code after a failed check may rely on the value being right.
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    std::string msg = label_ + ": ";
    if (!where.empty()) msg += where + ": ";
    throw SceneLoadError(msg + what);
  }

  // Runs before the object has been checked, so it copes with bad input: a name that is missing or
  // not a string becomes empty, and a missing id becomes "?".
  static std::string describe(const json& o) {
    std::string name = o.is_object() && o.contains("name") && o["name"].is_string()
                           ? excerpt(o["name"].get<std::string>())
                           : std::string();
    std::string id = o.is_object() && o.contains("id") ? valueExcerpt(o["id"]) : "?";
    return "object \"" + name + "\" (id " + id + ")";
  }

  static bool isComponentKey(std::string_view key) {
    for (const ComponentReader& r : kComponentReaders) {
      if (key == r.key) return true;
    }
    return false;
  }

  // Also proves that `j` is an object, which the readers rely on when they call contains() and
  // value() on it. An unknown key is refused instead of passed over, so a misspelt "raduis" is
  // reported and does not leave the radius at its default.
  void keysIn(const json& j, const std::string& where, KeyList allowed) const {
    if (!j.is_object()) fail(where, "must be an object");
    for (auto& [key, _] : j.items()) {
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        fail(where, "unknown key \"" + excerpt(key) + "\"");
      }
    }
  }

  // ---- assets ----

  std::string checkedPath(const json& v, const std::string& where) const {
    if (!v.is_string()) fail(where, "\"file\" must be a string");
    const std::string text = v.get<std::string>();
    if (text.empty()) fail(where, "\"file\" is empty");
    if (const auto problem = contentPathProblem(text)) {
      fail(where, "asset path \"" + excerpt(text) + "\" " + *problem);
    }
    return std::filesystem::path(text).generic_string();
  }

  // An image's smaller copies: each no larger than the picture on either side, and smaller on
  // one.
  std::vector<SmallerCopy> smallerCopies(const json& list, const Image& image,
                                         const std::string& where) const {
    if (!list.is_array()) fail(where, "\"smaller\" must be a list");
    std::vector<SmallerCopy> copies;
    for (const json& c : list) {
      const std::string at = where + ": a smaller copy";
      keysIn(c, at, keys::kSmallerCopy);
      SmallerCopy copy;
      copy.file = checkedPath(c.value("file", json()), at);
      if (!c.contains("width") || !c.contains("height")) fail(at, "needs \"width\" and \"height\"");
      copy.width = static_cast<int>(whole(c, "width", at, 0, 1, image.width));
      copy.height = static_cast<int>(whole(c, "height", at, 0, 1, image.height));
      if (copy.width == image.width && copy.height == image.height) {
        fail(at, "is as large as the picture");
      }
      copies.push_back(std::move(copy));
    }
    return copies;
  }

  // Each entry of the assets' `section` ("images" or "sounds"), a `kind` named by its key and
  // checked against its allowed keys, handed to `read` with the place that messages name.
  template <class Read>
  void eachAsset(const json& a, const char* section, const char* kind, KeyList allowed, Read read) {
    // A section may be left out; the scene then has no assets of that kind.
    if (!a.contains(section)) return;
    if (!a[section].is_object()) {
      fail("assets", "\"" + std::string(section) + "\" must be an object");
    }
    for (auto& [name, v] : a[section].items()) {
      const std::string where = kind + (" \"" + excerpt(name) + "\"");
      keysIn(v, where, allowed);
      read(name, v, where);
    }
  }

  void readAssets(const json& a) {
    keysIn(a, "assets", keys::kAssets);
    eachAsset(
        a, "images", "image", keys::kImage,
        [&](const std::string& name, const json& v, const std::string& where) {
          auto img = std::make_shared<Image>();
          img->name = name;
          img->file = checkedPath(v.value("file", json()), where);
          if (!v.contains("width") || !v.contains("height")) {
            fail(where, "needs \"width\" and \"height\"");
          }
          img->width = static_cast<int>(whole(v, "width", where, 0, 1, limits::kMaxImageSide));
          img->height = static_cast<int>(whole(v, "height", where, 0, 1, limits::kMaxImageSide));
          if (std::int64_t{img->width} * img->height > limits::kMaxPicturePixels) {
            fail(where, "has more than the " + std::to_string(limits::kMaxPicturePixels) +
                            " pixels a picture may have");
          }
          img->pixelsPerUnit = positive(v, "ppu", where, img->pixelsPerUnit);
          if (v.contains("smaller")) img->smaller = smallerCopies(v["smaller"], *img, where);
          images_[name] = img;
        });
    eachAsset(a, "sounds", "sound", keys::kSound,
              [&](const std::string& name, const json& v, const std::string& where) {
                auto snd = std::make_shared<Sound>();
                snd->name = name;
                snd->file = checkedPath(v.value("file", json()), where);
                if (!v.contains("length")) fail(where, "\"length\" must be a number of seconds");
                snd->lengthSeconds = number(v, "length", where, 0, 0, kFloatMax);
                static constexpr std::array<Named<AudioGroup>, 3> kGroups = {
                    {{"effects", AudioGroup::Effects},
                     {"voices", AudioGroup::Voices},
                     {"music", AudioGroup::Music}}};
                snd->group = choice(v, "group", where, kGroups, std::optional(AudioGroup::Effects));
                sounds_[name] = snd;
              });
  }

  // ---- objects ----

  GameObject& create(const json& j, GameObject* parent) {
    const std::string where = describe(j);
    if (!j.is_object()) fail("", "every object must be a JSON object");
    for (auto& [key, _] : j.items()) {
      if (std::find(keys::kObject.begin(), keys::kObject.end(), key) == keys::kObject.end() &&
          !isComponentKey(key)) {
        fail(where, "unknown key \"" + excerpt(key) + "\"");
      }
    }
    if (created_.size() >= limits::kMaxSceneObjects) {
      fail(where,
           "more than " + std::to_string(limits::kMaxSceneObjects) + " objects in one scene");
    }
    if (!j.contains("id")) fail(where, "\"id\" must be a whole number");
    const std::int64_t id = whole(j, "id", where, 0, 0, limits::kMaxObjectId);
    if (byId_.contains(id)) fail(where, "duplicate id " + std::to_string(id));
    GameObject& o = rt_.makeObject(str(j, "name", where, ""));
    byId_[id] = &o;
    created_.push_back({&o, &j, where});
    o.tag_ = str(j, "tag", where, "");
    o.activeSelf_ = boolean(j, "active", where, true);
    o.setLocalPosition(vec3(j, "position", where, {0, 0, 0}));
    o.setLocalRotation(vec3(j, "rotation", where, {0, 0, 0}));
    o.setLocalScale(vec3(j, "scale", where, {1, 1, 1}));
    o.anchor_ = anchor(j, where);
    o.parent_ = parent;
    if (parent) parent->children_.push_back(&o);
    if (j.contains("children")) {
      if (!j["children"].is_array()) fail(where, "\"children\" must be a list");
      for (const json& c : j["children"]) create(c, &o);
    }
    return o;
  }

  // Works in two rounds. First the components of all objects are detached from the runtime and
  // destroyed, newest object first, so children go before their parents. Then the objects are
  // erased from storage. While a component is being destroyed, every object of this scene
  // therefore still exists.
  void discard() {
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
      GameObject* o = it->object;
      for (auto& c : o->components_) rt_.componentDetached(*c);
      o->components_.clear();
    }
    // Erased by the runtime's id, not by the id from the file.
    for (const Created& c : created_) rt_.storage_.erase(c.object->id());
    created_.clear();
  }

  // ---- typed reads ----

  std::string str(const json& j, const char* key, const std::string& where, std::string def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) fail(where, std::string("\"") + key + "\" must be a string");
    return bounded(j[key].get<std::string>(), where, std::string("\"") + key + "\"");
  }
  // A text of at most limits::kMaxTextBytes: a text is drawn whole, every frame it changes.
  std::string bounded(std::string text, const std::string& where, const std::string& what) const {
    if (text.size() > limits::kMaxTextBytes) {
      fail(where, what + " holds " + std::to_string(text.size()) + " bytes, more than the " +
                      std::to_string(limits::kMaxTextBytes) + " a text may hold");
    }
    return text;
  }
  bool boolean(const json& j, const char* key, const std::string& where, bool def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
    return j[key].get<bool>();
  }
  // A whole number from `lo` to `hi`; a number beyond them is refused, never wrapped.
  static bool wholeIn(const json& v, std::int64_t lo, std::int64_t hi) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    if (!v.is_number_integer()) return false;
    const auto n = v.get<std::int64_t>();
    return n >= lo && n <= hi;
  }
  std::int64_t whole(const json& j, const char* key, const std::string& where, std::int64_t def,
                     std::int64_t lo = kIntMin, std::int64_t hi = kIntMax) const {
    if (!j.contains(key)) return def;
    if (!wholeIn(j[key], lo, hi)) {
      fail(where, std::string("\"") + key + "\" must be a whole number from " + std::to_string(lo) +
                      " to " + std::to_string(hi));
    }
    return j[key].get<std::int64_t>();
  }
  // A number from `lo` to `hi` (by default any a float holds).
  static bool numberIn(const json& v, double lo, double hi) {
    if (!v.is_number()) return false;
    const double n = v.get<double>();
    return n >= lo && n <= hi;
  }
  float number(const json& j, const char* key, const std::string& where, float def,
               double lo = -kFloatMax, double hi = kFloatMax) const {
    if (!j.contains(key)) return def;
    if (!numberIn(j[key], lo, hi)) {
      fail(where, std::string("\"") + key + "\" must be a number from " + numberText(lo) + " to " +
                      numberText(hi));
    }
    return j[key].get<float>();
  }
  float positive(const json& j, const char* key, const std::string& where, float def) const {
    if (!j.contains(key)) return def;
    if (!numberIn(j[key], 0, kFloatMax) || j[key].get<double>() <= 0) {
      fail(where, std::string("\"") + key + "\" must be a number above 0");
    }
    return j[key].get<float>();
  }
  static bool numbers(const json& v, std::size_t lo, std::size_t hi) {
    if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
    for (const json& n : v) {
      if (!numberIn(n, -kFloatMax, kFloatMax)) return false;
    }
    return true;
  }
  Vec3 toVec3(const json& v, const std::string& where, const std::string& what) const {
    if (!numbers(v, 2, 3)) fail(where, what + " must be a list of 2 or 3 numbers");
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
  }
  Vec3 vec3(const json& j, const char* key, const std::string& where, Vec3 def) const {
    if (!j.contains(key)) return def;
    return toVec3(j[key], where, std::string("\"") + key + "\"");
  }
  Vec2 vec2(const json& j, const char* key, const std::string& where, Vec2 def) const {
    if (!j.contains(key)) return def;
    return toVec3(j[key], where, std::string("\"") + key + "\"").xy();
  }
  // Two numbers, each from `lo` to 1.
  Vec2 pairIn(const json& j, const char* key, const std::string& where, double lo) const {
    if (!j.contains(key)) return {};
    const json& v = j[key];
    if (!v.is_array() || v.size() != 2 || !numberIn(v[0], lo, 1) || !numberIn(v[1], lo, 1)) {
      fail(where, std::string("\"") + key + "\" must be a list of 2 numbers, each from " +
                      numberText(lo) + " to 1");
    }
    return {v[0].get<float>(), v[1].get<float>()};
  }
  // Each axis from -1 (left, bottom) to 1 (right, top).
  Vec2 anchor(const json& j, const std::string& where) const {
    return pairIn(j, "anchor", where, -1);
  }
  Vec2 shares(const json& j, const char* key, const std::string& where) const {
    return pairIn(j, key, where, 0);
  }
  Color toColor(const json& v, const std::string& where, const std::string& what) const {
    if (!numbers(v, 3, 4)) fail(where, what + " must be a list of 3 or 4 numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
            v.size() > 3 ? v[3].get<float>() : 1.0f};
  }
  Color color(const json& j, const char* key, const std::string& where, Color def) const {
    if (!j.contains(key)) return def;
    return toColor(j[key], where, std::string("\"") + key + "\"");
  }
  // One of the names in `names`, as its value; `def` when the key is absent (or refused
  // when there is none).
  template <typename E, std::size_t N>
  E choice(const json& j, const char* key, const std::string& where,
           const std::array<Named<E>, N>& names, std::optional<E> def) const {
    if (!j.contains(key) && def) return *def;
    if (j.contains(key) && j[key].is_string()) {
      if (auto value = valueNamed(names, j[key].get<std::string>())) return *value;
    }
    std::string list;
    for (std::size_t i = 0; i < N; ++i) {
      list += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + std::string(names[i].name);
    }
    fail(where, std::string("\"") + key + "\" must be " + list);
  }
  ImageRef image(const json& j, const char* key, const std::string& where) const {
    if (!j.contains(key) || j[key].is_null()) return nullptr;
    if (!j[key].is_string()) fail(where, std::string("\"") + key + "\" must be an image name");
    auto it = images_.find(j[key].get<std::string>());
    if (it == images_.end())
      fail(where, "no image named \"" + excerpt(j[key].get<std::string>()) + "\"");
    return it->second;
  }
  SoundRef sound(const json& v, const std::string& where) const {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) fail(where, "must be a sound name");
    auto it = sounds_.find(v.get<std::string>());
    if (it == sounds_.end())
      fail(where, "no sound named \"" + excerpt(v.get<std::string>()) + "\"");
    return it->second;
  }
  GameObject* object(const json& v, const std::string& where) const {
    if (v.is_null()) return nullptr;
    if (!wholeIn(v, 0, limits::kMaxObjectId)) fail(where, "must be an object id");
    auto it = byId_.find(v.get<std::int64_t>());
    if (it == byId_.end()) fail(where, "no object with id " + valueExcerpt(v));
    return it->second;
  }

  // ---- components ----

  void attachComponents(GameObject& o, const json& j, const std::string& where) {
    // Components are added in table order, whatever the order of keys in the file. An object has
    // at most one of each from the file, as each kind has a single key.
    for (const ComponentReader& r : kComponentReaders) {
      if (!j.contains(r.key)) continue;
      const std::string part = where + ": " + r.key;
      // Checking the keys here spares each reader from testing that its part is an object.
      keysIn(j[r.key], part, r.keys);
      (this->*r.read)(o, j[r.key], part);
    }
    // Behaviours are attached in list order, and resolve() later pairs them with the same list by
    // position. Their "fields" wait until then, since a field may refer to an object whose
    // components are not attached yet.
    if (j.contains("behaviours")) {
      if (!j["behaviours"].is_array()) fail(where, "\"behaviours\" must be a list");
      for (const json& b : j["behaviours"]) {
        if (!b.is_object() || !b.contains("class") || !b["class"].is_string()) {
          fail(where, "every behaviour needs a \"class\" name");
        }
        keysIn(b, where, keys::kBehaviour);
        const std::string cls = b["class"].get<std::string>();
        std::unique_ptr<Behaviour> made = rt_.registry().create(cls);
        if (!made) fail(where, "unknown behaviour class \"" + excerpt(cls) + "\"");
        o.attach(std::move(made));
      }
    }
  }

  void readSprite(GameObject& o, const json& s, const std::string& w) {
    auto& c = o.add<SpriteRenderer>();
    c.image = image(s, "image", w);
    c.color = color(s, "color", w, {});
    c.drawn = boolean(s, "drawn", w, true);
    c.sortingOrder = static_cast<int>(whole(s, "order", w, 0));
    c.maskMode = choice(s, "mask", w, kMaskModeNames, std::optional(MaskMode::None));
  }

  void readSpriteMask(GameObject& o, const json& s, const std::string& w) {
    o.add<SpriteMask>().image = image(s, "image", w);
  }

  void readArea(Collider& c, const json& s, const std::string& w) {
    c.offset = vec2(s, "offset", w, {});
    c.trigger = boolean(s, "trigger", w, true);
    c.setEnabled(boolean(s, "enabled", w, true));
    // Circles and boxes share the one counter. Solid colliders are not counted, but disabled
    // trigger areas are. The counter grows before the comparison, so exactly kMaxSceneTriggerAreas
    // are allowed.
    if (c.trigger && ++triggerAreas_ > limits::kMaxSceneTriggerAreas) {
      fail(w, "more than " + std::to_string(limits::kMaxSceneTriggerAreas) +
                  " trigger areas in one scene");
    }
  }

  void readCircle(GameObject& o, const json& s, const std::string& w) {
    auto& c = o.add<CircleCollider>();
    readArea(c, s, w);
    c.radius = number(s, "radius", w, 0.5f, 0, kFloatMax);
  }

  void readBox(GameObject& o, const json& s, const std::string& w) {
    auto& c = o.add<BoxCollider>();
    readArea(c, s, w);
    c.size = vec2(s, "size", w, {1, 1});
  }

  void readBody(GameObject& o, const json& s, const std::string& w) {
    o.add<PhysicsBody>().gravityScale = number(s, "gravityScale", w, 1);
  }

  void readAudio(GameObject& o, const json& s, const std::string& w) {
    auto& c = o.add<AudioSource>();
    // An absent "sound" is passed on as null and leaves the source without a sound. value() throws
    // on anything but an object, which keysIn has already ruled out.
    c.sound = sound(s.value("sound", json()), w + ": \"sound\"");
    c.loop = boolean(s, "loop", w, false);
    c.volume = number(s, "volume", w, 1, 0, 1);
  }

  void readParticles(GameObject& o, const json& s, const std::string& w) {
    auto& c = o.add<ParticleEffect>();
    c.image = image(s, "image", w);
    c.color = color(s, "color", w, {});
    // The defaults come from the freshly made component, so they are kept in ParticleEffect and
    // not repeated here.
    c.ratePerSecond = number(s, "rate", w, c.ratePerSecond, 0, limits::kMaxParticleRate);
    c.lifetime = number(s, "lifetime", w, c.lifetime, 0, kFloatMax);
    c.speed = number(s, "speed", w, c.speed);
    c.spreadDegrees = number(s, "spread", w, c.spreadDegrees);
    c.directionDegrees = number(s, "direction", w, c.directionDegrees);
    c.gravity = number(s, "gravity", w, c.gravity);
    c.size = number(s, "size", w, c.size, 0, kFloatMax);
    // Comes last so that play() starts with all the settings from the file in place.
    if (boolean(s, "playing", w, false)) c.play();
  }

  void readCanvas(GameObject& o, const json& s, const std::string& w) {
    o.add<Canvas>().sortingOrder = static_cast<int>(whole(s, "order", w, 0));
  }

  void readUiImage(GameObject& o, const json& s, const std::string& w) {
    static constexpr std::array<Named<FillMethod>, 3> kFillMethods = {
        {{"None", FillMethod::None},
         {"Horizontal", FillMethod::Horizontal},
         {"Radial", FillMethod::Radial}}};
    auto& c = o.add<UiImage>();
    c.picture = image(s, "picture", w);
    c.color = color(s, "color", w, {});
    c.size = vec2(s, "size", w, c.size);
    c.fillMethod = choice(s, "fillMethod", w, kFillMethods, std::optional(FillMethod::None));
    c.fill = number(s, "fill", w, 1, 0, 1);
    c.raycastTarget = boolean(s, "raycastTarget", w, true);
    c.coversView = boolean(s, "coversView", w, false);
    c.growsWithView = shares(s, "growsWithView", w);
  }

  void readButton(GameObject& o, const json& s, const std::string& w) {
    o.add<Button>().interactable = boolean(s, "interactable", w, true);
  }

  void readText(GameObject& o, const json& s, const std::string& w) {
    auto& c = o.add<Text>();
    c.text = str(s, "text", w, "");
    c.fontSize = number(s, "fontSize", w, c.fontSize, 0, kFloatMax);
    c.color = color(s, "color", w, c.color);
    c.size = vec2(s, "size", w, c.size);
  }

  // Reads everything but "onComplete". The steps are appended in file order.
  void readTween(GameObject& o, const json& s, const std::string& w) {
    static constexpr std::array<Named<AuthoredStep::Kind>, 5> kKinds = {
        {{"move", AuthoredStep::Kind::Move},
         {"scale", AuthoredStep::Kind::Scale},
         {"rotate", AuthoredStep::Kind::Rotate},
         {"fade", AuthoredStep::Kind::Fade},
         {"wait", AuthoredStep::Kind::Wait}}};
    static constexpr std::array<Named<LoopMode>, 3> kLoops = {
        {{"once", LoopMode::Once}, {"loop", LoopMode::Restart}, {"yoyo", LoopMode::Yoyo}}};
    auto& t = o.add<AuthoredTween>();
    if (!s.contains("steps") || !s["steps"].is_array()) fail(w, "\"steps\" must be a list");
    for (const json& st : s["steps"]) {
      keysIn(st, w, keys::kTweenStep);
      AuthoredStep step;
      // The empty optional makes "kind" required, which also guarantees that st["kind"] is a
      // string when the message below reads it.
      step.kind = choice(st, "kind", w, kKinds, std::optional<AuthoredStep::Kind>());
      // Move, scale and rotate need a "to". For fade and wait the key is allowed, but its value is
      // not read.
      if (step.kind != AuthoredStep::Kind::Fade && step.kind != AuthoredStep::Kind::Wait) {
        if (!st.contains("to"))
          fail(w, "a " + st["kind"].get<std::string>() + " step needs \"to\"");
        step.to = toVec3(st["to"], w, "\"to\"");
      }
      step.alpha = number(st, "alpha", w, 1);
      step.duration = number(st, "duration", w, 0, 0, kFloatMax);
      // Exactly 0 is allowed; lengths between 0 and kMinTweenStepSeconds are refused. The default
      // duration is 0.
      if (step.duration > 0 && step.duration < limits::kMinTweenStepSeconds) {
        fail(w, "\"duration\" must be 0 or at least " + numberText(limits::kMinTweenStepSeconds) +
                    " s");
      }
      const std::string ease = str(st, "ease", w, "OutQuad");
      auto e = easeFromName(ease);
      if (!e) fail(w, "unknown ease \"" + excerpt(ease) + "\"");
      step.ease = *e;
      t.steps.push_back(step);
    }
    t.loop = choice(s, "loop", w, kLoops, std::optional(LoopMode::Once));
    t.cycles = static_cast<int>(whole(s, "cycles", w, -1, -1, limits::kMaxTweenCycles));
    t.playOnEnable = boolean(s, "playOnEnable", w, false);
  }

  // Runs in the last pass, because the target's behaviours must already be attached. Target,
  // method and argument are all checked while loading, so a wrong name shows up here and not at
  // the click.
  ClickListener listener(const json& l, const std::string& w) const {
    keysIn(l, w, keys::kListener);
    ClickListener out;
    if (!l.contains("target")) fail(w, "a listener needs a \"target\"");
    GameObject* target = object(l["target"], w + ": \"target\"");
    out.target = ObjectRef(target);
    out.component = str(l, "component", w, "");
    out.method = str(l, "method", w, "");
    Behaviour* found = nullptr;
    if (target) {
      for (Behaviour* b : target->getAll<Behaviour>()) {
        // The loop does not stop at a match, so if the target has two behaviours of the same class
        // the last one is taken.
        if (b->className() == out.component) found = b;
      }
    }
    // A null target ends here too, since no behaviour was searched for.
    if (!found) fail(w, "the target has no behaviour \"" + excerpt(out.component) + "\"");
    const MethodInfo* m = found->classInfo()->method(out.method);
    if (!m) {
      fail(w, "\"" + out.component + "\" has no method \"" + excerpt(out.method) + "\"");
    }
    if (m->hasArgument) {
      if (!l.contains("argument")) fail(w, "\"" + out.method + "\" needs an \"argument\"");
      // A method argument has no FieldInfo. For a Component argument this means that null is the
      // one value accepted, because value() finds components through the field.
      out.argument = value(m->argumentType, l["argument"], w + ": \"argument\"", nullptr);
    } else if (l.contains("argument")) {
      fail(w, "\"" + out.method + "\" takes no argument");
    }
    return out;
  }

  FieldValue value(FieldType type, const json& v, const std::string& w, const FieldInfo* f) const {
    auto bad = [&]() {
      fail(w, "must be " + std::string(article(type)) + std::string(fieldTypeName(type)));
    };
    switch (type) {
      case FieldType::Bool:
        if (!v.is_boolean()) bad();
        return v.get<bool>();
      case FieldType::Int:
        if (!wholeIn(v, kIntMin, kIntMax)) bad();
        return v.get<int>();
      case FieldType::Float:
        if (!numberIn(v, -kFloatMax, kFloatMax)) bad();
        return v.get<float>();
      case FieldType::String:
        if (!v.is_string()) bad();
        return bounded(v.get<std::string>(), w, "the value");
      case FieldType::Vec3:
        return toVec3(v, w, "the value");
      case FieldType::Color:
        return toColor(v, w, "the value");
      case FieldType::Object:
        return ObjectRef(object(v, w));
      case FieldType::Component: {
        GameObject* o = object(v, w);
        if (!o) return ComponentRef();
        Component* c = f && f->findOn ? f->findOn(*o) : nullptr;
        if (!c)
          fail(w, "object " + valueExcerpt(v) + " has no " + (f ? f->componentType : "component"));
        return ComponentRef(c);
      }
      case FieldType::Image: {
        if (v.is_null()) return ImageRef();
        if (!v.is_string()) bad();
        auto it = images_.find(v.get<std::string>());
        if (it == images_.end())
          fail(w, "no image named \"" + excerpt(v.get<std::string>()) + "\"");
        return it->second;
      }
      case FieldType::Sound:
        return sound(v, w);
      case FieldType::StringList: {
        if (!v.is_array()) bad();
        std::vector<std::string> out;
        for (const json& s : v) {
          if (!s.is_string()) bad();
          out.push_back(s.get<std::string>());
        }
        return out;
      }
      case FieldType::ObjectList: {
        if (!v.is_array()) bad();
        ObjectList out;
        for (std::size_t i = 0; i < v.size(); ++i) {
          out.emplace_back(object(v[i], w + " [" + std::to_string(i) + "]"));
        }
        return out;
      }
    }
    return {};
  }

  static const char* article(FieldType t) { return t == FieldType::Object ? "an " : "a "; }

  // The shapes checked by attachComponents are relied on here without a second test: "button" and
  // "tween" are objects, "behaviours" is a list, and the matching components exist.
  void resolve(GameObject& o, const json& j, const std::string& where) {
    if (j.contains("button") && j["button"].contains("onClick")) {
      const json& list = j["button"]["onClick"];
      if (!list.is_array()) fail(where + ": button", "\"onClick\" must be a list");
      auto* button = o.get<Button>();
      for (const json& l : list) button->addListener(listener(l, where + ": button: onClick"));
    }
    if (j.contains("tween") && j["tween"].contains("onComplete")) {
      o.get<AuthoredTween>()->onComplete =
          listener(j["tween"]["onComplete"], where + ": tween: onComplete");
    }
    if (!j.contains("behaviours")) return;
    // Pairs behaviours with the list by position, not by class name, so two of the same class keep
    // their own fields. This needs getAll to return them in the order attachComponents added them.
    // Entries without "fields" still advance the index.
    std::vector<Behaviour*> behaviours = o.getAll<Behaviour>();
    std::size_t index = 0;
    for (const json& b : j["behaviours"]) {
      Behaviour& beh = *behaviours[index++];
      if (!b.contains("fields")) continue;
      const std::string w = where + ": " + beh.className();
      if (!b["fields"].is_object()) fail(w, "\"fields\" must be an object");
      for (auto& [name, v] : b["fields"].items()) {
        const std::string fw = w + ": field \"" + excerpt(name) + "\"";
        const FieldInfo* f = beh.classInfo()->field(name);
        if (!f) fail(fw, "unknown field");
        if (f->isPrivate) fail(fw, "is private and cannot be set in a scene");
        f->set(beh, value(f->type, v, fw, f));
      }
    }
  }

  Runtime& rt_;
  std::string label_;
  std::map<std::string, ImageRef> images_;
  std::map<std::string, SoundRef> sounds_;
  // Keyed by the ids written in the file, which hold for this one build.
  std::map<std::int64_t, GameObject*> byId_;
  // Every object made so far, with its part of the file and how messages name it.
  struct Created {
    GameObject* object;
    // Points into the JSON given to build(), so it is valid only as long as that JSON.
    const json* source;
    std::string where;
  };
  std::vector<Created> created_;
  std::size_t triggerAreas_ = 0;
};

// In the order the components are added to an object.
const SceneBuilder::ComponentReader SceneBuilder::kComponentReaders[12] = {
    {"sprite", keys::kSprite, &SceneBuilder::readSprite},
    {"spriteMask", keys::kSpriteMask, &SceneBuilder::readSpriteMask},
    {"circle", keys::kCircle, &SceneBuilder::readCircle},
    {"box", keys::kBox, &SceneBuilder::readBox},
    {"body", keys::kBody, &SceneBuilder::readBody},
    {"audio", keys::kAudio, &SceneBuilder::readAudio},
    {"particles", keys::kParticles, &SceneBuilder::readParticles},
    {"canvas", keys::kCanvas, &SceneBuilder::readCanvas},
    {"image", keys::kImageComponent, &SceneBuilder::readUiImage},
    {"button", keys::kButton, &SceneBuilder::readButton},
    {"text", keys::kText, &SceneBuilder::readText},
    {"tween", keys::kTween, &SceneBuilder::readTween},
};

}  // namespace detail

std::vector<GameObject*> SceneLoader::stage(const std::filesystem::path& file) {
  const std::string label = file.string();
  std::string error;
  std::optional<std::string> text;
  try {
    text = runtime_.readFile(file, error);
  } catch (const std::exception& e) {
    throw SceneLoadError(label + ": cannot be read (" + e.what() + ")");
  }
  if (!text) throw SceneLoadError(label + ": " + error);
  if (isGzipped(*text)) {
    text = inflateGzip(*text, limits::kMaxContentFileBytes, error);
    if (!text) throw SceneLoadError(label + ": " + error);
  }
  JsonRefusal refusal;
  const std::optional<json> scene = parseBoundedJson(*text, limits::kMaxContentFileBytes, refusal);
  if (!scene) throw SceneLoadError(label + ": not valid JSON (" + refusal.message + ")");
  // A recorded play names the version of each scene it passed through.
  if (runtime_.recorder()) runtime_.stagedDigest_ = sceneTextDigest(*text);
  return stage(*scene, label);
}

std::vector<GameObject*> SceneLoader::stage(const json& scene, const std::string& label) {
  // A counter, raised for the duration of the build and lowered again both on success and in the
  // handlers below.
  ++runtime_.building_;
  try {
    // Each scene gets a new builder, so asset names, file ids and the trigger count do not carry
    // over from one file to the next.
    auto roots = detail::SceneBuilder(runtime_, label).build(scene);
    --runtime_.building_;
    return roots;
  } catch (const SceneLoadError&) {
    // Passed on unchanged, because its message already begins with the label; the handler below
    // has to add it.
    --runtime_.building_;
    throw;
  } catch (const std::exception& e) {
    // Whatever else fails while the file is read (a behaviour's constructor, memory) refuses
    // the file as well; nothing of it has stayed.
    --runtime_.building_;
    throw SceneLoadError(label + ": " + e.what());
  }
}

}  // namespace engine
