/*
 * Shows the kept looks one at a time, with the words and buttons that belong to them. `onEnabled`
 * goes back to the first look and calls `list`, which reads the folder afresh and ends in `show`;
 * `show` sets the picture and has `say` write the texts. The arrows only move `chosen_` and call
 * `show` again. `onUpdate` calls `say` alone, so progress or a change of language doesn't rebuild
 * the picture.
 */
#include "looks/grownups_looks.hpp"

#include <algorithm>
#include <memory>

#include "flow/grownup_words.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

namespace {

// `text` with `{name}` replaced by `value`.
std::string filledIn(std::string text, std::string_view name, const std::string& value) {
  const std::string mark = "{" + std::string(name) + "}";
  // Only the first mark is replaced, and a text without one comes back unchanged.
  if (const std::size_t at = text.find(mark); at != std::string::npos)
    text.replace(at, mark.size(), value);
  return text;
}

}  // namespace

std::string GrownupsLooks::words(const char* key) const {
  return GrownupWords::instance(runtime()).text(key);
}

void GrownupsLooks::onEnabled() {
  chosen_ = 0;
  noteKey_.clear();
  list();
}

void GrownupsLooks::list() {
  looks_.clear();
  deleteAskedAt_ = -1;
  if (engine::Photos* photos = runtime().services().photos)
    looks_ = KeptLooks(photos->folder()).list();
  // After the last of three looks is deleted, `chosen_` is 2 with two looks left and becomes 1; an
  // empty list gives 0.
  chosen_ = std::clamp(chosen_, 0, std::max(0, static_cast<int>(looks_.size()) - 1));
  show();
}

void GrownupsLooks::say() {
  const GrownupWords& all = GrownupWords::instance(runtime());
  // `onUpdate` compares this with the current version and writes the texts again when they differ.
  saidIn_ = all.version();
  if (!runtime().services().photos) {
    summary->text = words("picturesNotSaved");
  } else if (looks_.empty()) {
    summary->text = words("looksNone");
  } else if (looks_.size() == 1) {
    summary->text = words("looksOne");
  } else {
    summary->text = filledIn(words("looksMany"), "n", std::to_string(looks_.size()));
  }
  deleteWords->text = words(deleteAskedAt_ < 0 ? "delete" : "sure");
  if (making_) {
    // `making_` is set only after `exportLook` has found the service, so the pointer needs no test
    // here. The percentage is cut, not rounded: 0.666 shows as 66.
    const int percent = static_cast<int>(runtime().services().timelapses->progress() * 100);
    note->text = filledIn(words("timelapseMaking"), "n", std::to_string(percent));
  } else if (noteKey_.empty()) {
    note->text.clear();
  } else {
    note->text = filledIn(words(noteKey_.c_str()), "file", noteFile_);
  }
}

void GrownupsLooks::show() {
  chooser->setActive(!looks_.empty());
  say();
  if (looks_.empty()) return;
  const KeptLooks::Look& look = looks_[static_cast<std::size_t>(chosen_)];
  auto image = std::make_shared<engine::Image>();
  image->name = "look:" + look.picture.filename().string();
  image->file = look.picture.string();
  image->width = look.width;
  image->height = look.height;
  picture->picture = image;
  // The smaller ratio fits the whole look in the area and keeps its shape: 1000 by 2000 in 100 by
  // 178 gives 0.1 and 0.089, so it shows at 89 by 178.
  const float scale = std::min(pictureArea.x / static_cast<float>(look.width),
                               pictureArea.y / static_cast<float>(look.height));
  picture->size = {static_cast<float>(look.width) * scale, static_cast<float>(look.height) * scale};
  exportButton->setActive(look.record && runtime().services().timelapses);
}

void GrownupsLooks::onUpdate() {
  // An unanswered question lapses, so a later press asks again instead of deleting.
  if (deleteAskedAt_ >= 0 && runtime().time() - deleteAskedAt_ > kConfirmSeconds) {
    deleteAskedAt_ = -1;
    say();
  }
  if (making_ || GrownupWords::instance(runtime()).version() != saidIn_) say();
}

void GrownupsLooks::previous() {
  if (looks_.empty()) return;
  // Adding the size first keeps the left side of the remainder from going negative: from look 0 of
  // 3, (0 + 3 - 1) % 3 goes round to 2.
  chosen_ = (chosen_ + static_cast<int>(looks_.size()) - 1) % static_cast<int>(looks_.size());
  deleteAskedAt_ = -1;
  show();
}

void GrownupsLooks::next() {
  if (looks_.empty()) return;
  chosen_ = (chosen_ + 1) % static_cast<int>(looks_.size());
  deleteAskedAt_ = -1;
  show();
}

void GrownupsLooks::exportLook() {
  engine::Timelapses* timelapses = runtime().services().timelapses;
  if (looks_.empty() || !timelapses || making_) return;
  const KeptLooks::Look& look = looks_[static_cast<std::size_t>(chosen_)];
  if (!look.record) return;
  // Set before `make`, so that an outcome delivered during the call itself would still leave it
  // false. Until then further presses are turned away above.
  making_ = true;
  timelapses->make(
      *look.record, whileAlive("timelapseMade", [this](const engine::Timelapses::Outcome& o) {
        making_ = false;
        noteKey_ = !o.made ? "timelapseNotMade" : o.offered ? "timelapseOffered" : "timelapseSaved";
        noteFile_ = o.file;
        say();
      }));
  say();
}

void GrownupsLooks::deleteLook() {
  if (looks_.empty()) return;
  // The first press only asks and notes the time; the look is removed by a second press while the
  // question stands.
  if (deleteAskedAt_ < 0) {
    deleteAskedAt_ = runtime().time();
    say();
    return;
  }
  std::string error;
  engine::Photos* photos = runtime().services().photos;
  const KeptLooks::Look look = looks_[static_cast<std::size_t>(chosen_)];
  const bool gone = photos && KeptLooks(photos->folder()).remove(look, error);
  if (!gone) runtime().log().write("error: a look could not be deleted: " + error);
  // The note's key is set before `list`, which ends in `say` and so shows it. `list` also
  // withdraws the question, so the look shown next needs two presses of its own.
  noteKey_ = gone ? "lookDeleted" : "lookNotDeleted";
  list();
}

void GrownupsLooks::registerClass(engine::ClassRegistry& registry) {
  using G = GrownupsLooks;
  registry.add<G>("GrownupsLooks")
      .field("summary", &G::summary)
      .field("chooser", &G::chooser)
      .field("picture", &G::picture)
      .field("pictureArea", &G::pictureArea)
      .field("exportButton", &G::exportButton)
      .field("deleteWords", &G::deleteWords)
      .field("note", &G::note)
      .method("previous", &G::previous)
      .method("next", &G::next)
      .method("exportLook", &G::exportLook)
      .method("deleteLook", &G::deleteLook);
}

}  // namespace makeover
