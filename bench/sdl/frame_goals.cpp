// The frame goals, measured in one run on the headless GPU renderer at 1080 x 1920, each next
// to its floor: a plain SDL draw of the same pictures.
//
// - Scene change: for every built scene, the time from asking for it (from the scene before
//   it) to its first frame drawn. The goal is 100 ms, so it has no floor.
// - Busiest frame: every model scene is played by the autoplay; the frame with the most live
//   mask stamps is its busiest. Play is deterministic, so a second play draws the frames up to
//   that one through the frame renderer, and the same visible pictures once more as plain
//   textured quads without masks.
// - Stamps: a synthetic frame of ten full-screen pictures and one Inside layer under 0 to 200
//   live stamps, each drawn in turn with the same frame under no stamps, its floor: the stamps
//   still, and with one more each frame (a stroke), where the floor is the same stroke begun on
//   no stamps.
//
// Prints one tab-separated line per figure: goal, subject, figure, floor, unit, and for the
// stamps the ratio of figure to floor (see stamps()). Each time is the median of several draws,
// each waited for by reading one pixel back.
//
//   makeover_frame_goals [--stamps-only]

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/autoplayer.hpp"
#include "driver/headless_game.hpp"
#include "flow/game_state.hpp"
#include "flow/scene_plan.hpp"
#include "game_classes.hpp"
#include "platform/camera.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/frame_contents.hpp"
#include "platform/sdl/frame_renderer.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/sdl_library.hpp"
#include "platform/sdl/shared_heap.hpp"
#include "platform/sdl/surface_rows.hpp"
#include "platform/sdl/textured_quad.hpp"
#include "platform/sdl/window.hpp"
#include "platform/services/scripted_services.hpp"
#include "platform/settings.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using Clock = std::chrono::steady_clock;

// A new folder of this run's own in the temporary folder, removed with what it holds.
struct OwnFolder {
  fs::path path;
  OwnFolder() {
    std::string name = (fs::temp_directory_path() / "makeover-frame-goals-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a folder in " + name);
    path = name;
  }
  ~OwnFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
};

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void report(const char* goal, const std::string& subject, double figure, double floor,
            const char* unit, double ratio = 0) {
  std::printf("%s\t%s\t%.2f\t%.2f\t%s", goal, subject.c_str(), figure, floor, unit);
  if (ratio > 0) std::printf("\t%.3f", ratio);
  std::printf("\n");
  std::fflush(stdout);
}

// The renderer the frames are drawn with, and a target of the frame's size.
class Gpu {
 public:
  bool open(std::string& error) {
    // The heap as the game's window keeps it.
    sdl::shareOneHeap();
    sdl::StartError startError;
    library_ = sdl::SdlLibrary::start(sdl::VideoMode::Headless, startError);
    if (!library_) {
      error = startError.message;
      return false;
    }
    sdl::WindowSpec spec;
    spec.width = spec.height = 16;
    spec.shown = spec.resizable = spec.vsync = false;
    window_ = sdl::Window::open(spec, error);
    if (!window_) return false;
    target_ = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                kWidth, kHeight);
    return target_ != nullptr;
  }
  ~Gpu() {
    if (target_) SDL_DestroyTexture(target_);
  }
  SDL_Renderer* renderer() const { return window_->renderer(); }
  SDL_Texture* target() const { return target_; }
  // Waits until the GPU has drawn everything asked of it.
  void finish() const {
    const SDL_Rect one{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }

 private:
  std::unique_ptr<sdl::SdlLibrary> library_;
  std::unique_ptr<sdl::Window> window_;
  SDL_Texture* target_ = nullptr;
};

