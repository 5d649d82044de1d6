#pragma once
// Dresses a scene's portrait as the chosen model. When its scene starts, and again whenever a
// model is picked (`wear`, bound to the pick), the sprites of the portrait's skin, hair and
// eyes take that model's pictures. Each part's pictures wait, one per model in model order, as
// the sprites of a holder's children; a part is the sprite on its object and those on its
// direct children (the two irises of the eyes). The body (the skin of her neck and shoulders),
// the brows and the dress may be swapped too, where a scene sets them.

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class PortraitSwap : public engine::Behaviour {
 public:
  engine::ObjectRef skin;  // the portrait's parts
  engine::ObjectRef hair;
  engine::ObjectRef eyes;
  engine::ObjectRef skinPictures;  // child n: model n's picture
  engine::ObjectRef hairPictures;
  engine::ObjectRef eyePictures;
  engine::ObjectRef body;  // optional, with its pictures
  engine::ObjectRef brows;
  engine::ObjectRef bodyPictures;
  engine::ObjectRef browPictures;
  engine::ObjectRef dress;  // optional, with its pictures
  engine::ObjectRef dressPictures;

  // Wears the model kept in the game state.
  void onSetup() override;
  // Wears model `model` (0 to 9).
  void wear(int model);

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
