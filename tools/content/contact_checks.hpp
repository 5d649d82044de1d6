#pragma once
// Holds the descriptions to the game's own contact tables: a chain's class must be a
// stroke-step class, every tool a step names must be a row of that class's table, and every
// dot collider group must hold at least the row's completion number of dots.

#include <string>

#include "description.hpp"
#include "makeup/core/stroke_step_kind.hpp"

namespace makeover::content {

const StrokeStepKind& strokeStepKindOf(const Chain& chain);
const ContactRow& contactRowOf(const StrokeStepKind& kind, const PaintStep& step);

// How many dots a step's group gets: the description's number, or a fifth more than the
// completion number, so that a child need not find every last one.
int dotsWanted(int described, int completion);

// Throws unless `dots` dots (named `dotName`) reach `completion`; `beyondReach` more were laid
// out where the tool's tip cannot go, and left out.
void checkDotCount(const std::string& where, const std::string& tool, std::string_view dotName,
                   std::size_t dots, int completion, std::size_t beyondReach = 0);

// What a message adds for dots left out beyond the tool's reach.
std::string leftOutBeyondReach(std::size_t beyondReach);

// The powder step's class (one the game registers for the powder step) and its fixed row.
struct PowderRow {
  std::string tool;
  std::string dot;
  int completion;
};
PowderRow powderRowOf(const PowderDescription& powder);

}  // namespace makeover::content
