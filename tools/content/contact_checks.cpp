/*
 * Matches what a description names against the game's own tables, and turns a mismatch into a
 * ContentError that says where it stands. For a chain, strokeStepKindOf finds the class and
 * contactRowOf then looks up the step's tool in that class's table; a powder step has one fixed
 * row, which powderRowOf gives. dotsWanted and checkDotCount both work from a row's completion
 * number.
 */
#include "contact_checks.hpp"

#include <cmath>

#include "content_error.hpp"
#include "game_classes.hpp"
#include "makeup/core/powder_step.hpp"
#include "platform/class_registry.hpp"

namespace makeover::content {

const StrokeStepKind& strokeStepKindOf(const Chain& chain) {
  if (const StrokeStepKind* kind = findStrokeStepKind(chain.className)) return *kind;
  std::string known;
  for (const StrokeStepKind& k : strokeStepKinds()) {
    known += (known.empty() ? "" : ", ") + std::string(k.className);
  }
  throw ContentError(chain.where + "class: \"" + chain.className +
                     "\" is no stroke-step class of the game (known: " + known + ")");
}

const ContactRow& contactRowOf(const StrokeStepKind& kind, const PaintStep& step) {
  if (const ContactRow* row = findRow(kind.table, step.tool)) return *row;
  std::string tools;
  for (const ContactRow& r : kind.table) tools += (tools.empty() ? "" : ", ") + std::string(r.tool);
  throw ContentError(step.where + "tool: \"" + step.tool + "\" is no row of " +
                     std::string(kind.className) + "'s contact table (its tools: " + tools + ")");
}

// A described number wins even when it is below the completion number; checkDotCount is what
// refuses a group that is too small. With none described, a completion of 7 gives 7 * 1.2 = 8.4,
// rounded up to 9.
int dotsWanted(int described, int completion) {
  return described > 0 ? described : static_cast<int>(std::ceil(completion * 1.2));
}

std::string leftOutBeyondReach(std::size_t beyondReach) {
  if (beyondReach == 0) return "";
  return " (" + std::to_string(beyondReach) +
         " more lie beyond the reach of the tool's tip while the finger holding its handle, in a "
         "right or a left hand, stays on a phone's screen)";
}

void checkDotCount(const std::string& where, const std::string& tool, std::string_view dotName,
                   std::size_t dots, int completion, std::size_t beyondReach) {
  if (static_cast<long>(dots) >= completion) return;
  throw ContentError(where + "dots: the dot collider group of \"" + tool + "\" holds " +
                     std::to_string(dots) + " dots named \"" + std::string(dotName) + "\"" +
                     leftOutBeyondReach(beyondReach) + ", fewer than its completion number " +
                     std::to_string(completion));
}

PowderRow powderRowOf(const PowderDescription& powder) {
  engine::ClassRegistry registry;
  registerGameClasses(registry);
  const auto made = registry.create(powder.className);
  // The cast asks the made object itself whether it is a PowderStep or derives from one. The row
  // returned comes from PowderStep's constants, so it is the same for each class accepted here.
  if (!dynamic_cast<PowderStep*>(made.get())) {
    throw ContentError(powder.where + "class: \"" + powder.className +
                       "\" is no class of the game's powder step");
  }
  return {PowderStep::kToolName, PowderStep::kDotName, PowderStep::kCompletion};
}

}  // namespace makeover::content
