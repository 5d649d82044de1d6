#pragma once
// The engine's heart: owns the scene's objects and runs frames on a fixed time step.
//
// Order of one frame:
//   1. service callbacks (the frame pump)
//   2. pending set-ups
//   3. pointer input (press, drag every frame while held, release, clicks)
//   4. physics bodies, particles, audio clocks
//   5. trigger contacts
//   6. behaviour updates
//   7. timed calls, then sequences
//   8. tweens, then authored tweens
//   9. deferred destroys
//  10. a requested scene load
// Drawing, where there is any, follows the frame.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio_output.hpp"
#include "platform/behaviour.hpp"
#include "platform/camera.hpp"
#include "platform/class_registry.hpp"
#include "platform/file_reader.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/pointer.hpp"
#include "platform/press_targets.hpp"
#include "platform/services/services.hpp"
#include "platform/settings.hpp"
#include "platform/tweens.hpp"

namespace engine {

class AudioSource;
class AuthoredTween;
class ContactSystem;
class ParticleEffect;
class PhysicsBody;
class PlayRecorder;

class Runtime {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  Runtime(const ClassRegistry& registry, Services services, Settings& settings, Log& log);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Where scene files are found: <directory>/<build index>.json; asset files are relative to
  // the content directory.
  void setSceneDirectory(std::filesystem::path directory);
  void setContentDirectory(std::filesystem::path directory);
  const std::filesystem::path& contentDirectory() const { return contentDirectory_; }
  // How content files are read (plain files unless the platform says otherwise).
  void setFileReader(FileReader reader) { fileReader_ = std::move(reader); }
  std::optional<std::string> readFile(const std::filesystem::path& file, std::string& error) const {
    return fileReader_(file, error);
  }
  // A scene built by code instead of a file (tests, tools).
  void registerScene(int index, std::function<void(Runtime&)> build);
  // An output that comes while sounds play (a browser opens its sound after the first frame)
  // takes up the looping ones, the music, from their start.
  void setAudioOutput(AudioOutput* output);
  void setFramePump(std::function<void()> pump) { framePump_ = std::move(pump); }
  // The recorder of the play (PlayRecorder attaches itself), or none.
  void setRecorder(PlayRecorder* recorder) { recorder_ = recorder; }
  PlayRecorder* recorder() const { return recorder_; }
  // Presses on `root` or under it are left out of the record: what it shows is no part of the
  // play (adverts), and a play given again goes on without them.
  void keepOutOfRecord(GameObject& root);

  // Frames.
  void step();
  void advanceFrames(int frames);
  void advanceSeconds(double seconds);  // whole frames, rounded to the nearest
  double time() const { return time_; }
  std::uint64_t frame() const { return frame_; }
  // Between frames: the counts of frames and objects go on from these, so that a play given
  // again runs on the same frames and objects as the one recorded. Neither goes back.
  void continueFrom(std::uint64_t frame, std::uint64_t nextObjectId);
  std::uint64_t nextObjectId() const { return nextId_; }

  // Scenes. A load requested during a frame happens at its end; outside a frame, at the end
  // of the next one. A refused scene leaves the current one as it is.
  void loadScene(int index);
  // Whether a scene's files are all there yet (a browser streams the content in while the
  // game plays). A requested load of a scene not there waits, frame after frame, the current
  // scene going on, until it is; without a test every scene is there.
  void setSceneArrival(std::function<bool(int index)> arrived) {
    sceneArrived_ = std::move(arrived);
  }
  // The scene whose load waits for its files, if one does.
  std::optional<int> sceneAwaited() const { return awaited_; }
  // Between frames: the waiting load, at once, if its scene has arrived since (a player that
  // holds the frames while a scene arrives plays on from the same frame).
  void retryAwaitedLoad();
  // Loads at once (outside a frame); false with the reason when the scene is refused.
  bool loadSceneNow(int index, std::string* error = nullptr);
  int sceneIndex() const { return sceneIndex_; }

  // Objects.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // A copy of `original` and its children at a world position, unrotated, at the top level.
  GameObject& instantiate(const GameObject& original, Vec3 worldPosition);
  void destroy(GameObject& object);  // at the end of the frame
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void keepAcrossLoads(GameObject& object);