template <class F>
double millisecondsOf(const Gpu& gpu, F&& draw) {
  const auto start = Clock::now();
  draw();
  gpu.finish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The floor: the frame's visible pictures as plain textured quads, in drawing order, with no
// mask, layer or text.
class PlainDraw {
 public:
  PlainDraw(SDL_Renderer* renderer, Log& log, const fs::path& content)
      : renderer_(renderer), images_(renderer, log) {
    images_.setContentDirectory(content);
  }
  void draw(Runtime& rt, SDL_Texture* target) {
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Screen screen{kWidth, kHeight};  // the camera keeps a reference to it
    Camera camera(screen);
    camera.position = rt.camera().position;
    const sdl::FrameContents contents = sdl::frameContents(rt);
    for (const SpriteRenderer* s : contents.sprites) {
      place(s->gameObject(), {s->image->worldWidth() / 2, s->image->worldHeight() / 2}, *s->image,
            s->color, [&](Vec3 p) { return camera.worldToScreen(p); });
    }
    for (const sdl::InterfaceItem& item : contents.interface) {
      if (const auto* image = std::get_if<const UiImage*>(&item); image && (*image)->picture) {
        const UiImage& ui = **image;
        place(ui.gameObject(), ui.size * 0.5f, *ui.picture, ui.color,
              [&](Vec3 p) { return camera.canvasToScreen(p.xy()); });
      }
    }
  }

 private:
  template <class ToTarget>
  void place(const GameObject& o, Vec2 half, const Image& image, Color color, ToTarget toTarget) {
    SDL_Texture* texture = images_.texture(image);
    if (!texture) return;
    const Affine t = o.localToWorld();
    const Vec2 lowLeft = toTarget(t.apply({-half.x, -half.y, 0}));
    const Vec2 lowRight = toTarget(t.apply({half.x, -half.y, 0}));
    const Vec2 highLeft = toTarget(t.apply({-half.x, half.y, 0}));
    // The texture holds the part of the picture that shows anything, as the game draws it.
    const sdl::Quad quad{lowLeft, lowRight - lowLeft, highLeft - lowLeft};
    sdl::drawPolygon(renderer_, texture, sdl::partOf(quad, images_.shownPart(image)),
                     sdl::kUnitSquare, color);
  }

  SDL_Renderer* renderer_;
  sdl::ImageCache images_;
};

std::vector<int> builtScenes(const fs::path& scenes) {
  std::vector<int> out;
  for (const auto& entry : fs::directory_iterator(scenes)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".json" && !stem.empty() &&
        stem.find_first_not_of("0123456789") == std::string::npos) {
      out.push_back(std::stoi(stem));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::size_t liveStamps(Runtime& rt) {
  std::size_t n = 0;
  for (const GameObject* o : rt.objects()) {
    const auto* mask = o->get<SpriteMask>();
    if (mask && mask->enabled() && mask->image) ++n;
  }
  return n;
}

struct Bench {
  Gpu gpu;
  ClassRegistry registry;
  fs::path content{MAKEOVER_BUILT_CONTENT_DIR};
  Log quiet;

  makeover::driver::GameSetup setup() const {
    makeover::driver::GameSetup s;
    s.sceneDirectory = content / "scenes";
    s.contentDirectory = content;
    s.echoLog = false;
    return s;
  }

  void sceneChanges(const std::vector<int>& scenes) {
    makeover::driver::HeadlessGame game(registry, setup());
    Runtime& rt = game.runtime();
    rt.setScreen({kWidth, kHeight});
    sdl::FrameRenderer frames(gpu.renderer(), quiet);
    frames.setContentDirectory(content);
    std::string error;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
      const int from = scenes[i == 0 ? scenes.size() - 1 : i - 1];
      std::vector<double> times;
      for (int repeat = 0; repeat < 3; ++repeat) {
        if (!rt.loadSceneNow(from, &error)) {
          std::fprintf(stderr, "%s\n", error.c_str());
          return;
        }
        rt.step();
        frames.draw(rt, gpu.target(), kWidth, kHeight, error);
        gpu.finish();
        times.push_back(millisecondsOf(gpu, [&] {
          rt.loadScene(scenes[i]);
          rt.step();  // the load happens at the end of the frame
          rt.step();  // the new scene's first frame
          frames.draw(rt, gpu.target(), kWidth, kHeight, error);
        }));
      }
      report("scene change", std::to_string(from) + " to " + std::to_string(scenes[i]),
             median(times), 0, "ms");
    }
  }

  // Plays model `model` (0 to 9) with the autoplay; `watch` sees every frame.
  bool play(int model, const std::function<void(Runtime&)>& watch) {
    makeover::driver::HeadlessGame game(registry, setup());
    game.runtime().setScreen({kWidth, kHeight});
    makeover::GameState::instance().chosenModel = model;
    std::string error;
    if (!game.runtime().loadSceneNow(makeover::scenes::modelScene(model), &error)) return false;
    makeover::driver::AutoplayConfig config;
    config.afterFrame = watch;
    config.maxSeconds = 600;
    std::ostringstream ignored;
    return makeover::driver::Autoplayer(game, {}, config, ignored).play().done;
  }

  void busiestFrames(const std::vector<int>& scenes) {
    for (int scene : scenes) {
      const int model = scene - makeover::scenes::modelScene(0);
      if (model < 0) continue;
      std::uint64_t busiest = 0;
      std::size_t most = 0;
      const bool done = play(model, [&](Runtime& rt) {
        const std::size_t n = liveStamps(rt);
        if (n > most) {
          most = n;
          busiest = rt.frame();
        }
      });
      if (!done) {
        std::fprintf(stderr, "model %d: the autoplay did not finish\n", model + 1);
        continue;
      }
      sdl::FrameRenderer frames(gpu.renderer(), quiet);
      frames.setContentDirectory(content);
      PlainDraw plain(gpu.renderer(), quiet, content);
      std::vector<double> game, floor;
      std::string error;
      play(model, [&](Runtime& rt) {
        // Drawing starts a third of a second before, so that the pictures these frames show are
        // in and the masks' coverage is made by the last six frames, which count.
        if (rt.frame() + 20 < busiest || rt.frame() > busiest) return;
        const double g =
            millisecondsOf(gpu, [&] { frames.draw(rt, gpu.target(), kWidth, kHeight, error); });
        if (rt.frame() + 6 < busiest) return;
        if (floor.empty()) plain.draw(rt, gpu.target());  // loads the floor's pictures
        const double f = millisecondsOf(gpu, [&] { plain.draw(rt, gpu.target()); });
        game.push_back(g);
        floor.push_back(f);
      });
      report("busiest frame",
             "scene " + std::to_string(scene) + " (" + std::to_string(most) + " stamps)",
             median(game), median(floor), "ms");
    }
  }

  // The synthetic frame: ten full-screen pictures and one Inside layer over `count` stamps.
  class StampFrame {
   public:
    StampFrame(Bench& bench, const fs::path& pictures, int count)
        : settings_(bench.quiet),
          rt_(classes_, services_.view(), settings_, bench.quiet),
          frames_(bench.gpu.renderer(), bench.quiet) {
      rt_.setContentDirectory(pictures);
      rt_.setScreen({kWidth, kHeight});
      rt_.registerScene(0, [this, count](Runtime& r) {
        for (int i = 0; i < 10; ++i) {
          auto& s = r.createObject("sprite").add<SpriteRenderer>();
          s.image = full_;
          s.sortingOrder = i;
        }
        auto& layer = r.createObject("layer").add<SpriteRenderer>();
        layer.image = full_;
        layer.sortingOrder = 10;
        layer.maskMode = MaskMode::Inside;
        for (int i = 0; i < count; ++i) addStamp();
      });
      std::string error;
      rt_.loadSceneNow(0, &error);
      frames_.setContentDirectory(pictures);
    }

    void addStamp() {
      GameObject& o = rt_.createObject("stamp");
      o.setLocalPosition({static_cast<float>(random_.range(-270, 270)) / 100.0f,
                          static_cast<float>(random_.range(-480, 480)) / 100.0f, 0});
      o.add<SpriteMask>().image = stamp_;
    }

    double draw(const Gpu& gpu) {
      std::string error;
      return millisecondsOf(gpu, [&] { frames_.draw(rt_, gpu.target(), kWidth, kHeight, error); });
    }

   private:
    ScriptedServices services_;
    Settings settings_;
    ClassRegistry classes_;
    Runtime rt_;
    sdl::FrameRenderer frames_;
    ImageRef full_ =
        std::make_shared<Image>(Image{"full", "full.png", kWidth, kHeight, kHeight / 10.0f});
    ImageRef stamp_ = std::make_shared<Image>(Image{"stamp", "stamp.png", 64, 64, 128});
    Random random_{7};
  };

  // Each count's frames are drawn in turn with the same frame under no stamps, its floor, first
  // one and then the other, so that the machine's load weighs on both alike. While stroking,
  // both frames gain a stamp each frame: what differs is only the stamps laid before. Two frames
  // that draw the same differ by a few percent from where their textures happen to lie, so each
  // count is measured on several pairs made afresh, made in turns of order, and its ratio is the
  // median of the pairs' ratios.
  // One pair's frames: the floor's and the counted frame's times, the first frame (which loads
  // the pictures) left out.
  struct PairTimes {
    std::vector<double> floor, times;
  };
  PairTimes stampPair(const fs::path& dir, int pair, int count, bool stroke) {
    constexpr int kFrames = 32;
    std::unique_ptr<StampFrame> none, some;
    if (pair % 2 == 0) none = std::make_unique<StampFrame>(*this, dir, 0);
    some = std::make_unique<StampFrame>(*this, dir, count);
    if (!none) none = std::make_unique<StampFrame>(*this, dir, 0);
    PairTimes out;
    for (int i = 0; i <= kFrames; ++i) {
      if (stroke) {
        some->addStamp();
        none->addStamp();
      }
      const bool floorFirst = i % 2 == 0;
      const double f0 = floorFirst ? none->draw(gpu) : 0;
      const double t = some->draw(gpu);
      const double f = floorFirst ? f0 : none->draw(gpu);
      if (i == 0) continue;
      out.floor.push_back(f);
      out.times.push_back(t);
    }
    return out;
  }

  void stamps() {
    const OwnFolder folder;
    const fs::path& dir = folder.path;
    writePictures(dir);
    constexpr int kPairs = 7;
    for (int count : {0, 25, 50, 100, 150, 200}) {
      for (bool stroke : {false, true}) {
        if (stroke && count == 0) continue;
        std::vector<double> floor, times, ratios;
        for (int pair = 0; pair < kPairs; ++pair) {
          const PairTimes measured = stampPair(dir, pair, count, stroke);
          ratios.push_back(median(measured.times) / median(measured.floor));
          floor.insert(floor.end(), measured.floor.begin(), measured.floor.end());
          times.insert(times.end(), measured.times.begin(), measured.times.end());
        }
        report(stroke ? "stamps, one more each frame" : "stamps, still",
               std::to_string(count) + " stamps", median(times), median(floor), "ms",
               median(ratios));
      }
    }
  }

  static void writePictures(const fs::path& dir) {
    auto write = [](const fs::path& file, int w, int h, auto colour) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(engine::sdl::rowOf(*s, y));
        for (int x = 0; x < w; ++x) row[x] = colour(s->format, x, y);
      }
      IMG_SavePNG(s, file.string().c_str());
      SDL_FreeSurface(s);
    };
    write(dir / "full.png", kWidth, kHeight, [](SDL_PixelFormat* f, int x, int y) {
      return SDL_MapRGBA(f, static_cast<Uint8>(x * 255 / kWidth),
                         static_cast<Uint8>(y * 255 / kHeight), 128, 200);
    });
    write(dir / "stamp.png", 64, 64, [](SDL_PixelFormat* f, int x, int y) {
      const float d = std::hypot(static_cast<float>(x) - 31.5f, static_cast<float>(y) - 31.5f) / 32;
      const float a = d < 0.5f ? 1 : std::max(0.0f, 2 * (1 - d));
      return SDL_MapRGBA(f, 255, 255, 255, static_cast<Uint8>(a * 255));
    });
  }
};

}  // namespace

int run(int argc, char** argv) {
  const bool stampsOnly = argc > 1 && std::strcmp(argv[1], "--stamps-only") == 0;
  Bench bench;
  bench.quiet.setEcho(false);
  std::string error;
  if (!bench.gpu.open(error)) {
    std::fprintf(stderr, "makeover_frame_goals: %s\n", error.c_str());
    return 1;
  }
  makeover::registerGameClasses(bench.registry);
  bench.stamps();
  if (stampsOnly) return 0;
  const std::vector<int> scenes = builtScenes(bench.content / "scenes");
  bench.sceneChanges(scenes);
  bench.busiestFrames(scenes);
  return 0;
}

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "makeover_frame_goals: %s\n", e.what());
    return 1;
  }
}
