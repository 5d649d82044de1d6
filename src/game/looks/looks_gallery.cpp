/*
 * Runs the gallery as two layers, a grid of cards and one big view over the same looks_ vector, in
 * which a card's number is its index. open() must run first: it prunes, fills looks_ and builds
 * the cards, and a card's button leads through showLook() to shown_, which playLook() then uses.
 * shown_ is -1 whenever no look is big, and playing_ blocks a second replay until the first
 * reports its end.
 */
#include "looks/looks_gallery.hpp"

#include <algorithm>
#include <memory>

#include "flow/hint.hpp"
#include "flow/hint_coach.hpp"
#include "platform/audio_source.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {

// A picture of `width` x `height` pixels fitted into `area`, its shape kept.
engine::Vec2 fitted(int width, int height, engine::Vec2 area) {
  // Guards the divisions below; a picture without a size simply fills the area.
  if (width < 1 || height < 1) return area;
  // The smaller ratio wins so that both sides fit: 1080 x 1920 into 292 x 541 gives min(0.270,
  // 0.282), so about 292 x 519.
  const float scale =
      std::min(area.x / static_cast<float>(width), area.y / static_cast<float>(height));
  return {static_cast<float>(width) * scale, static_cast<float>(height) * scale};
}

// The saved picture as it is; it is drawn at whatever size its image gives it.
engine::ImageRef pictureOf(const KeptLooks::Look& look) {
  auto picture = std::make_shared<engine::Image>();
  picture->name = "look:" + look.picture.filename().string();
  picture->file = look.picture.string();
  picture->width = look.width;
  picture->height = look.height;
  return picture;
}

engine::UiImage& image(engine::GameObject& o, engine::ImageRef picture, engine::Vec2 size,
                       bool takesPresses) {
  auto& i = o.add<engine::UiImage>();
  i.picture = std::move(picture);
  i.size = size;
  i.raycastTarget = takesPresses;
  return i;
}

// A scene without the "btnsounds" object, or without a sound on it, stays silent.
void click(engine::Runtime& runtime) {
  if (engine::GameObject* clicks = runtime.findObject("btnsounds")) {
    if (auto* sound = clicks->get<engine::AudioSource>()) sound->play();
  }
}

}  // namespace

// Starts from a clean slate each time, since close() leaves looks_, shown_ and the big view as
// they were. Pruning comes before listing so that no card is made for a look that was just
// deleted. Without a photos service the gallery opens empty.
void LooksGallery::open() {
  click(runtime());
  view->setActive(true);
  bigView->setActive(false);
  shown_ = -1;
  clearCards();
  looks_.clear();
  if (engine::Photos* photos = runtime().services().photos) {
    const KeptLooks kept(photos->folder());
    kept.prune(runtime().log());
    looks_ = kept.list();
  }
  for (std::size_t i = 0; i < looks_.size(); ++i) addCard(i);
  // The empty check also guards looks_[0].
  runtime().log().write(
      "Her looks: " + std::to_string(looks_.size()) +
      (looks_.empty() ? "" : ", the newest " + looks_[0].picture.filename().string()));
  empty->setActive(looks_.empty());
  // Rounds up to whole rows: 7 looks give (7 + 2) / 3 = 3 rows, and a height of 3 * 599 + 30 =
  // 1827, the last gap being the margin at the bottom.
  const std::size_t rows = (looks_.size() + kColumns - 1) / kColumns;
  scroll->setContentHeight(static_cast<float>(rows) * (kCardHeight + kGap) + kGap);
}

void LooksGallery::close() {
  click(runtime());
  clearCards();
  view->setActive(false);
}

void LooksGallery::clearCards() {
  // Everything under the grid is destroyed, so the scene should keep nothing but cards there.
  for (engine::GameObject* c : grid->children()) runtime().destroy(*c);
}

