#pragma once
// One family of drawn styles (hairstyles, dresses, backgrounds, eye regions, ...) as a table of
// name and painter. The table is the only place a family names its styles: look-ups, the list
// in error messages and the tests that draw every row all read it.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_error.hpp"

namespace makeover::content {

template <typename Painter>
class StyleTable {
 public:
  struct Row {
    std::string name;
    Painter paint;
  };

  // `family` names one style in messages: "hairstyle", "dress", "region of an eye".
  StyleTable(std::string family, std::vector<Row> rows)
      : family_(std::move(family)), rows_(std::move(rows)) {}

  const std::string& family() const { return family_; }
  const std::vector<Row>& rows() const { return rows_; }
  bool has(std::string_view name) const { return row(name) != nullptr; }

  // The painter of `name`; throws ContentError naming `where` and every style the table knows.
  const Painter& find(std::string_view name, const std::string& where) const {
    if (const Row* r = row(name)) return r->paint;
    throw ContentError(where + "\"" + std::string(name) + "\" is no " + family_ +
                       " (known: " + names() + ")");
  }

  // "a, b, c", in table order.
  std::string names() const {
    std::string out;
    for (const Row& r : rows_) out += (out.empty() ? "" : ", ") + r.name;
    return out;
  }

 private:
  const Row* row(std::string_view name) const {
    const auto it =
        std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.name == name; });
    return it == rows_.end() ? nullptr : &*it;
  }

  std::string family_;
  std::vector<Row> rows_;
};

}  // namespace makeover::content
