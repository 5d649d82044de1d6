#pragma once
// Weak references to scene objects and components: a reference reads as empty once its
// target has been destroyed, so behaviours never reach freed memory.

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Owned by every object and component; references watch it.
class Lifetime {
 public:
  std::weak_ptr<const char> watch() const { return token_; }

 private:
  std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

// Thrown when code reaches through an empty or destroyed reference. The runtime catches it
// around every call into a behaviour, logs it and goes on with the frame.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) watch_ = target->lifetime().watch();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return watch_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *checked(); }
  T* operator->() const { return checked(); }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* checked() const {
    T* t = get();
    if (!t) throw MissingReference("missing reference");
    return t;
  }
  T* target_ = nullptr;
  std::weak_ptr<const char> watch_;
};

}  // namespace engine