  // Look-ups. All but objectById and the `includeInactive` walk find only objects active in
  // the hierarchy; names and tags compare exactly.
  std::vector<GameObject*> roots() const;
  std::vector<GameObject*> objects(bool includeInactive = false) const;  // scene order
  GameObject* findObject(std::string_view name) const;
  std::vector<GameObject*> findTagged(std::string_view tag) const;
  Behaviour* findBehaviour(std::string_view className) const;
  template <class T>
  T* findBehaviour() const {
    for (GameObject* o : objects()) {
      if (T* t = o->get<T>()) return t;
    }
    return nullptr;
  }
  GameObject* objectById(std::uint64_t id) const;
  // Counts the changes to which objects and components there are and how they are switched:
  // objects made, destroyed, moved to another parent, shown or hidden; components attached,
  // removed, enabled or disabled; scene loads. While it stays the same, so do the look-ups'
  // results (places and fields aside), so a watcher can keep what it gathered. No two runtimes
  // of the process ever have the same version, so what was gathered from one runtime is never
  // taken for another's.
  std::uint64_t layoutVersion() const { return layoutVersion_; }
  // Counts the changes to objects' own transforms and parents (see GameObject::movedAt).
  std::uint64_t moveCount() const { return moves_; }
  // Counts behaviours of a class on every object, active or not.
  std::size_t countBehaviours(std::string_view className) const;

  // Systems.
  Tweens& tweens() { return tweens_; }
  const ClassRegistry& registry() const { return registry_; }
  Services& services() { return services_; }
  Settings& settings() { return settings_; }
  Log& log() { return log_; }
  const Screen& screen() const { return screen_; }
  // The window's drawable size. Interface objects anchored to an edge follow it at once.
  void setScreen(Screen screen);
  // Half of what the screen shows of the canvas beyond the 1080 x 1920 reference, per axis.
  Vec2 canvasSlack() const { return canvasSlack_; }
  Camera& camera() { return camera_; }

  // The most this scene ever magnifies an object and what lies under it, beyond the scale it
  // has now (a zoom onto part of it), so that the window keeps its pictures sharp that far.
  // Every scene starts with none; stating it again for the same object replaces it.
  void setGreatestZoom(const GameObject& object, float zoom);
  // The zooms stated for the object and its parents, multiplied; 1 when none was.
  float greatestZoom(const GameObject& object) const;
  // The largest greatestZoom of any object.
  float greatestZoom() const;
  // Counts the changes to the stated zooms, so that whatever depends on them can tell.
  std::uint64_t zoomChanges() const { return zoomChanges_; }

  // The global audio pause: freezes every source of every scene; survives scene loads.
  bool audioPaused() const { return audioPaused_; }
  void setAudioPaused(bool paused);
  AudioOutput& audioOutput() { return *audioOutput_; }
  // Each group's volume, 0..1 (1 at the start), times its sources' own; survives scene loads.
  void setGroupVolume(AudioGroup group, float volume);
  float groupVolume(AudioGroup group) const { return groupVolumes_[static_cast<int>(group)]; }
  // Whether a source of the group plays and the global pause lets it be heard.
  bool groupHeard(AudioGroup group) const;

  // Pointer input, handled in the next frame.
  void pushPointer(PointerEvent event) { pointerQueue_.push_back(event); }
  GameObject* pressedObject() const { return pressed_.get(); }
  Vec2 pointerScreen() const { return pointerScreen_; }
  bool pointerHeld() const { return pointerHeld_; }
  // The object that a press at this screen point would go to.
  GameObject* hitTest(Vec2 screen) const;
  // The same for many points at this moment.
  PressTargets pressTargets() const;

  // Calls into behaviours by name (listeners, authored-tween events, timed calls).
  bool callMethod(GameObject& target, std::string_view className, std::string_view method,
                  const FieldValue& argument);
  void invoke(Behaviour& behaviour, std::string_view method, double delaySeconds);
  void startSequence(Behaviour& behaviour, Sequence sequence);
  void stopSequences(const Behaviour& behaviour);

