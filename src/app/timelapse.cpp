#include "app/timelapse.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "looks/look_replay.hpp"
#include "looks/makeover_recording.hpp"
#include "platform/sdl/animated_webp.hpp"
#include "platform/sdl/sdl_file_reader.hpp"

namespace makeover::app {

namespace {

constexpr std::array<float, 4> kQualities{70, 55, 40, 25};
constexpr int kRealTimeFramesPerFrame = 5;  // 60 frames a second of play at 12 shown
constexpr int kFewestPlayFramesPerFrame = kRealTimeFramesPerFrame;

// One making of the time-lapse at a quality and a pace; nothing with the reason.
std::optional<Timelapse> makeOnce(const TimelapseSource& source, engine::Log& log, float quality,
                                  int playFramesPerFrame, std::string& error) {
  std::unique_ptr<LookReplay> look;
  std::optional<engine::sdl::Pixels> finished;
  std::string captureError;
  struct Finale final : engine::Photos {
    std::function<void()> take;
    std::filesystem::path picture;
    std::optional<std::filesystem::path> saveFrame(const std::string&, std::string&) override {
      take();
      return picture;
    }
    std::filesystem::path folder() const override { return picture.parent_path(); }
  } finale;
  finale.picture = pictureBeside(source.record);
  finale.take = [&] {
    engine::Runtime& rt = look->replay().runtime();
    if (rt.frame() == look->replay().record().endFrame)
      finished = source.capture(rt, rt.screen().width, rt.screen().height, captureError);
  };
  look = LookReplay::open(source.record,
                          {source.scenes, source.content, engine::sdl::readThroughSdl, &finale},
                          log, error);
  if (!look) return std::nullopt;
  engine::PlayReplay& replay = look->replay();
  const engine::Screen screen = replay.runtime().screen();
  Timelapse out;
  out.height =
      std::max(1, static_cast<int>(std::lround(static_cast<double>(Timelapse::kWidth) *
                                               screen.height / std::max(1, screen.width))));
  out.quality = quality;
  out.playFramesPerFrame = playFramesPerFrame;
  auto webp = engine::sdl::AnimatedWebp::start(Timelapse::kWidth, out.height, error);
  if (!webp) return std::nullopt;
  int shown = 0;
  while (!replay.finished()) {
    for (int i = 0; i < playFramesPerFrame && !replay.finished(); ++i) replay.step();
    if (replay.finished()) break;
    auto frame = source.capture(replay.runtime(), Timelapse::kWidth, out.height, error);
    if (!frame) return std::nullopt;
    if (!webp->add(*frame, shown * Timelapse::kFrameMs, quality, error)) return std::nullopt;
    ++shown;
    if (source.progress && shown % 24 == 0) source.progress(replay.progress());
  }
  if (!finished) {
    error = captureError.empty()
                ? "the makeover did not end in her picture as recorded, so it has no time-lapse"
                : captureError;
    return std::nullopt;
  }
  auto bytes = webp->finish(*finished, shown * Timelapse::kFrameMs, Timelapse::kHoldMs, error);
  ++shown;
  if (!bytes) return std::nullopt;
  out.webp = std::move(*bytes);
  out.frames = shown;
  return out;
}

}  // namespace

std::optional<Timelapse> makeTimelapse(const TimelapseSource& source, engine::Log& log,
                                       std::string& error) {
  std::string why;
  const std::optional<engine::PlayRecord> record = engine::readPlayRecord(source.record, why);
  if (!record) {
    error = "cannot make a time-lapse: " + why;
    return std::nullopt;
  }
  const std::uint64_t playFrames = record->endFrame - record->startFrame;
  const auto longest = static_cast<std::uint64_t>(Timelapse::kLongestMs / Timelapse::kFrameMs);
  int pace = std::max<int>(kFewestPlayFramesPerFrame,
                           static_cast<int>((playFrames + longest - 1) / longest));
  for (;;) {
    for (const float quality : kQualities) {
      std::optional<Timelapse> t = makeOnce(source, log, quality, pace, error);
      if (!t) return std::nullopt;
      if (t->webp.size() <= Timelapse::kLargestBytes) return t;
      log.write("time-lapse: " + std::to_string(t->webp.size()) + " bytes at quality " +
                std::to_string(static_cast<int>(quality)) + ", more than " +
                std::to_string(Timelapse::kLargestBytes) + "; made again smaller");
    }
    if (static_cast<std::uint64_t>(pace) >= playFrames) {
      error = "the time-lapse cannot be made within " + std::to_string(Timelapse::kLargestBytes) +
              " bytes";
      return std::nullopt;
    }
    pace *= 2;
  }
}

}  // namespace makeover::app
