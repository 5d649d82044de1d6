#pragma once
// The scene as the autoplay sees it after a frame, gathered in one walk of the object tree:
// every object in scene order, whether it is shown, whether the runtime's look-ups list it,
// and whether it is a tool (an object with an enabled behaviour that takes the pointer) or a
// part of one. The watches and the survey all read it, so the tree is walked once a frame.

#include <vector>

namespace engine {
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

  int sceneIndex() const { return sceneIndex_; }
  const std::vector<ViewedObject>& objects() const { return objects_; }       // hidden ones too
  const std::vector<engine::GameObject*>& listed() const { return listed_; }  // scene order

 private:
  void visit(engine::GameObject& object, const ViewedObject& parent);

  int sceneIndex_ = -1;
  std::vector<ViewedObject> objects_;
  std::vector<engine::GameObject*> listed_;
};

}  // namespace makeover::driver
