/*
 * Writes the words for a key into its object's text when enabled, and again in an update that
 * finds their version changed.
 */
#include "flow/grownup_text.hpp"

#include "flow/grownup_words.hpp"
#include "platform/class_registry.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"

namespace makeover {

void GrownupText::onEnabled() {
  show();
}

void GrownupText::onUpdate() {
  if (!words_ || words_->version() != shownVersion_) show();
}

void GrownupText::show() {
  if (!words_) words_ = &GrownupWords::instance(runtime());
  gameObject().require<engine::Text>("text to show its words").text = words_->text(key);
  // Remembered so that onUpdate leaves the text alone until the version differs.
  shownVersion_ = words_->version();
}

void GrownupText::registerClass(engine::ClassRegistry& registry) {
  registry.add<GrownupText>("GrownupText").field("key", &GrownupText::key);
}

}  // namespace makeover
