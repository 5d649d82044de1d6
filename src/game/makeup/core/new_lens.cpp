/*
 * Gives an eye the picture of the new lens that touches it, then removes that lens. The count of
 * placed lenses is kept in the controller because each lens destroys itself, and the second one
 * brings in the hair button that leads on to the hair choice.
 */
#include "makeup/core/new_lens.hpp"

#include "makeup/core/model_scene_controller.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

void NewLens::onSetup() {
  controller = runtime().findBehaviour<ModelSceneController>();
}

void NewLens::onContact(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  if (gameObject().name() != "lensnew" || target.name() != "oldlens") return;
  ModelSceneController& scene = *controller;
  ++scene.lensesPlaced;
  // With its circle off, an eye cannot take the second lens as well and bring the count to 2 while
  // the other eye is unchanged.
  if (auto* area = target.get<engine::CircleCollider>()) area->setEnabled(false);
  auto* worn = target.get<engine::SpriteRenderer>();
  auto* mine = gameObject().get<engine::SpriteRenderer>();
  if (worn && mine) worn->image = mine->image;
  runtime().destroy(gameObject());
  if (scene.lensesPlaced == 2) {
    scene.lensTray->setActive(false);
    scene.hairButton->setActive(true);
    runtime().tweens().scale(*scene.hairButton, 1.0f, 0.7);
  }
}

void NewLens::registerClass(engine::ClassRegistry& registry) {
  registry.add<NewLens>("eyelens").privateField("mg", &NewLens::controller);
}

}  // namespace makeover
