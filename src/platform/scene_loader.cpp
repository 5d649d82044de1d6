#include "platform/scene_loader.hpp"

#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/audio_source.hpp"
#include "platform/authored_tween.hpp"
#include "platform/collider.hpp"
#include "platform/particle_effect.hpp"
#include "platform/physics_body.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine {

using nlohmann::json;

namespace detail {

// Builds one scene; throws SceneLoadError with the context of the value being read.
class SceneBuilder {
 public:
  SceneBuilder(Runtime& rt, std::string label) : rt_(rt), label_(std::move(label)) {}

  std::vector<GameObject*> build(const json& scene) {
    if (!scene.is_object()) fail("", "the file must hold a JSON object");
    for (auto& [key, _] : scene.items()) {
      if (key != "assets" && key != "objects") fail("", "unknown key \"" + key + "\"");
    }
    if (scene.contains("assets")) readAssets(scene["assets"]);
    if (!scene.contains("objects") || !scene["objects"].is_array()) {
      fail("", "\"objects\" must be a list");
    }
    std::vector<GameObject*> roots;
    try {
      for (const json& o : scene["objects"]) roots.push_back(&create(o, nullptr));
      for (auto& [obj, j] : created_) attachComponents(*obj, *j);
      for (auto& [obj, j] : created_) resolve(*obj, *j);
    } catch (...) {
      discard();
      throw;
    }
    return roots;
  }

 private:
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    std::string msg = label_ + ": ";
    if (!where.empty()) msg += where + ": ";
    throw SceneLoadError(msg + what);
  }

  static std::string describe(const json& o) {
    std::string name = o.is_object() && o.contains("name") && o["name"].is_string()
                           ? o["name"].get<std::string>()
                           : std::string();
    std::string id = o.is_object() && o.contains("id") ? o["id"].dump() : "?";
    return "object \"" + name + "\" (id " + id + ")";
  }

  // ---- assets ----

