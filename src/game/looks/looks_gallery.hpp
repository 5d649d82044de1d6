#pragma once
// Her looks ("my looks"), opened from the main menu's picture button: a grid of her saved
// pictures, newest first, three to a row, that a finger scrolls (DragScroll). A tap on one shows
// it big; there a play button (on a look whose makeover was recorded) plays her makeover again
// from the spa to the ending, four times as fast, and comes back to the look; back goes to the
// grid, and from the grid to the menu. Nothing needs reading. Opening it keeps the newest
// KeptLooks::kMostLooks and lets the older ones go.

#include <cstddef>
#include <vector>

#include "looks/drag_scroll.hpp"
#include "looks/kept_looks.hpp"
#include "platform/assets.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/ref.hpp"
#include "platform/ui.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class LooksGallery : public engine::Behaviour {
 public:
  static constexpr int kColumns = 3;
  static constexpr float kCardWidth = 320;  // canvas pixels
  static constexpr float kCardHeight = 569;
  static constexpr float kGap = 30;
  static constexpr float kPictureInset = 14;
  static constexpr float kBadgeSize = 96;
  static constexpr int kReplaySpeed = 4;

  // Set in the scene.
  engine::ObjectRef view;          // the gallery: shown while it is open
  engine::ObjectRef grid;          // the cards go under it
  engine::Ref<DragScroll> scroll;  // scrolls `grid`
  engine::ObjectRef empty;         // shown when there is no look yet
  engine::ObjectRef bigView;       // one look, big
  engine::Ref<engine::UiImage> bigPicture;
  engine::Ref<engine::UiImage> bigCard;  // the frame round the big picture
  engine::Vec3 bigArea{900, 1400, 0};    // what the big picture may fill, canvas pixels
  engine::ObjectRef playButton;          // shown where her makeover can be played again
  engine::ImageRef card;                 // the frame of a look in the grid
  engine::ImageRef playBadge;            // on a card whose makeover can be played again

  // Bound in the scene.
  void open();
  void close();
  void showLook(int index);
  void backToGrid();
  void playLook();

  // What the grid shows, newest first.
  const std::vector<KeptLooks::Look>& looks() const { return looks_; }
  int shownLook() const { return shown_; }

  static void registerClass(engine::ClassRegistry& registry);

 private:
  void clearCards();
  void addCard(std::size_t index);
  bool canReplay(const KeptLooks::Look& look) const;

  std::vector<KeptLooks::Look> looks_;
  int shown_ = -1;  // the look shown big
  bool playing_ = false;
};

}  // namespace makeover
