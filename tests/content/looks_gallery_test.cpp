// Her looks in the built launch scene: the gallery lists the saved pictures newest first,
// keeps the newest sixty (picture and record go together), scrolls by drag, shows one big, and
// plays a recorded makeover again through the platform; the parents' corner counts them and
// exports or deletes one.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/child_hand.hpp"
#include "content/content_run.hpp"
#include "looks/drag_scroll.hpp"
#include "looks/grownups_looks.hpp"
#include "looks/kept_looks.hpp"
#include "looks/looks_gallery.hpp"
#include "platform/services/photos.hpp"
#include "platform/ui.hpp"
#include "services/reminder_scheduler.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildHand;
using testing_support::ContentRun;

// The photos folder of the test, saving nothing.
struct FolderOnly final : engine::Photos {
  fs::path where;
  std::optional<fs::path> saveFrame(const std::string&, std::string& error) override {
    error = "not in this test";
    return std::nullopt;
  }
  fs::path folder() const override { return where; }
};

// The head of a PNG of 540 x 960 pixels: all the gallery reads of one.
void writePicture(const fs::path& file) {
  const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                  'I',  'H', 'D', 'R', 0,    0,    2,    0x1c, 0, 0, 3, 0xc0};
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // caller sets its write time.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

// Fixture for the gallery in the built scene. A test saves its looks first and then calls start(),
// so the folder is already filled when the gallery opens. Each test has its own temporary folder.
class LooksGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    makeover::ReminderScheduler::resetRunForTesting();
    fs::create_directories(photos_);
    folder_.where = photos_;
  }
  void start() {
    run.load(0);
    run.rt().services().photos = &folder_;
    run.rt().advanceSeconds(3.2);  // the loading bar, then the main menu
    hand.tap(found("looksbtn"));
  }
  // Look n was saved n minutes after the first; those with a record can be watched again.
  void saveLooks(int count, bool withRecords = true) {
    // Ten hours back keeps all the times in the past: look 60 still falls nine hours ago. A file
    // that a test writes without setting its time is therefore newer than each of these.
    const auto first = fs::file_time_type::clock::now() - std::chrono::hours(10);
    for (int n = 0; n < count; ++n) {
      const fs::path picture = photos_ / ("look-" + std::to_string(n) + ".png");
      writePicture(picture);
      fs::last_write_time(picture, first + std::chrono::minutes(n));
      // A record shares its picture's stem: look-3.png goes with look-3.json.gz. Its content does
      // not matter here, since the tests look only at which path is handed on.
      if (withRecords) std::ofstream(photos_ / ("look-" + std::to_string(n) + ".json.gz")) << "{}";
    }
  }
  // Finds an object that is active. A missing one is recorded as a failure and the first root is
  // returned in its place, so the test runs on to its other checks and no null pointer is used.
  engine::GameObject& found(const char* name) {
    engine::GameObject* o = run.rt().findObject(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? *o : *run.rt().roots().front();
  }
  makeover::LooksGallery& gallery() { return *run.rt().findBehaviour<makeover::LooksGallery>(); }
  bool shown(const char* name) { return run.rt().findObject(name) != nullptr; }
  engine::Vec2 screenAt(engine::Vec2 canvas) { return run.rt().camera().canvasToScreen(canvas); }

  // The order of these members matters: photos_ is built from temporary_ and hand from run.
  // Destruction goes the other way, so the run ends before folder_ and the temporary folder it
  // worked on are gone.
  const testing_support::TemporaryFolder temporary_{"makeover_looks"};
  const fs::path photos_ = temporary_.path() / "photos";
  FolderOnly folder_;
  ContentRun run;
  ChildHand hand{run.rt()};
};

TEST_F(LooksGalleryTest, KeepsTheNewestSixtyLooksAndDeletesTheOldestWithItsRecord) {
  saveLooks(61);
  // Made just now, it would be the newest entry; if it counted, look-1 would be pushed out as well
  // and the checks on look-1 below would fail.
  fs::create_directory(photos_ / "not-a-look.png");  // only regular files are looks
  start();
  ASSERT_TRUE(shown("looksview"));
  EXPECT_FALSE(fs::exists(photos_ / "look-0.png"));
  EXPECT_FALSE(fs::exists(photos_ / "look-0.json.gz"));
  EXPECT_TRUE(fs::exists(photos_ / "look-1.png"));
  EXPECT_TRUE(fs::exists(photos_ / "look-1.json.gz"));
  const auto& looks = gallery().looks();
  ASSERT_EQ(looks.size(), makeover::KeptLooks::kMostLooks);
  EXPECT_EQ(looks.front().picture.filename(), "look-60.png");  // newest first
  EXPECT_EQ(looks.back().picture.filename(), "look-1.png");
  EXPECT_EQ(found("grid").children().size(), 60u);
  EXPECT_FALSE(shown("nolooks"));
}

