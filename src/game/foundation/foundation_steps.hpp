#pragma once
// The five foundation steps as data: the tag that recognises each step's tool, the tag of what
// its tool touches, and the count of accepted touches at which it completes. The scene and the
// content builder read the same table.

#include <array>
#include <string_view>

namespace makeover::foundation {

enum class StepKind { Bottle, BlendingBrush, Contour, Highlighter, BlushOn };

// Which object carries the tag that recognises the step.
enum class TaggedObject { Tool, OwnObject };  // the parent of the component's object, or itself

struct StepInfo {
  StepKind kind;
  std::string_view toolTag;
  TaggedObject taggedObject;
  std::string_view touchedTag;
  int completion;  // the bottle completes at exactly this count, the brushes at least at it
};

inline constexpr std::array<StepInfo, 5> kSteps{{
    {StepKind::Bottle, "foundationBottle", TaggedObject::Tool, "foundationSpot", 5},
    {StepKind::BlendingBrush, "foundationBursh", TaggedObject::OwnObject, "foundation", 162},
    {StepKind::Contour, "contourBursh", TaggedObject::Tool, "contour", 67},
    {StepKind::Highlighter, "highlighterBursh", TaggedObject::Tool, "highlighter", 67},
    {StepKind::BlushOn, "blushonBursh", TaggedObject::Tool, "blushon", 40},
}};

constexpr const StepInfo& stepInfo(StepKind kind) {
  return kSteps[static_cast<std::size_t>(kind)];
}

}  // namespace makeover::foundation