  // Runs behaviour code, logging what it throws instead of ending the frame.
  template <class F>
  void guarded(const Behaviour& behaviour, std::string_view hook, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      reportError(behaviour, hook, e.what());
    }
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class Collider;
  friend class SceneLoader;
  friend class detail::SceneBuilder;

  struct TimedCall {
    Ref<Component> behaviour;
    std::string method;
    double at;
  };
  struct RunningSequence {
    Sequence::Handle handle;
    Ref<Component> owner;
    double wakeAt;
  };

  // Versions are drawn from one count for the whole process.
  static std::uint64_t nextLayoutVersion();
  void layoutChanged();
  GameObject& makeObject(std::string name);
  void componentAttached(Component& c);
  void componentDetached(Component& c);
  void behaviourCreated(Behaviour& b);
  void reportError(const Behaviour& b, std::string_view hook, std::string_view what);
  void resumeSequence(RunningSequence& s);
  void addRoot(GameObject& o);
  void removeRoot(GameObject& o);
  void collect(GameObject& o, std::vector<GameObject*>& out, bool includeInactive) const;
  void destroyNow(GameObject& o);
  void tearDown(GameObject& o);
  void destroyComponentNow(Component& c);
  void flushDestroys();
  bool performLoad(int index, std::string* error);
  void activateTree(GameObject& o);

  void runSetups();
  void runPointer();
  void pointerDown(const PointerEvent& e);
  void pointerUp(const PointerEvent& e);
  void runSimulation();
  void runContacts();
  void runUpdates();
  void runTimers();
  void runTweens();

  const ClassRegistry& registry_;
  Services services_;
  Settings& settings_;
  Log& log_;
  Screen screen_;
  Vec2 canvasSlack_{};
  Camera camera_{screen_};
  Tweens tweens_{time_};
  std::unique_ptr<ContactSystem> contacts_;  // an engine internal, kept out of this header
  SilentAudioOutput silentAudio_;
  AudioOutput* audioOutput_ = &silentAudio_;
  std::function<void()> framePump_;
  PlayRecorder* recorder_ = nullptr;
  std::vector<ObjectRef> keptOutOfRecord_;
  bool pressKeptOut_ = false;  // the press held is on what is kept out of the record
  std::string stagedDigest_;   // of the scene file read last

  FileReader fileReader_ = readPlainFile;
  std::filesystem::path sceneDirectory_;
  std::filesystem::path contentDirectory_;
  std::map<int, std::function<void(Runtime&)>> sceneBuilders_;

  double time_ = 0;
  std::uint64_t frame_ = 0;
  bool inFrame_ = false;
  int sceneIndex_ = -1;
  std::optional<int> pendingLoad_;
  void loadPending();  // the requested load, unless its scene has not arrived
  std::function<bool(int)> sceneArrived_;
  std::optional<int> awaited_;  // the pending load, held until its scene has arrived
  bool audioPaused_ = false;
  std::array<float, 3> groupVolumes_{1, 1, 1};                  // by AudioGroup
  std::vector<std::pair<Ref<const GameObject>, float>> zooms_;  // of this scene
  std::uint64_t zoomChanges_ = 0;
  int building_ = 0;  // > 0 while a scene or copy is assembled: no hooks run

  std::uint64_t nextId_ = 1;
  std::uint64_t layoutVersion_ = nextLayoutVersion();
  std::uint64_t moves_ = 0;
  std::unordered_map<std::uint64_t, std::unique_ptr<GameObject>> storage_;
  std::vector<GameObject*> roots_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;

  std::vector<Behaviour*> behaviours_;  // attach order
  std::vector<Ref<Component>> pendingSetup_;
  std::vector<AudioSource*> audioSources_;
  std::vector<ParticleEffect*> particles_;
  std::vector<PhysicsBody*> bodies_;
  std::vector<AuthoredTween*> authoredTweens_;

  std::vector<TimedCall> timedCalls_;
  std::vector<RunningSequence> sequences_;

  std::vector<PointerEvent> pointerQueue_;
  Vec2 pointerScreen_;
  bool pointerHeld_ = false;
  ObjectRef pressed_;
};

}  // namespace engine