void LooksGallery::addCard(std::size_t index) {
  const KeptLooks::Look& look = looks_[index];
  const int column = static_cast<int>(index % kColumns);
  const int row = static_cast<int>(index / kColumns);
  engine::GameObject& c = runtime().createObject("look" + std::to_string(index), grid.get());
  // Columns 0, 1 and 2 land at x = -350, 0 and 350; the "- 1" centres exactly three columns and
  // has to change along with kColumns. Rows go downwards from the grid's origin: the first card's
  // centre is at y = -30 - 284.5 = -314.5, the next 599 lower.
  c.setLocalPosition({(static_cast<float>(column) - 1) * (kCardWidth + kGap),
                      -kGap - kCardHeight / 2 - static_cast<float>(row) * (kCardHeight + kGap), 0});
  // Only the card takes presses; the picture and the badge on it do not, so that they leave the
  // tap to the card's button.
  image(c, card, {kCardWidth, kCardHeight}, true);
  c.add<ScrollGrip>().scroll = scroll;
  // The listener keeps the index and not the look, because a reference into looks_ would dangle
  // once open() refills it.
  const int i = static_cast<int>(index);
  c.add<engine::Button>().addListener(whileAlive("showLook", [this, i] {
    // A finger that scrolled the grid and lifted over a card has not chosen it.
    if (!scroll->dragged()) showLook(i);
  }));
  const engine::Vec2 inner{kCardWidth - 2 * kPictureInset, kCardHeight - 2 * kPictureInset};
  const engine::Vec2 size = fitted(look.width, look.height, inner);
  image(runtime().createObject("picture", &c), pictureOf(look), size, false);
  if (canReplay(look)) {
    engine::GameObject& badge = runtime().createObject("badge", &c);
    // The lower right corner, 6 pixels in from both edges: x = 160 - 48 - 6 = 106, y = -284.5 + 48
    // + 6 = -230.5.
    badge.setLocalPosition(
        {kCardWidth / 2 - kBadgeSize / 2 - 6, -kCardHeight / 2 + kBadgeSize / 2 + 6, 0});
    image(badge, playBadge, {kBadgeSize, kBadgeSize}, false);
  }
  // The newest look is what a child may want to see first.
  if (index == 0) {
    Hint& hint = runtime().createObject("hint", &c).add<Hint>();
    hint.atOnce = true;
    if (auto* coach = runtime().findBehaviour<HintCoach>()) coach->add(hint);
  }
}

// Takes both a record beside the picture and a replay service in this run; the badge and the play
// button follow the same answer.
bool LooksGallery::canReplay(const KeptLooks::Look& look) const {
  return look.record.has_value() && runtime().services().replays != nullptr;
}

void LooksGallery::showLook(int index) {
  // The method is registered for scenes to call with a number of their own, so the index is
  // checked here.
  if (index < 0 || index >= static_cast<int>(looks_.size())) return;
  click(runtime());
  shown_ = index;
  const KeptLooks::Look& look = looks_[static_cast<std::size_t>(index)];
  const engine::Vec2 size = fitted(look.width, look.height, {bigArea.x, bigArea.y});
  bigPicture->picture = pictureOf(look);
  bigPicture->size = size;
  // The frame is the fitted picture plus the inset on both sides: a 1080 x 1920 picture in 900 x
  // 1400 becomes 787.5 x 1400, its frame 815.5 x 1428.
  bigCard->size = {size.x + 2 * kPictureInset, size.y + 2 * kPictureInset};
  playButton->setActive(canReplay(look));
  bigView->setActive(true);
}

void LooksGallery::backToGrid() {
  click(runtime());
  bigView->setActive(false);
  shown_ = -1;
}

void LooksGallery::playLook() {
  // Ignores a press while a replay is running or no look is big; after this check shown_ is a
  // valid index, as only showLook() sets it to anything but -1.
  if (playing_ || shown_ < 0) return;
  const KeptLooks::Look& look = looks_[static_cast<std::size_t>(shown_)];
  engine::Replays* replays = runtime().services().replays;
  if (!look.record || !replays) return;
  click(runtime());
  // Set before play(), so that a callback arriving during the call is not overwritten afterwards,
  // which would leave the button dead.
  playing_ = true;
  replays->play(*look.record, kReplaySpeed,
                whileAlive("replayEnded", [this](std::optional<std::string> failure) {
                  playing_ = false;
                  if (failure) {
                    runtime().log().write("Her makeover could not be played again: " + *failure);
                    // Takes away a button that just failed; showLook() decides anew the next time
                    // a look is opened.
                    playButton->setActive(false);
                  }
                }));
}

void LooksGallery::registerClass(engine::ClassRegistry& registry) {
  using G = LooksGallery;
  // These strings are the names scene content uses, so renaming one means changing the scenes as
  // well.
  registry.add<G>("LooksGallery")
      .field("view", &G::view)
      .field("grid", &G::grid)
      .field("scroll", &G::scroll)
      .field("empty", &G::empty)
      .field("bigView", &G::bigView)
      .field("bigPicture", &G::bigPicture)
      .field("bigCard", &G::bigCard)
      .field("bigArea", &G::bigArea)
      .field("playButton", &G::playButton)
      .field("card", &G::card)
      .field("playBadge", &G::playBadge)
      .method("open", &G::open)
      .method("close", &G::close)
      .method("showLook", &G::showLook)
      .method("backToGrid", &G::backToGrid)
      .method("playLook", &G::playLook);
}

}  // namespace makeover
