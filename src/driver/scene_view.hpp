#pragma once
// The scene as the autoplay sees it after a frame, gathered in one walk of the object tree:
// every object in scene order, whether it is shown, whether the runtime's look-ups list it,
// and whether it is a tool (an object with an enabled behaviour that takes the pointer) or a
// part of one; and the components the watches read. The walk is made again only when the
// runtime's layout has changed (objects or components made, destroyed, moved, switched), so
// the watches and the survey look at what changed, not at the whole tree every frame.

#include <cstdint>
#include <vector>

namespace engine {
class CircleCollider;
class Component;
class GameObject;
class Runtime;
}  // namespace engine

namespace makeover::driver {

struct ViewedObject {
  engine::GameObject* object = nullptr;
  bool shown = false;   // active in the hierarchy
  bool listed = false;  // shown and not being destroyed: what Runtime::objects() lists
  bool tool = false;    // listed, with an enabled behaviour that takes the pointer
  bool inTool = false;  // listed, and a tool or a part of one
};

class SceneView {
 public:
  void refresh(engine::Runtime& runtime);

  // Counts the walks: the same number means the same objects, flags and components.
  std::uint64_t generation() const { return generation_; }
  int sceneIndex() const { return sceneIndex_; }
  const std::vector<ViewedObject>& objects() const { return objects_; }       // hidden ones too
  const std::vector<engine::GameObject*>& listed() const { return listed_; }  // scene order
  // For each listed object, its parent's place in listed(), or -1 at the top level.
  const std::vector<int>& listedParents() const { return listedParents_; }
  // The runtime's move count at the last refresh.
  std::uint64_t moveCount() const { return moveCount_; }
  // The sprites, buttons and interface images of shown objects, whose fields change how
  // they are drawn or pressed; scene order.
  const std::vector<const engine::Component*>& drawnState() const { return drawnState_; }
  // The circle areas of listed objects outside every tool (dots and lens targets among them).
  const std::vector<const engine::CircleCollider*>& circles() const { return circles_; }

 private:
  void visit(engine::GameObject& object, const ViewedObject& parent, int parentPlace);

  bool walked_ = false;
  std::uint64_t layoutVersion_ = 0;
  std::uint64_t generation_ = 0;
  int sceneIndex_ = -1;
  std::vector<ViewedObject> objects_;
  std::uint64_t moveCount_ = 0;
  std::vector<engine::GameObject*> listed_;
  std::vector<int> listedParents_;
  std::vector<const engine::Component*> drawnState_;
  std::vector<const engine::CircleCollider*> circles_;
};

}  // namespace makeover::driver