TEST_F(LooksGalleryTest, ATapShowsALookBigWhosePlayButtonPlaysHerMakeoverAgain) {
  saveLooks(2);
  // Its write time is now, so if it were taken for a look it would come first and shift the
  // indices used below.
  std::ofstream(photos_ / "old.png") << "no picture";  // not read as a look
  writePicture(photos_ / "plain.png");                 // saved before records were kept
  // An hour before look-0, so the order is look-1, look-0, plain, which the grid names look0,
  // look1 and look2.
  fs::last_write_time(photos_ / "plain.png",
                      fs::file_time_type::clock::now() - std::chrono::hours(11));
  start();
  ASSERT_EQ(gallery().looks().size(), 3u);
  EXPECT_EQ(found("look0").children().size(), 3u) << "picture, play badge and hint";
  EXPECT_EQ(found("look2").children().size(), 1u) << "no record, no badge";

  hand.tap(found("look0"));
  ASSERT_TRUE(shown("bigview"));
  EXPECT_EQ(gallery().shownLook(), 0);
  const auto* big = found("bigpicture").get<engine::UiImage>();
  EXPECT_EQ(big->picture->file, (photos_ / "look-1.png").string());
  EXPECT_FLOAT_EQ(big->size.y / big->size.x, 960.0f / 540.0f);
  hand.tap(found("playlook"));
  const auto& replays = run.engine.services.replays();
  ASSERT_EQ(replays.played().size(), 1u);
  EXPECT_EQ(replays.played()[0], photos_ / "look-1.json.gz");
  EXPECT_EQ(replays.lastSpeed(), makeover::LooksGallery::kReplaySpeed);
  run.rt().advanceFrames(2);  // it ends, and she is back at the look
  EXPECT_TRUE(shown("bigview"));

  hand.tap(found("backbtn"));
  EXPECT_FALSE(shown("bigview"));
  hand.tap(found("look2"));
  EXPECT_FALSE(shown("playlook")) << "a look without its record cannot be played again";
  hand.tap(found("backbtn"));
  hand.tap(found("closebtn"));
  EXPECT_FALSE(shown("looksview"));
  EXPECT_TRUE(shown("mainmenu"));
}

TEST_F(LooksGalleryTest, AFingerScrollsTheGridWithoutOpeningALookAndStopsAtItsEnds) {
  saveLooks(15);  // five rows, more than the screen holds
  start();
  auto& scroll = *run.rt().findBehaviour<makeover::DragScroll>();
  const float top = found("grid").localPosition().y;
  // Taken once, before the grid moves, so each drag starts at the same place on the screen,
  // whatever lies there by then.
  const engine::Vec2 from = found("look4").worldPosition().xy();
  // One finger stroke, its length given in canvas units, in twenty equal moves a frame apart: 600
  // makes 30 a frame.
  const auto drag = [&](float by) {
    run.rt().pushPointer({engine::PointerPhase::Down, screenAt(from)});
    run.rt().step();
    for (int i = 1; i <= 20; ++i) {
      run.rt().pushPointer({engine::PointerPhase::Move,
                            screenAt({from.x, from.y + by * static_cast<float>(i) / 20})});
      run.rt().step();
    }
    run.rt().pushPointer({engine::PointerPhase::Up, screenAt({from.x, from.y + by})});
    run.rt().advanceSeconds(2);  // it glides and stops
  };
  drag(600);
  EXPECT_FALSE(shown("bigview")) << "a drag is no tap";
  // The glide after the finger lifts carries the grid beyond the 600 units of the stroke itself.
  EXPECT_GT(found("grid").localPosition().y, top + 600);
  drag(3000);
  const float bottom = found("grid").localPosition().y;
  EXPECT_FLOAT_EQ(bottom - top, scroll.offset());
  // Less than the height of five rows: the scrolling stops while there are still looks on the
  // screen.
  EXPECT_LT(scroll.offset(), 5 * (makeover::LooksGallery::kCardHeight + 30));
  drag(400);
  EXPECT_FLOAT_EQ(found("grid").localPosition().y, bottom) << "no further than the last row";
  // This outweighs all that was scrolled before, so only a stop at the top can bring the grid back
  // to exactly its first place.
  drag(-5000);
  EXPECT_FLOAT_EQ(found("grid").localPosition().y, top) << "no further than the first row";
}

