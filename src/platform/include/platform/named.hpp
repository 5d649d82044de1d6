#pragma once
// A value of an enumeration under the name that scene files and tools give it, and the name of
// a value in a list of them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

template <class E>
struct Named {
  const char* name;
  E value;
};

// The name of `value` in `names` (the first name when it is not listed).
template <class E, std::size_t N>
constexpr const char* nameOf(const std::array<Named<E>, N>& names, E value) {
  for (const Named<E>& n : names) {
    if (n.value == value) return n.name;
  }
  return names[0].name;
}

// The value named `name` in `names`, if any.
template <class E, std::size_t N>
constexpr std::optional<E> valueNamed(const std::array<Named<E>, N>& names, std::string_view name) {
  for (const Named<E>& n : names) {
    if (name == n.name) return n.value;
  }
  return std::nullopt;
}

}  // namespace engine
