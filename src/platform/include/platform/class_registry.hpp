/*
 * Turns member pointers into type-erased accessors, so that code knowing only a name can reach a
 * class's fields and methods. Adding a class creates its ClassInfo and returns a builder, whose
 * calls append to that info. The stored functions take a Behaviour and cast it to the registered
 * class without a check, so they may be used only on objects of that class. Values travel as
 * FieldValue, and the static type of each member picks its FieldType at compile time.
 */
#pragma once
// The behaviour classes that scene files may name: how to make each, its fields (by name,
// with their types; private fields are read-only, for tools and tests) and the methods that
// scenes may call (click listeners, authored-tween events, timed calls).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/field_value.hpp"

namespace engine {

// A new kind also needs its C++ type listed in fieldTypeOf and held by FieldValue.
enum class FieldType {
  Bool,
  Int,
  Float,
  String,
  Vec3,
  Color,
  Object,
  Component,
  Image,
  Sound,
  StringList,
  ObjectList
};

std::string_view fieldTypeName(FieldType type);

// Functions that do not apply are left empty: set for private fields, findOn for fields other than
// Component. Test them before calling.
struct FieldInfo {
  std::string name;
  FieldType type = FieldType::Bool;
  bool isPrivate = false;
  std::string componentType;                      // Component fields: what they refer to
  std::function<Component*(GameObject&)> findOn;  // Component fields: that component on an object
  std::function<FieldValue(const Behaviour&)> get;
  std::function<void(Behaviour&, const FieldValue&)> set;  // public fields only
};

struct MethodInfo {
  std::string name;
  // When false, argumentType is only a filler and call ignores the value it is given.
  bool hasArgument = false;
  FieldType argumentType = FieldType::Bool;
  std::function<void(Behaviour&, const FieldValue&)> call;
};

class ClassInfo {
 public:
  const std::string& name() const { return name_; }
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const std::vector<MethodInfo>& methods() const { return methods_; }
  const FieldInfo* field(std::string_view name) const;
  const MethodInfo* method(std::string_view name) const;
  std::unique_ptr<Behaviour> create() const;

 private:
  template <class T>
  friend class ClassBuilder;
  friend class ClassRegistry;
  std::string name_;
  // A type_index has no default constructor, so void stands in until the class is registered.
  std::type_index type_ = typeid(void);
  std::function<std::unique_ptr<Behaviour>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
};

namespace detail {
template <class Value, FieldType Type>
struct FieldKind {
  using value = Value;
  static constexpr FieldType type = Type;
};

template <class M, class... Kinds>
constexpr FieldType fieldTypeAmong() {
  // A member of an unsupported type stops the build here rather than failing when a scene is
  // loaded.
  static_assert((std::is_same_v<M, typename Kinds::value> || ...), "not a field type");
  // The fold stops at the first kind whose value type is M and stores its type. For float, the
  // Bool and Int kinds give false, then Float is stored.
  FieldType type{};
  (void)((std::is_same_v<M, typename Kinds::value> ? (type = Kinds::type, true) : false) || ...);
  return type;
}
template <class M>
inline constexpr bool kRefersToComponent = false;
// Ref<GameObject> is left out, so it goes through the list of kinds and does not count as a
// component.
template <class C>
inline constexpr bool kRefersToComponent<Ref<C>> = !std::is_same_v<C, GameObject>;

// The field type of a member of type M: a Ref to a component, or one of the kinds listed.
template <class M>
constexpr FieldType fieldTypeOf() {
  if constexpr (kRefersToComponent<M>) {
    return FieldType::Component;
  } else {
    return fieldTypeAmong<
        M, FieldKind<bool, FieldType::Bool>, FieldKind<int, FieldType::Int>,
        FieldKind<float, FieldType::Float>, FieldKind<std::string, FieldType::String>,
        FieldKind<Vec3, FieldType::Vec3>, FieldKind<Color, FieldType::Color>,
        FieldKind<ObjectRef, FieldType::Object>, FieldKind<ImageRef, FieldType::Image>,
        FieldKind<SoundRef, FieldType::Sound>,
        FieldKind<std::vector<std::string>, FieldType::StringList>,
        FieldKind<ObjectList, FieldType::ObjectList>>();
  }
}
template <class M>
struct FieldTraits {
  static constexpr FieldType type = fieldTypeOf<M>();
};
// Strips const and references, so a method taking const std::string& has a String argument.
template <class A>
struct ArgumentTraits : FieldTraits<std::remove_cvref_t<A>> {};
// Methods take a raw object pointer while the value carries an ObjectRef, so this type needs its
// own mapping.
template <>
struct ArgumentTraits<GameObject*> {
  static constexpr FieldType type = FieldType::Object;
};
}  // namespace detail

class ClassRegistry;

// Fluent registration of one class: registry.add<T>("name").field("x", &T::x).method(...).
template <class T>
class ClassBuilder {
 public:
  ClassBuilder(ClassInfo& info, const ClassRegistry& registry) : info_(info), registry_(registry) {}