TEST_F(LooksGalleryTest, WithNoLookYetItShowsAnEmptyPicture) {
  start();
  EXPECT_TRUE(shown("nolooks"));
  EXPECT_TRUE(found("grid").children().empty());
}

TEST_F(LooksGalleryTest, TheParentsCornerCountsTheLooksAndExportsOrDeletesTheOneChosen) {
  saveLooks(3);
  fs::remove(photos_ / "look-0.json.gz");  // the oldest cannot be played again
  run.load(0);
  run.rt().services().photos = &folder_;
  run.rt().advanceSeconds(3.2);
  // The list asked for with true includes inactive objects; the corner is still hidden here, so
  // findObject would not return it.
  for (engine::GameObject* o : run.rt().objects(true)) {
    if (o->name() == "parentscorner") o->setActive(true);  // as the gate lets a grown-up through
  }
  run.rt().step();
  const auto words = [&](const char* name) { return found(name).get<engine::Text>()->text; };
  const auto chosen = [&] { return found("lookpicture").get<engine::UiImage>()->picture->file; };
  EXPECT_EQ(words("lookssummary"), "3 looks are kept; the newest 60 stay.");
  EXPECT_EQ(chosen(), (photos_ / "look-2.png").string());
  // The order is look-2, look-1, look-0 and the first is chosen at the start, so previous wraps
  // round to the end.
  hand.tap(found("lookprevious"));
  EXPECT_EQ(chosen(), (photos_ / "look-0.png").string()) << "round to the oldest";
  EXPECT_FALSE(shown("lookexport")) << "no record, no time-lapse";
  hand.tap(found("looknext"));
  // Two steps on from look-0: the first wraps to look-2, the second reaches look-1, which has a
  // record.
  hand.tap(found("looknext"));
  EXPECT_EQ(chosen(), (photos_ / "look-1.png").string());

  hand.tap(found("lookexport"));
  const auto& asked = run.engine.services.timelapses().asked();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], photos_ / "look-1.json.gz");
  run.rt().step();
  EXPECT_EQ(words("looksnote"), "Saved with her pictures as made.webp");

  hand.tap(found("lookdelete"));
  EXPECT_EQ(words("lookdeletewords"), "Sure?");
  EXPECT_TRUE(fs::exists(photos_ / "look-1.png")) << "not at the first press";
  // Half a second beyond the limit, so the press above no longer counts as the first of two.
  run.rt().advanceSeconds(makeover::GrownupsLooks::kConfirmSeconds + 0.5);
  EXPECT_EQ(words("lookdeletewords"), "Delete") << "the question lapses";
  hand.tap(found("lookdelete"));
  hand.tap(found("lookdelete"));
  EXPECT_FALSE(fs::exists(photos_ / "look-1.png"));
  EXPECT_FALSE(fs::exists(photos_ / "look-1.json.gz"));
  EXPECT_TRUE(fs::exists(photos_ / "look-2.png"));
  EXPECT_EQ(words("looksnote"), "The look was deleted.");
  EXPECT_EQ(words("lookssummary"), "2 looks are kept; the newest 60 stay.");
}

TEST(KeptLooks, AFolderThatIsALinkHoldsNoLooks) {
  const testing_support::TemporaryFolder temporary{"makeover_looks_link"};
  fs::create_directory(temporary.path() / "real");
  writePicture(temporary.path() / "real" / "a.png");
  fs::create_directory_symlink(temporary.path() / "real", temporary.path() / "photos");
  EXPECT_TRUE(makeover::KeptLooks(temporary.path() / "photos").list().empty());
  // The same picture reached by the folder's own name is listed, so it is the link and not the
  // picture that empties the list above.
  EXPECT_EQ(makeover::KeptLooks(temporary.path() / "real").list().size(), 1u);
}

}  // namespace
