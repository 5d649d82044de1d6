#pragma once
// The model scene controller: what lies between the chains of stroke steps — the zooms, the
// choice between next and skip after the right eye, the start of the left eye's chain, the
// lens stage, the hair and dress choices and the change of background. It also holds the brush
// sound the stroke steps play.

#include "platform/assets.hpp"
#include "platform/audio_source.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class modleonemanager : public engine::Behaviour {
 public:
  engine::ObjectRef modle;
  engine::ObjectRef righteyemakeup;
  engine::ObjectRef lefteyemakeup;
  engine::ObjectRef othermakeup;
  engine::ObjectRef tools;
  engine::ObjectRef lens;
  int number = 0;
  engine::ObjectRef hairbtn;
  engine::ObjectRef dressbtn;
  engine::ObjectRef bg;
  engine::ImageRef newbg;
  engine::ObjectRef donebtn;
  bool check = false;
  engine::Ref<engine::AudioSource> bursh;
  engine::ObjectRef necklace;
  engine::ObjectRef nextbtn;
  engine::ObjectRef skipbtn;
  bool done = true;

  void onSetup() override;

  void zoomRight();
  void Resetzoom();
  void leftzoom();
  void hairbtnfunc(engine::GameObject* newhairs);
  void dressbtnfunc(engine::GameObject* newdress);
  void nextbtnAfterRight();
  void skipwithad();

  // Tool group g: child g of `tools`.
  engine::GameObject& toolGroup(std::size_t g) const;
  // Zooms the model back out to scale 1 at the origin over 1 s.
  void zoomOut();
  // Brings in the other makeup chain: the first tool of tool group g slides into the tool slot
  // after 1 s, and the first other-makeup layer shows.
  void startOtherMakeup(std::size_t group);

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void reward(bool check);
};

}  // namespace makeover
