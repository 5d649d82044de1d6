#pragma once
// Her looks in the parents' corner, in a grown-up's words and language (GrownupWords): how many
// are kept, and for a look chosen with the arrows (the newest first), "Export", which makes its
// time-lapse to share (engine::Timelapses), and "Delete", which deletes picture and record once
// pressed a second time within kConfirmSeconds. The corner sits behind the parental gate.

#include <cstdint>
#include <string>
#include <vector>

#include "looks/kept_looks.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/ref.hpp"
#include "platform/ui.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class GrownupsLooks : public engine::Behaviour {
 public:
  static constexpr double kConfirmSeconds = 4.0;

  // Set in the scene.
  engine::Ref<engine::Text> summary;     // how many looks are kept
  engine::ObjectRef chooser;             // the arrows, the picture and the buttons
  engine::Ref<engine::UiImage> picture;  // the chosen look
  engine::Vec3 pictureArea{100, 178, 0};
  engine::ObjectRef exportButton;         // where the look's time-lapse can be made
  engine::Ref<engine::Text> deleteWords;  // on the delete button
  engine::Ref<engine::Text> note;         // what the last press did

  void onEnabled() override;
  void onUpdate() override;

  // Bound to the corner's buttons.
  void previous();
  void next();
  void exportLook();
  void deleteLook();

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void list();
  void show();
  void say();  // the words, in the language of now
  std::string words(const char* key) const;

  std::vector<KeptLooks::Look> looks_;
  int chosen_ = 0;
  double deleteAskedAt_ = -1;  // the delete button asks "Sure?" since
  bool making_ = false;
  std::string noteKey_;       // what the note says, "" for nothing
  std::string noteFile_;      // the file it names
  std::uint64_t saidIn_ = 0;  // the words' version the texts show
};

}  // namespace makeover
