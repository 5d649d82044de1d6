/*
 * Keeps the behaviour classes a scene can name and creates instances of them. insert() adds an
 * entry that then receives its fields and methods; look-ups walk the entries in order of
 * registration and give null when nothing matches.
 */
#include "platform/class_registry.hpp"

#include <array>

#include "platform/named.hpp"

namespace engine {

namespace {

// What tools and messages call each type.
constexpr std::array<Named<FieldType>, 12> kFieldTypeNames = {
    {{"bool", FieldType::Bool},
     {"int", FieldType::Int},
     {"float", FieldType::Float},
     {"string", FieldType::String},
     {"vector", FieldType::Vec3},
     {"colour", FieldType::Color},
     {"object", FieldType::Object},
     {"component", FieldType::Component},
     {"image", FieldType::Image},
     {"sound", FieldType::Sound},
     {"list of strings", FieldType::StringList},
     {"list of objects", FieldType::ObjectList}}};

}  // namespace

std::string_view fieldTypeName(FieldType type) {
  return nameOf(kFieldTypeNames, type);
}

const FieldInfo* ClassInfo::field(std::string_view name) const {
  for (const FieldInfo& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view name) const {
  for (const MethodInfo& m : methods_) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

std::unique_ptr<Behaviour> ClassInfo::create() const {
  std::unique_ptr<Behaviour> b = factory_();
  // One C++ class can be registered under several names, so the instance carries the name it was
  // created by. It also points back at this entry, which therefore has to outlive it.
  b->className_ = name_;
  b->classInfo_ = this;
  return b;
}

ClassInfo& ClassRegistry::insert(std::string name, std::type_index type) {
  for (auto& c : classes_) {
    // Names must be unique; a duplicate throws before the list is changed.
    if (c->name_ == name) throw std::logic_error("behaviour class registered twice: " + name);
  }
  // Each entry has its own allocation, so references and pointers to it stay valid when the vector
  // grows.
  auto info = std::make_unique<ClassInfo>();
  info->name_ = std::move(name);
  info->type_ = type;
  classes_.push_back(std::move(info));
  return *classes_.back();
}

const ClassInfo* ClassRegistry::find(std::string_view name) const {
  for (const auto& c : classes_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

const ClassInfo* ClassRegistry::findByType(std::type_index type) const {
  for (const auto& c : classes_) {
    // Types, unlike names, may repeat; the entry registered first wins, and nameOf() reports that
    // one's name.
    if (c->type_ == type) return c.get();
  }
  return nullptr;
}

std::unique_ptr<Behaviour> ClassRegistry::create(std::string_view name) const {
  const ClassInfo* info = find(name);
  return info ? info->create() : nullptr;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& c : classes_) out.push_back(c->name_);
  return out;
}

std::string ClassRegistry::nameOf(std::type_index type) const {
  const ClassInfo* info = findByType(type);
  return info ? info->name_ : std::string();
}

}  // namespace engine