  template <class M>
  ClassBuilder& field(std::string name, M T::*member) {
    return addField(std::move(name), member, false);
  }
  template <class M>
  ClassBuilder& privateField(std::string name, M T::*member) {
    return addField(std::move(name), member, true);
  }
  ClassBuilder& method(std::string name, void (T::*fn)()) {
    info_.methods_.push_back(
        {std::move(name), false, FieldType::Bool,
         [fn](Behaviour& b, const FieldValue&) { (static_cast<T&>(b).*fn)(); }});
    return *this;
  }
  template <class A>
  ClassBuilder& method(std::string name, void (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods_.push_back({std::move(name), true, detail::ArgumentTraits<Arg>::type,
                              [fn](Behaviour& b, const FieldValue& v) {
                                if constexpr (std::is_same_v<Arg, GameObject*>) {
                                  // A value of another type, or a reference whose object is gone,
                                  // calls the method with nullptr.
                                  const auto* ref = std::get_if<ObjectRef>(&v);
                                  (static_cast<T&>(b).*fn)(ref ? ref->get() : nullptr);
                                } else {
                                  // A value of another type is replaced by a default one and the
                                  // method still runs: an int method given a float 2.5 is called
                                  // with 0.
                                  const auto* arg = std::get_if<Arg>(&v);
                                  (static_cast<T&>(b).*fn)(arg ? *arg : Arg{});
                                }
                              }});
    return *this;
  }

 private:
  template <class M>
  ClassBuilder& addField(std::string name, M T::*member, bool isPrivate);

  // Both are references, so a builder must not outlive the registry.
  ClassInfo& info_;
  const ClassRegistry& registry_;
};

class ClassRegistry {
 public:
  template <class T>
  ClassBuilder<T> add(std::string name) {
    return add<T>(std::move(name), [] { return std::make_unique<T>(); });
  }
  // The factory has to make a T or a class derived from it, as the accessors cast to T unchecked.
  template <class T, class Factory>
  ClassBuilder<T> add(std::string name, Factory factory) {
    ClassInfo& info = insert(std::move(name), typeid(T));
    info.factory_ = [factory]() -> std::unique_ptr<Behaviour> { return factory(); };
    return ClassBuilder<T>(info, *this);
  }

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* findByType(std::type_index type) const;
  // A new behaviour of the named class, or nullptr when no class has that name.
  std::unique_ptr<Behaviour> create(std::string_view name) const;
  std::vector<std::string> names() const;

  // The registered name of the class behind a component type (for Component fields).
  std::string nameOf(std::type_index type) const;

 private:
  ClassInfo& insert(std::string name, std::type_index type);
  // Held by pointer so that a ClassInfo keeps its address when the vector grows; builders and
  // lookups hand out references and pointers to it.
  std::vector<std::unique_ptr<ClassInfo>> classes_;
};

template <class T>
template <class M>
ClassBuilder<T>& ClassBuilder<T>::addField(std::string name, M T::*member, bool isPrivate) {
  FieldInfo f;
  f.name = std::move(name);
  f.type = detail::FieldTraits<M>::type;
  f.isPrivate = isPrivate;
  // Component references of different classes are all handed out as one ComponentRef; other fields
  // are copied as they are.
  f.get = [member](const Behaviour& b) -> FieldValue {
    const M& value = static_cast<const T&>(b).*member;
    if constexpr (detail::FieldTraits<M>::type == FieldType::Component) {
      return ComponentRef(value.get());
    } else {
      return value;
    }
  };
  if (!isPrivate) {
    f.set = [member](Behaviour& b, const FieldValue& v) {
      M& slot = static_cast<T&>(b).*member;
      if constexpr (detail::FieldTraits<M>::type == FieldType::Component) {
        using C = std::remove_pointer_t<decltype(slot.get())>;
        const auto* ref = std::get_if<ComponentRef>(&v);
        // A missing value or a component of the wrong class clears the field, whereas the other
        // field types below keep their old value on a mismatch.
        slot = M(ref ? dynamic_cast<C*>(ref->get()) : nullptr);
      } else if (const auto* value = std::get_if<M>(&v)) {
        slot = *value;
      }
    };
  }
  if constexpr (detail::FieldTraits<M>::type == FieldType::Component) {
    using C = std::remove_pointer_t<decltype((static_cast<T*>(nullptr)->*member).get())>;
    // The name is looked up now, so a behaviour class should be registered before the fields that
    // refer to it.
    f.componentType = registry_.nameOf(typeid(C));
    // An unregistered type is asked for its own name through a temporary instance, which works for
    // engine components. An unregistered behaviour answers with an empty name and ends up as
    // "component".
    if constexpr (std::is_default_constructible_v<C>) {
      if (f.componentType.empty()) f.componentType = std::string(C().typeName());
    }
    if (f.componentType.empty()) f.componentType = "component";
    // Captures the static type C, so callers can find the right component on an object without
    // knowing its class.
    f.findOn = [](GameObject& o) -> Component* { return o.get<C>(); };
  }
  info_.fields_.push_back(std::move(f));
  return *this;
}

}  // namespace engine
