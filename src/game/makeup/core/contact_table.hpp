#pragma once
// A stroke-step class's contact table: one row per tool. The tool name is the tool's object
// name, the dot collider name that of the touched dot; the completion number is the count of
// accepted touches at which the step completes.

#include <span>
#include <string_view>

namespace makeover {

struct ContactRow {
  std::string_view tool;
  std::string_view dot;
  int completion;
  bool brushSound;  // an accepted touch starts the controller's brush sound unless it plays
};

using ContactTable = std::span<const ContactRow>;

// The row whose tool name equals `tool` exactly (case and trailing blanks included).
const ContactRow* findRow(ContactTable table, std::string_view tool);

}  // namespace makeover
