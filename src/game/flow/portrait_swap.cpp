/*
 * Puts one model's pictures on the sprites of a portrait. onSetup passes the game state's model to
 * wear, which can also be called by name with another number. wear works in two passes: pictureOf
 * finds the pictures or throws, then show assigns them. It does not write the model back to the
 * game state.
 */
#include "flow/portrait_swap.hpp"

#include <string>

#include "flow/game_state.hpp"
#include "platform/class_registry.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

namespace {

const engine::ImageRef& pictureOf(engine::GameObject& pictures, int model) {
  // The sign is tested before the cast, as -1 would turn into a huge unsigned index.
  engine::GameObject* holder =
      model >= 0 ? pictures.child(static_cast<std::size_t>(model)) : nullptr;
  auto* sprite = holder ? holder->get<engine::SpriteRenderer>() : nullptr;
  if (!sprite) {
    throw engine::MissingReference("a picture of model " + std::to_string(model) + " under " +
                                   pictures.name());
  }
  // This refers to the image on the holder's own sprite, so that sprite must stay in place until
  // the picture is assigned.
  return sprite->image;
}

void show(engine::GameObject& part, const engine::ImageRef& picture) {
  // A part may have no sprite of its own and only group its children; sprites deeper than the
  // direct children keep their picture.
  if (auto* sprite = part.get<engine::SpriteRenderer>()) sprite->image = picture;
  for (engine::GameObject* child : part.children()) {
    if (auto* sprite = child->get<engine::SpriteRenderer>()) sprite->image = picture;
  }
}

}  // namespace

void PortraitSwap::onSetup() {
  wear(GameState::instance().chosenModel);
}

void PortraitSwap::wear(int model) {
  // Every picture is found before any part changes, so a missing one leaves the portrait whole.
  const engine::ImageRef& skinPicture = pictureOf(*skinPictures, model);
  const engine::ImageRef& hairPicture = pictureOf(*hairPictures, model);
  const engine::ImageRef& eyePicture = pictureOf(*eyePictures, model);
  // An optional part is looked up only when the scene sets it, and then its pictures are needed as
  // well. A null pointer tells the second pass to leave the part out.
  const engine::ImageRef* bodyPicture = body ? &pictureOf(*bodyPictures, model) : nullptr;
  const engine::ImageRef* browPicture = brows ? &pictureOf(*browPictures, model) : nullptr;
  const engine::ImageRef* dressPicture = dress ? &pictureOf(*dressPictures, model) : nullptr;
  show(*skin, skinPicture);
  show(*hair, hairPicture);
  show(*eyes, eyePicture);
  if (bodyPicture) show(*body, *bodyPicture);
  if (browPicture) show(*brows, *browPicture);
  if (dressPicture) show(*dress, *dressPicture);
}

void PortraitSwap::registerClass(engine::ClassRegistry& registry) {
  registry.add<PortraitSwap>("PortraitSwap")
      .field("skin", &PortraitSwap::skin)
      .field("hair", &PortraitSwap::hair)
      .field("eyes", &PortraitSwap::eyes)
      .field("skinPictures", &PortraitSwap::skinPictures)
      .field("hairPictures", &PortraitSwap::hairPictures)
      .field("eyePictures", &PortraitSwap::eyePictures)
      .field("body", &PortraitSwap::body)
      .field("brows", &PortraitSwap::brows)
      .field("bodyPictures", &PortraitSwap::bodyPictures)
      .field("browPictures", &PortraitSwap::browPictures)
      .field("dress", &PortraitSwap::dress)
      .field("dressPictures", &PortraitSwap::dressPictures)
      .method("wear", &PortraitSwap::wear);
}

}  // namespace makeover
