/*
 * Plays a record again from its start and encodes a picture of every few play frames, closing with
 * the frame her picture was taken in. Each advance() opens an attempt if there is none, steps the
 * replay by the pace, then captures one frame or, at the replay's end, closes the attempt. A file
 * that comes out too large is dropped and the whole replay is run again at a lower quality or a
 * longer pace. The result, the error and the done flag stay in the maker between calls.
 */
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
// Tried from left to right at one pace; after the last, the pace doubles and they start again from
// the first.
constexpr std::array<float, 4> kQualities{70, 55, 40, 25};
constexpr int kRealTimeFramesPerFrame = 5;  // 60 frames a second of play at 12 shown
}  // namespace

// One making of the time-lapse at a quality and a pace: the replay, and the frames so far.
struct TimelapseMaker::Attempt {
  // Her picture's frame, drawn at the record's size when the replay asks for her picture.
  struct Finale final : engine::Photos {
    std::function<void()> take;
    std::filesystem::path picture;
    std::optional<std::filesystem::path> saveFrame(const std::string&, std::string&) override {
      take();
      return picture;
    }
    std::filesystem::path folder() const override { return picture.parent_path(); }
  };

  // The replay is given a pointer to this, so it stands before look: members are destroyed in
  // reverse order, and the replay goes first.
  Finale finale;
  std::unique_ptr<LookReplay> look;
  std::unique_ptr<engine::sdl::AnimatedWebp> webp;
  // Stays empty unless her picture is asked for in the record's last frame, which is how end()
  // knows that the replay kept to the record.
  std::optional<engine::sdl::Pixels> finished;
  std::string captureError;
  Timelapse made;
  int shown = 0;
};

TimelapseMaker::TimelapseMaker(TimelapseSource source, engine::Log& log, std::uint64_t playFrames)
    : source_(std::move(source)), log_(log), playFrames_(playFrames) {
  // The division is rounded up to keep within the longest duration. That allows 30000 / 84 = 357
  // frames, so 3600 play frames need a pace of 11, while 1200 would need 4 and get the real-time
  // pace of 5.
  const auto longest = static_cast<std::uint64_t>(Timelapse::kLongestMs / Timelapse::kFrameMs);
  pace_ = std::max<int>(kRealTimeFramesPerFrame,
                        static_cast<int>((playFrames + longest - 1) / longest));
}

// Defined here because deleting an Attempt needs its full definition, which the header does not
// have.
TimelapseMaker::~TimelapseMaker() = default;

std::unique_ptr<TimelapseMaker> TimelapseMaker::start(TimelapseSource source, engine::Log& log,
                                                      std::string& error) {
  std::string why;
  const std::optional<engine::PlayRecord> record = engine::readPlayRecord(source.record, why);
  if (!record) {
    error = "cannot make a time-lapse: " + why;
    return nullptr;
  }
  return std::unique_ptr<TimelapseMaker>(
      new TimelapseMaker(std::move(source), log, record->endFrame - record->startFrame));
}

bool TimelapseMaker::begin() {
  attempt_ = std::make_unique<Attempt>();
  Attempt& a = *attempt_;
  a.finale.picture = pictureBeside(source_.record);
  a.finale.take = [this] {
    Attempt& now = *attempt_;
    engine::Runtime& rt = now.look->replay().runtime();
    if (rt.frame() == now.look->replay().record().endFrame)
      now.finished = source_.capture(rt, rt.screen().width, rt.screen().height, now.captureError);
  };
  a.look = LookReplay::open(
      source_.record, {source_.scenes, source_.content, engine::sdl::readThroughSdl, &a.finale},
      log_, error_);
  if (!a.look) return false;
  const engine::Screen screen = a.look->replay().runtime().screen();
  // The height keeps the screen's shape: 1080 x 1920 becomes 540 x 960. The two limits of 1
  // prevent a division by zero and an empty picture.
  a.made.height =
      std::max(1, static_cast<int>(std::lround(static_cast<double>(Timelapse::kWidth) *
                                               screen.height / std::max(1, screen.width))));
  a.made.quality = kQualities[quality_];
  a.made.playFramesPerFrame = pace_;
  a.webp = engine::sdl::AnimatedWebp::start(Timelapse::kWidth, a.made.height, error_);
  return a.webp != nullptr;
}

// The attempt's last frame and file; false when it failed or is too large to keep (then the
// next attempt is ready to begin, if any is left).
bool TimelapseMaker::end() {
  Attempt& a = *attempt_;
  if (!a.finished) {
    error_ = a.captureError.empty()
                 ? "the makeover did not end in her picture as recorded, so it has no time-lapse"
                 : a.captureError;
    done_ = true;
    return false;
  }
  // The finished look follows the frames already added: after 100 of them it starts at 8400 ms and
  // is held for 2000 ms.
  auto bytes =
      a.webp->finish(*a.finished, a.shown * Timelapse::kFrameMs, Timelapse::kHoldMs, error_);
  if (!bytes) {
    done_ = true;
    return false;
  }
  a.made.webp = std::move(*bytes);
  a.made.frames = a.shown + 1;
  if (a.made.webp.size() <= Timelapse::kLargestBytes) {
    result_ = std::move(a.made);
    done_ = true;
    return true;
  }
  log_.write("time-lapse: " + std::to_string(a.made.webp.size()) + " bytes at quality " +
             std::to_string(static_cast<int>(a.made.quality)) + ", more than " +
             std::to_string(Timelapse::kLargestBytes) + "; made again smaller");
  attempt_.reset();
  if (++quality_ == kQualities.size()) {
    quality_ = 0;
    // At such a pace one stretch of steps covers the whole play and just the finished look is
    // left, so dropping more frames cannot make the file smaller.
    if (static_cast<std::uint64_t>(pace_) >= playFrames_) {
      error_ = "the time-lapse cannot be made within " + std::to_string(Timelapse::kLargestBytes) +
               " bytes";
      done_ = true;
      return false;
    }
    pace_ *= 2;
  }
  return false;
}

bool TimelapseMaker::advance() {
  if (done_) return false;
  if (!attempt_ && !begin()) {
    done_ = true;
    return false;
  }
  Attempt& a = *attempt_;
  engine::PlayReplay& replay = a.look->replay();
  for (int i = 0; i < pace_ && !replay.finished(); ++i) replay.step();
  if (replay.finished()) {
    // When the file was too large, end() has deleted the attempt, so a and replay must not be used
    // after this call. The return value is then true, and the next advance() begins a new attempt.
    end();
    return !done_;
  }
  auto frame = source_.capture(replay.runtime(), Timelapse::kWidth, a.made.height, error_);
  if (!frame || !a.webp->add(*frame, a.shown * Timelapse::kFrameMs, a.made.quality, error_)) {
    done_ = true;
    return false;
  }
  ++a.shown;
  // 24 frames are about two seconds of the time-lapse.
  if (source_.progress && a.shown % 24 == 0) source_.progress(progress());
  return true;
}

double TimelapseMaker::progress() const {
  if (done_) return 1;
  return attempt_ && attempt_->look ? attempt_->look->replay().progress() : 0;
}

std::optional<Timelapse> makeTimelapse(const TimelapseSource& source, engine::Log& log,
                                       std::string& error) {
  auto maker = TimelapseMaker::start(source, log, error);
  if (!maker) return std::nullopt;
  while (maker->advance()) {
  }
  if (!maker->result()) error = maker->error();
  return std::move(maker->result());
}

}  // namespace makeover::app
