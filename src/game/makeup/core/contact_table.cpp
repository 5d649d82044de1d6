/*
 * Finds a tool's row by a linear search in which the first match wins; the pointer returned points
 * into the caller's own rows, or is null.
 */
#include "makeup/core/contact_table.hpp"

namespace makeover {

const ContactRow* findRow(ContactTable table, std::string_view tool) {
  for (const ContactRow& row : table) {
    if (row.tool == tool) return &row;
  }
  return nullptr;
}

}  // namespace makeover
