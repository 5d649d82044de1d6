#pragma once
// What tells the twenty stroke-step classes apart: each is its contact table plus a few
// choices, given here as data.

#include <span>
#include <string_view>

#include "makeup/core/contact_table.hpp"

namespace makeover {

// Where a step finds its dot collider group.
enum class DotGroups {
  Fields,      // the fields currentcol and nextcol
  LayerChild,  // child 1 of the step's makeup layer (of nextObj for the next step)
};

// Which links must be set for a next step to exist.
enum class NextStepTest {
  GroupAndLayer,      // nextcol and nextObj
  GroupLayerAndTool,  // nextcol, nextObj and nexttool
  LayerAndTool,       // nextObj and nexttool
};

// Where an accepted touch's light haptic tap falls.
enum class TapOrder {
  FirstInContact,  // before the brush sound and the stamp
  BeforeCount,     // after the stamp, then the count
  AfterCount,      // after the stamp and the count, before the completion test
};

// What the last step of a chain does.
enum class HandOff {
  Zoom,      // zoom out; after the right eye, onto the left eye with the next and skip buttons
  Reset,     // after the right eye, the controller's Resetzoom; after the left, other makeup
  Direct,    // zoom out and start the other makeup from tool group 1, whichever eye ended
  Lens,      // enable the lens targets and bring in the lens tray
  Necklace,  // enable the lens targets, show the necklace, the lens tray 1 s later (lenson)
};

struct StrokeStepKind {
  std::string_view className;
  ContactTable table;
  DotGroups groups;
  NextStepTest next;
  TapOrder tap;
  HandOff handOff;
  std::string_view stampMethod = "checkcollisionTwo";  // the registered name of the stamp
};

// The common shape of models three to ten: dot groups under the layers, a next step when
// nextObj and nexttool are set, the tap before the count.
constexpr StrokeStepKind layerChildKind(std::string_view className, ContactTable table,
                                        HandOff handOff) {
  return {
      className, table, DotGroups::LayerChild, NextStepTest::LayerAndTool, TapOrder::BeforeCount,
      handOff};
}

// Every stroke-step class of the game, model one's first.
std::span<const StrokeStepKind> strokeStepKinds();
const StrokeStepKind* findStrokeStepKind(std::string_view className);

}  // namespace makeover
