#pragma once
// Which side the tools work from, and how far their tips reach: the parents' left-hand and
// little-fingers switches (player_switches.hpp).
//
// A right hand holds a tool at the lower right with its working end to the upper left, so that
// the hand hides nothing it paints. With left hand on, each tool that carries a ToolSide shows
// the mirror image of that across the screen's upright middle, from the moment it first shows:
// it waits, slides in and rests at the lower left, drawn mirrored with its working end to the
// upper right, and its children (the tip's trigger area, the hint at its working end) mirror
// with it. Code that moves a tool gives the right hand's place through `onToolSide`. With little
// fingers on, each tip's trigger area is half as large again, so that a stroke passing near a
// dot takes it.

#include "platform/behaviour.hpp"
#include "platform/math.hpp"

namespace engine {
class BoxCollider;
class CircleCollider;
class ClassRegistry;
class GameObject;
}  // namespace engine

namespace makeover {

// How much larger a tip's trigger area is with little fingers on.
inline constexpr float kLittleFingersTipScale = 1.5f;

// On a tool's top object: mirrors the tool for a left hand when it first shows.
class ToolSide : public engine::Behaviour {
 public:
  bool mirrored() const { return mirrored_; }

  void onCreate() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  bool mirrored_ = false;
};

// A right hand's place for the tool, in its parent's frame: that place, or for a mirrored tool
// the place of its mirror image.
engine::Vec3 onToolSide(const engine::GameObject& tool, engine::Vec3 rightHanded);
// The same for a move along x alone.
float onToolSideX(const engine::GameObject& tool, float rightHandedX);

// A tip's trigger area as the little-fingers switch wants it: grown once, when its tip is made.
// Either may be missing.
void fitTipToFingers(engine::CircleCollider* tip);
void fitTipToFingers(engine::BoxCollider* tip);

}  // namespace makeover