  std::string checkedPath(const json& v, const std::string& where) const {
    if (!v.is_string()) fail(where, "\"file\" must be a string");
    const std::filesystem::path p(v.get<std::string>());
    if (p.empty()) fail(where, "\"file\" is empty");
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
      fail(where,
           "asset path \"" + p.generic_string() + "\" must be relative to the content folder");
    }
    for (const auto& part : p) {
      if (part == "..") {
        fail(where, "asset path \"" + p.generic_string() + "\" leaves the content folder");
      }
    }
    return p.generic_string();
  }

  static bool positiveNumber(const json& v) { return v.is_number() && v.get<double>() > 0; }

  void readAssets(const json& a) {
    if (!a.is_object()) fail("assets", "must be an object");
    for (auto& [key, _] : a.items()) {
      if (key != "images" && key != "sounds") fail("assets", "unknown key \"" + key + "\"");
    }
    if (a.contains("images")) {
      if (!a["images"].is_object()) fail("assets", "\"images\" must be an object");
      for (auto& [name, v] : a["images"].items()) {
        const std::string where = "image \"" + name + "\"";
        if (!v.is_object()) fail(where, "must be an object");
        auto img = std::make_shared<Image>();
        img->name = name;
        img->file = checkedPath(v.value("file", json()), where);
        if (!v.contains("width") || !v["width"].is_number_integer() || v["width"].get<int>() <= 0 ||
            !v.contains("height") || !v["height"].is_number_integer() ||
            v["height"].get<int>() <= 0) {
          fail(where, "\"width\" and \"height\" must be whole numbers above 0");
        }
        img->width = v["width"].get<int>();
        img->height = v["height"].get<int>();
        if (v.contains("ppu")) {
          if (!positiveNumber(v["ppu"])) fail(where, "\"ppu\" must be a number above 0");
          img->pixelsPerUnit = v["ppu"].get<float>();
        }
        images_[name] = img;
      }
    }
    if (a.contains("sounds")) {
      if (!a["sounds"].is_object()) fail("assets", "\"sounds\" must be an object");
      for (auto& [name, v] : a["sounds"].items()) {
        const std::string where = "sound \"" + name + "\"";
        if (!v.is_object()) fail(where, "must be an object");
        auto snd = std::make_shared<Sound>();
        snd->name = name;
        snd->file = checkedPath(v.value("file", json()), where);
        if (!v.contains("length") || !v["length"].is_number() || v["length"].get<double>() < 0) {
          fail(where, "\"length\" must be a number of seconds");
        }
        snd->lengthSeconds = v["length"].get<double>();
        sounds_[name] = snd;
      }
    }
  }

  // ---- objects ----

  GameObject& create(const json& j, GameObject* parent) {
    const std::string where = describe(j);
    if (!j.is_object()) fail("", "every object must be a JSON object");
    static const std::set<std::string> known = {
        "id",     "name",       "tag",    "active", "position", "rotation",   "scale",
        "sprite", "spriteMask", "circle", "box",    "body",     "audio",      "particles",
        "canvas", "image",      "button", "text",   "tween",    "behaviours", "children"};
    for (auto& [key, _] : j.items()) {
      if (!known.contains(key)) fail(where, "unknown key \"" + key + "\"");
    }
    if (!j.contains("id") || !j["id"].is_number_integer())
      fail(where, "\"id\" must be a whole number");
    const auto id = j["id"].get<std::int64_t>();
    if (byId_.contains(id)) fail(where, "duplicate id " + std::to_string(id));
    GameObject& o = rt_.makeObject(str(j, "name", where, ""));
    byId_[id] = &o;
    created_.emplace_back(&o, &j);
    o.tag_ = str(j, "tag", where, "");
    o.activeSelf_ = boolean(j, "active", where, true);
    o.setLocalPosition(vec3(j, "position", where, {0, 0, 0}));
    o.setLocalRotation(vec3(j, "rotation", where, {0, 0, 0}));
    o.setLocalScale(vec3(j, "scale", where, {1, 1, 1}));
    o.parent_ = parent;
    if (parent) parent->children_.push_back(&o);
    if (j.contains("children")) {
      if (!j["children"].is_array()) fail(where, "\"children\" must be a list");
      for (const json& c : j["children"]) create(c, &o);
    }
    return o;
  }

  void discard() {
    for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
      GameObject* o = it->first;
      for (auto& c : o->components_) rt_.componentDetached(*c);
      o->components_.clear();
    }
    for (auto& [o, _] : created_) rt_.storage_.erase(o->id());
    created_.clear();
  }

  // ---- typed reads ----

  std::string str(const json& j, const char* key, const std::string& where, std::string def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) fail(where, std::string("\"") + key + "\" must be a string");
    return j[key].get<std::string>();
  }
  bool boolean(const json& j, const char* key, const std::string& where, bool def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
    return j[key].get<bool>();
  }
  float number(const json& j, const char* key, const std::string& where, float def) const {
    if (!j.contains(key)) return def;
    if (!j[key].is_number()) fail(where, std::string("\"") + key + "\" must be a number");
    return j[key].get<float>();
  }
  static bool numbers(const json& v, std::size_t lo, std::size_t hi) {
    if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
    for (const json& n : v) {
      if (!n.is_number()) return false;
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
  Color toColor(const json& v, const std::string& where, const std::string& what) const {
    if (!numbers(v, 3, 4)) fail(where, what + " must be a list of 3 or 4 numbers");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
            v.size() > 3 ? v[3].get<float>() : 1.0f};
  }
  Color color(const json& j, const char* key, const std::string& where, Color def) const {
    if (!j.contains(key)) return def;
    return toColor(j[key], where, std::string("\"") + key + "\"");
  }
  ImageRef image(const json& j, const char* key, const std::string& where) const {
    if (!j.contains(key) || j[key].is_null()) return nullptr;
    if (!j[key].is_string()) fail(where, std::string("\"") + key + "\" must be an image name");
    auto it = images_.find(j[key].get<std::string>());
    if (it == images_.end()) fail(where, "no image named \"" + j[key].get<std::string>() + "\"");
    return it->second;
  }
  SoundRef sound(const json& v, const std::string& where) const {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) fail(where, "must be a sound name");
    auto it = sounds_.find(v.get<std::string>());
    if (it == sounds_.end()) fail(where, "no sound named \"" + v.get<std::string>() + "\"");
    return it->second;
  }
  GameObject* object(const json& v, const std::string& where) const {
    if (v.is_null()) return nullptr;
    if (!v.is_number_integer()) fail(where, "must be an object id");
    auto it = byId_.find(v.get<std::int64_t>());
    if (it == byId_.end()) fail(where, "no object with id " + v.dump());
    return it->second;
  }
  void keysIn(const json& j, const std::string& where,
              std::initializer_list<const char*> keys) const {
    if (!j.is_object()) fail(where, "must be an object");
    for (auto& [key, _] : j.items()) {
      bool ok = false;
      for (const char* k : keys) ok = ok || key == k;
      if (!ok) fail(where, "unknown key \"" + key + "\"");
    }
  }

  // ---- components ----

  void attachComponents(GameObject& o, const json& j) {
    const std::string where = describe(j);
    auto part = [&](const char* key) { return where + ": " + key; };
    if (j.contains("sprite")) {
      const json& s = j["sprite"];
      keysIn(s, part("sprite"), {"image", "color", "drawn", "order", "mask"});
      auto& c = o.add<SpriteRenderer>();
      c.image = image(s, "image", part("sprite"));
      c.color = color(s, "color", part("sprite"), {});
      c.drawn = boolean(s, "drawn", part("sprite"), true);
      if (s.contains("order") && !s["order"].is_number_integer())
        fail(part("sprite"), "\"order\" must be a whole number");
      c.sortingOrder = s.value("order", 0);
      const std::string mask = str(s, "mask", part("sprite"), "None");
      if (mask == "None") {
        c.maskMode = MaskMode::None;
      } else if (mask == "Inside") {
        c.maskMode = MaskMode::Inside;
      } else if (mask == "Outside") {
        c.maskMode = MaskMode::Outside;
      } else {
        fail(part("sprite"), "\"mask\" must be None, Inside or Outside");
      }
    }
    if (j.contains("spriteMask")) {
      keysIn(j["spriteMask"], part("spriteMask"), {"image"});
      o.add<SpriteMask>().image = image(j["spriteMask"], "image", part("spriteMask"));
    }
    auto collider = [&](Collider& c, const json& s, const std::string& w) {
      c.offset = vec2(s, "offset", w, {});
      c.trigger = boolean(s, "trigger", w, true);
      c.setEnabled(boolean(s, "enabled", w, true));
    };
    if (j.contains("circle")) {
      keysIn(j["circle"], part("circle"), {"radius", "offset", "trigger", "enabled"});
      auto& c = o.add<CircleCollider>();
      collider(c, j["circle"], part("circle"));
      c.radius = number(j["circle"], "radius", part("circle"), 0.5f);
    }
    if (j.contains("box")) {
      keysIn(j["box"], part("box"), {"size", "offset", "trigger", "enabled"});
      auto& c = o.add<BoxCollider>();
      collider(c, j["box"], part("box"));
      c.size = vec2(j["box"], "size", part("box"), {1, 1});
    }
    if (j.contains("body")) {
      keysIn(j["body"], part("body"), {"gravityScale"});
      o.add<PhysicsBody>().gravityScale = number(j["body"], "gravityScale", part("body"), 1);
    }
    if (j.contains("audio")) {
      const json& s = j["audio"];
      keysIn(s, part("audio"), {"sound", "loop", "volume"});
      auto& c = o.add<AudioSource>();
      c.sound = sound(s.value("sound", json()), part("audio") + ": \"sound\"");
      c.loop = boolean(s, "loop", part("audio"), false);
      c.volume = number(s, "volume", part("audio"), 1);
    }
    if (j.contains("particles")) {
      const json& s = j["particles"];
      const std::string w = part("particles");
      keysIn(s, w,
             {"image", "color", "rate", "lifetime", "speed", "spread", "direction", "gravity",
              "size", "playing"});
      auto& c = o.add<ParticleEffect>();
      c.image = image(s, "image", w);
      c.color = color(s, "color", w, {});
      c.ratePerSecond = number(s, "rate", w, c.ratePerSecond);
      c.lifetime = number(s, "lifetime", w, c.lifetime);
      c.speed = number(s, "speed", w, c.speed);
      c.spreadDegrees = number(s, "spread", w, c.spreadDegrees);
      c.directionDegrees = number(s, "direction", w, c.directionDegrees);
      c.gravity = number(s, "gravity", w, c.gravity);
      c.size = number(s, "size", w, c.size);
      if (boolean(s, "playing", w, false)) c.play();
    }
    if (j.contains("canvas")) {
      keysIn(j["canvas"], part("canvas"), {"order"});
      if (j["canvas"].contains("order") && !j["canvas"]["order"].is_number_integer()) {
        fail(part("canvas"), "\"order\" must be a whole number");
      }
      o.add<Canvas>().sortingOrder = j["canvas"].value("order", 0);
    }
    if (j.contains("image")) {
      const json& s = j["image"];
      const std::string w = part("image");
      keysIn(s, w, {"picture", "color", "size", "fillMethod", "fill", "raycastTarget"});
      auto& c = o.add<UiImage>();
      c.picture = image(s, "picture", w);
      c.color = color(s, "color", w, {});
      c.size = vec2(s, "size", w, c.size);
      const std::string method = str(s, "fillMethod", w, "None");
      if (method == "None") {
        c.fillMethod = FillMethod::None;
      } else if (method == "Horizontal") {
        c.fillMethod = FillMethod::Horizontal;
      } else if (method == "Radial") {
        c.fillMethod = FillMethod::Radial;
      } else {
        fail(w, "\"fillMethod\" must be None, Horizontal or Radial");
      }
      c.fill = number(s, "fill", w, 1);
      c.raycastTarget = boolean(s, "raycastTarget", w, true);
    }
    if (j.contains("button")) {
      keysIn(j["button"], part("button"), {"interactable", "onClick"});
      o.add<Button>().interactable = boolean(j["button"], "interactable", part("button"), true);
    }
    if (j.contains("text")) {
      const json& s = j["text"];
      keysIn(s, part("text"), {"text", "fontSize", "color", "size"});
      auto& c = o.add<Text>();
      c.text = str(s, "text", part("text"), "");
      c.fontSize = number(s, "fontSize", part("text"), c.fontSize);
      c.color = color(s, "color", part("text"), c.color);
      c.size = vec2(s, "size", part("text"), c.size);
    }
    if (j.contains("tween")) readTween(o.add<AuthoredTween>(), j["tween"], part("tween"));
    if (j.contains("behaviours")) {
      if (!j["behaviours"].is_array()) fail(where, "\"behaviours\" must be a list");
      for (const json& b : j["behaviours"]) {
        if (!b.is_object() || !b.contains("class") || !b["class"].is_string()) {
          fail(where, "every behaviour needs a \"class\" name");
        }
        keysIn(b, where, {"class", "fields"});
        const std::string cls = b["class"].get<std::string>();
        std::unique_ptr<Behaviour> made = rt_.registry().create(cls);
        if (!made) fail(where, "unknown behaviour class \"" + cls + "\"");
        o.attach(std::move(made));
      }
    }
  }

  void readTween(AuthoredTween& t, const json& s, const std::string& w) {
    keysIn(s, w, {"steps", "loop", "cycles", "playOnEnable", "onComplete"});
    if (!s.contains("steps") || !s["steps"].is_array()) fail(w, "\"steps\" must be a list");
    for (const json& st : s["steps"]) {
      keysIn(st, w, {"kind", "to", "alpha", "duration", "ease"});
      AuthoredStep step;
      const std::string kind = str(st, "kind", w, "");
      if (kind == "move") {
        step.kind = AuthoredStep::Kind::Move;
      } else if (kind == "scale") {
        step.kind = AuthoredStep::Kind::Scale;
      } else if (kind == "rotate") {
        step.kind = AuthoredStep::Kind::Rotate;
      } else if (kind == "fade") {
        step.kind = AuthoredStep::Kind::Fade;
      } else if (kind == "wait") {
        step.kind = AuthoredStep::Kind::Wait;
      } else {
        fail(w, "step \"kind\" must be move, scale, rotate, fade or wait");
      }
      if (step.kind != AuthoredStep::Kind::Fade && step.kind != AuthoredStep::Kind::Wait) {
        if (!st.contains("to")) fail(w, "a " + kind + " step needs \"to\"");
        step.to = toVec3(st["to"], w, "\"to\"");
      }
      step.alpha = number(st, "alpha", w, 1);
      step.duration = number(st, "duration", w, 0);
      if (step.duration < 0) fail(w, "\"duration\" must not be negative");
      const std::string ease = str(st, "ease", w, "OutQuad");
      auto e = easeFromName(ease);
      if (!e) fail(w, "unknown ease \"" + ease + "\"");
      step.ease = *e;
      t.steps.push_back(step);
    }
    const std::string loop = str(s, "loop", w, "once");
    if (loop == "once") {
      t.loop = LoopMode::Once;
    } else if (loop == "loop") {
      t.loop = LoopMode::Restart;
    } else if (loop == "yoyo") {
      t.loop = LoopMode::Yoyo;
    } else {
      fail(w, "\"loop\" must be once, loop or yoyo");
    }
    if (s.contains("cycles") && !s["cycles"].is_number_integer())
      fail(w, "\"cycles\" must be a whole number");
    t.cycles = s.value("cycles", -1);
    t.playOnEnable = boolean(s, "playOnEnable", w, false);
  }

  ClickListener listener(const json& l, const std::string& w) const {
    keysIn(l, w, {"target", "component", "method", "argument"});
    ClickListener out;
    if (!l.contains("target")) fail(w, "a listener needs a \"target\"");
    GameObject* target = object(l["target"], w + ": \"target\"");
    out.target = ObjectRef(target);
    out.component = str(l, "component", w, "");
    out.method = str(l, "method", w, "");
    Behaviour* found = nullptr;
    if (target) {
      for (Behaviour* b : target->getAll<Behaviour>()) {
        if (b->className() == out.component) found = b;
      }
    }
    if (!found) fail(w, "the target has no behaviour \"" + out.component + "\"");
    const MethodInfo* m = found->classInfo()->method(out.method);
    if (!m) fail(w, "\"" + out.component + "\" has no method \"" + out.method + "\"");
    if (m->hasArgument) {
      if (!l.contains("argument")) fail(w, "\"" + out.method + "\" needs an \"argument\"");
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
        if (!v.is_number_integer()) bad();
        return v.get<int>();
      case FieldType::Float:
        if (!v.is_number()) bad();
        return v.get<float>();
      case FieldType::String:
        if (!v.is_string()) bad();
        return v.get<std::string>();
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
        if (!c) fail(w, "object " + v.dump() + " has no " + (f ? f->componentType : "component"));
        return ComponentRef(c);
      }
      case FieldType::Image: {
        if (v.is_null()) return ImageRef();
        if (!v.is_string()) bad();
        auto it = images_.find(v.get<std::string>());
        if (it == images_.end()) fail(w, "no image named \"" + v.get<std::string>() + "\"");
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
    }
    return {};
  }

  static const char* article(FieldType t) {
    switch (t) {
      case FieldType::Int:
      case FieldType::Float:
      case FieldType::String:
      case FieldType::Vec3:
      case FieldType::Color:
      case FieldType::Component:
      case FieldType::Image:
      case FieldType::Sound:
      case FieldType::StringList:
        return "a ";
      case FieldType::Object:
        return "an ";
      case FieldType::Bool:
        return "a ";
    }
    return "";
  }

  void resolve(GameObject& o, const json& j) {
    const std::string where = describe(j);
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
    std::vector<Behaviour*> behaviours = o.getAll<Behaviour>();
    std::size_t index = 0;
    for (const json& b : j["behaviours"]) {
      Behaviour& beh = *behaviours[index++];
      if (!b.contains("fields")) continue;
      const std::string w = where + ": " + beh.className();
      if (!b["fields"].is_object()) fail(w, "\"fields\" must be an object");
      for (auto& [name, v] : b["fields"].items()) {
        const std::string fw = w + ": field \"" + name + "\"";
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
  std::map<std::int64_t, GameObject*> byId_;
  std::vector<std::pair<GameObject*, const json*>> created_;
};

}  // namespace detail

std::vector<GameObject*> SceneLoader::stage(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::string> text = runtime_.readFile(file, error);
  if (!text) throw SceneLoadError(file.string() + ": " + error);
  json scene;
  try {
    scene = json::parse(*text);
  } catch (const json::exception& e) {
    throw SceneLoadError(file.string() + ": not valid JSON (" + e.what() + ")");
  }
  return stage(scene, file.string());
}

std::vector<GameObject*> SceneLoader::stage(const json& scene, const std::string& label) {
  ++runtime_.building_;
  try {
    auto roots = detail::SceneBuilder(runtime_, label).build(scene);
    --runtime_.building_;
    return roots;
  } catch (...) {
    --runtime_.building_;
    throw;
  }
}

}  // namespace engine
