#pragma once
// The bounds on what the engine accepts from outside the program (scene files, stored files,
// driver requests) and on what one frame may be asked to do. Input beyond them is refused
// with a message; none of it is cut short silently. docs/ARCHITECTURE.md states them too.

#include <cstddef>
#include <cstdint>

namespace engine::limits {

// Levels of nesting of objects and lists in any JSON text read (a scene object with children
// takes two: the object and its list of children).
inline constexpr int kMaxJsonDepth = 64;

// Largest content file (a scene, a catalogue, a picture, a sound, the font), and largest stored
// file (settings, reminders). A file is refused by its size before any of it is read.
inline constexpr std::size_t kMaxContentFileBytes = 16u << 20;
inline constexpr std::size_t kMaxStoredFileBytes = 1u << 20;
// A play record as stored (compressed where the build can), its text once inflated, and the
// inputs it may hold (a finger dragged for over an hour).
inline constexpr std::size_t kMaxPlayRecordFileBytes = 4u << 20;
inline constexpr std::size_t kMaxPlayRecordBytes = 16u << 20;
inline constexpr std::size_t kMaxPlayRecordInputs = 250000;
// Longest driver request line.
inline constexpr std::size_t kMaxRequestBytes = 1u << 20;

// Longest text in a scene file or the adverts' catalogue, in bytes (UTF-8): a text is laid out
// and drawn whole. The shipped texts are all far shorter.
inline constexpr std::size_t kMaxTextBytes = 4096;

// Objects in one scene file, and trigger areas (circles and boxes) among them. A model's
// scene holds about 650 objects with 512 areas.
inline constexpr std::size_t kMaxSceneObjects = 10000;
inline constexpr std::size_t kMaxSceneTriggerAreas = 4096;

// Largest side of an image, in pixels, and most pixels of one picture (about 96 MB decoded; a
// model's largest picture has 4.5 million). A picture file is read only once its first
// bytes have said it keeps within both.
inline constexpr std::int64_t kMaxImageSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 24000000;
// Object ids run from 0 to this (the largest integer a double holds exactly).
inline constexpr std::int64_t kMaxObjectId = (std::int64_t{1} << 53);

// An authored tween's step lasts 0 s (it jumps) or at least this long, and a looping tween
// plays at most this many cycles (or forever).
inline constexpr double kMinTweenStepSeconds = 0.001;
inline constexpr std::int64_t kMaxTweenCycles = 1000000;

// A particle effect emits at most this many particles a second and keeps at most this many
// alive; emission waits while the effect is full.
inline constexpr double kMaxParticleRate = 1000;
inline constexpr std::size_t kMaxLiveParticles = 2000;

}  // namespace engine::limits
