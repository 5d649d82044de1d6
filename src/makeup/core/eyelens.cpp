/*
 * Handles a new lens touching an eye's old one: the old lens takes the new one's image and the new
 * lens is destroyed. The count of placed lenses lives on the controller found at setup, so it
 * outlasts the lenses themselves.
 */
#include "makeup/core/eyelens.hpp"

#include "makeup/core/modleonemanager.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace makeover {

void eyelens::onSetup() {
  mg = runtime().findBehaviour<modleonemanager>();
}

void eyelens::onContact(engine::Collider& other) {
  engine::GameObject& target = other.gameObject();
  if (gameObject().name() != "lensnew" || target.name() != "oldlens") return;
  modleonemanager& controller = *mg;
  ++controller.number;
  // With its collider off, this eye cannot be counted a second time.
  if (auto* area = target.get<engine::CircleCollider>()) area->setEnabled(false);
  auto* worn = target.get<engine::SpriteRenderer>();
  auto* mine = gameObject().get<engine::SpriteRenderer>();
  if (worn && mine) worn->image = mine->image;
  runtime().destroy(gameObject());
  // The first lens makes the count 1 and nothing follows; the second makes it 2 and swaps the tray
  // for the hair button.
  if (controller.number == 2) {
    controller.lens->setActive(false);
    controller.hairbtn->setActive(true);
    runtime().tweens().scale(*controller.hairbtn, 1.0f, 0.7);
  }
}

void eyelens::registerClass(engine::ClassRegistry& registry) {
  registry.add<eyelens>("eyelens").privateField("mg", &eyelens::mg);
}

}  // namespace makeover
