// A saved makeover's time-lapse: an animated WebP of 540 pixels wide at no more than 12 frames
// a second, within 4 MB, whose last frame is her finished look, held for two seconds; the same
// from the command line and from the running game.

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/demux.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/timelapse.hpp"
#include "app/window_timelapses.hpp"
#include "flow/game_state.hpp"
#include "platform/sdl/game_window.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct Decoded {
  int width = 0, height = 0;
  std::vector<int> endsMs;         // each frame's end
  std::vector<std::uint8_t> last;  // RGBA of the last frame
};

// Plays the animation through and keeps each frame's end time, counted in milliseconds from the
// start, and the pixels of the last. Bytes that cannot be decoded give zeros and empty lists,
// which the test's size and frame count checks reject.
Decoded decode(const std::string& bytes) {
  Decoded out;
  WebPAnimDecoderOptions options;
  WebPAnimDecoderOptionsInit(&options);
  options.color_mode = MODE_RGBA;
  // Points at the caller's bytes without copying them, so `bytes` must live as long as the
  // decoder.
  const WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (!decoder) return out;
  WebPAnimInfo info;
  WebPAnimDecoderGetInfo(decoder, &info);
  out.width = static_cast<int>(info.canvas_width);
  out.height = static_cast<int>(info.canvas_height);
  while (WebPAnimDecoderHasMoreFrames(decoder)) {
    std::uint8_t* frame = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(decoder, &frame, &timestamp)) break;
    out.endsMs.push_back(timestamp);
    // The decoder owns `frame` and reuses it, so the pixels are copied out before the next call.
    // Each frame overwrites the one before, which leaves the last.
    out.last.assign(frame, frame + static_cast<std::size_t>(out.width) * out.height * 4);
  }
  WebPAnimDecoderDelete(decoder);
  return out;
}

// The saved picture at the time-lapse's width: every 2 x 2 block averaged.
std::vector<std::uint8_t> halvedPicture(const fs::path& png, int& width, int& height) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // A picture 1080 wide gives 540. The last column or row of an odd size is left out.
  width = rgba->w / 2;
  height = rgba->h / 2;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
  const auto at = [&](int x, int y, int c) {
    return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + c];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < 4; ++c) {
        const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                        at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to the nearest instead of down: 10, 10, 11 and 11 sum to 42, and 44 / 4
        // is 11 where 42 / 4 would be 10.
        out[(static_cast<std::size_t>(y) * width + x) * 4 + c] =
            static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(Timelapse, IsAt12FramesASecondAtMost540WideWithin4MbAndEndsOnHerLookForTwoSeconds) {
  const testing_support::TemporaryFolder folder{"makeover-timelapse"};
  const fs::path data = folder.path() / "data";
  const fs::path log = folder.path() / "log.txt";
  // Runs the executable through the shell and returns its status, 0 for success. Messages are
  // appended, so both runs' errors stay in one log.
  const auto run = [&](const std::string& args) {
    return std::system(
        (std::string(MAKEOVER_EXECUTABLE) + " " + args + " > /dev/null 2>> " + log.string())
            .c_str());
  };
  ASSERT_EQ(run("--autoplay --model 9 --headless --data-dir " + data.string()), 0);
  fs::path picture, record;
  for (const auto& entry : fs::directory_iterator(data / "photos")) {
    (entry.path().extension() == ".png" ? picture : record) = entry.path();
  }
  const fs::path out = folder.path() / "look.webp";
  ASSERT_EQ(run("--export-timelapse " + record.string() + " " + out.string()), 0);

  std::ifstream in(out, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_LE(bytes.size(), makeover::app::Timelapse::kLargestBytes);
  const Decoded d = decode(bytes);
  EXPECT_EQ(d.width, makeover::app::Timelapse::kWidth);
  // Stops the test here if there are too few frames, which also makes the calls of `back()` below
  // valid.
  ASSERT_GE(d.endsMs.size(), 100u) << "a time-lapse, not a picture";
  int previous = 0;
  // Leaves out the last frame, which is held longer. A frame lasts from the previous end to its
  // own, and 1000 / 12 is 83 in whole numbers: 83 ms passes, 82 fails.
  for (std::size_t i = 0; i + 1 < d.endsMs.size(); ++i) {
    EXPECT_GE(d.endsMs[i] - previous, 1000 / 12) << "frame " << i;
    previous = d.endsMs[i];
  }
  // After the loop `previous` is the end of the last frame but one, so the difference is how long
  // the last one stays.
  EXPECT_EQ(d.endsMs.back() - previous, makeover::app::Timelapse::kHoldMs);
  EXPECT_LE(d.endsMs.back(),
            makeover::app::Timelapse::kLongestMs + makeover::app::Timelapse::kHoldMs);

  int w = 0, h = 0;
  const std::vector<std::uint8_t> look = halvedPicture(picture, w, h);
  ASSERT_EQ(w, d.width);
  ASSERT_EQ(h, d.height);
  double difference = 0;  // per channel
  int worst = 0;
  for (std::size_t i = 0; i < look.size(); ++i) {
    // Both lists hold width * height * 4 bytes in the same order, as the equal sizes asserted
    // above ensure, so one index serves both.
    const int diff = std::abs(static_cast<int>(look[i]) - static_cast<int>(d.last[i]));
    difference += diff;
    worst = std::max(worst, diff);
  }
  difference /= static_cast<double>(look.size());
  // Not one channel may differ, so the last frame has to be stored without loss. The average only
  // helps to read a failure.
  EXPECT_EQ(worst, 0) << "on average " << difference;

  // Made in the running game instead, a little at each of its frames, it is the same, kept
  // beside her picture, and the game's own state stays as it was.
  engine::Log quiet;
  quiet.setEcho(false);
  engine::sdl::WindowOptions options;
  options.headless = true;
  options.sound = false;
  engine::sdl::WindowError windowError;
  auto window = engine::sdl::GameWindow::open(options, quiet, windowError);
  ASSERT_TRUE(window) << windowError.message;
  const fs::path built = MAKEOVER_BUILT_CONTENT_DIR;
  makeover::app::WindowTimelapses timelapses(*window, quiet, built / "scenes", built);
  // A mark in the state the whole process shares. The record was played with --model 9, so a
  // choice that the making left behind would show in the check after each step.
  makeover::GameState::instance().chosenModel = 4;
  // Stays empty until the callback reports the end, which is what the loop below waits for.
  std::optional<engine::Timelapses::Outcome> outcome;
  timelapses.make(record, [&](const engine::Timelapses::Outcome& o) { outcome = o; });
  int frames = 0;
  // The limit turns a making that never reports into a failed assertion instead of an endless
  // loop.
  while (!outcome && frames++ < 100000) {
    // Stands in for the start of one of the game's frames; the making moves on a little with each
    // call.
    timelapses.frameStarts();
    EXPECT_EQ(makeover::GameState::instance().chosenModel, 4);
  }
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->made);
  const fs::path kept = makeover::app::WindowTimelapses::fileFor(record);
  EXPECT_EQ(kept.parent_path(), picture.parent_path());
  EXPECT_EQ(outcome->file, kept.filename().string());
  std::ifstream keptIn(kept, std::ios::binary);
  const Decoded inGame = decode(std::string{std::istreambuf_iterator<char>(keptIn), {}});
  // Sameness is judged by the end time of each frame and by the last frame's pixels.
  EXPECT_EQ(inGame.endsMs, d.endsMs);
  EXPECT_EQ(inGame.last, d.last);
}

}  // namespace
