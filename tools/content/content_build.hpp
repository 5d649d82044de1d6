#pragma once
// The content pipeline's passes. Build: every scene description under <content>/scenes is
// built in memory, its pictures drawn into the work folder as <work>/art/<name>.svg; the sounds
// the scenes name are copied into <shipped>. Check: once the pictures are rasterised to PNG,
// every makeup layer's stamps must cover enough of what it shows. Ship: the scene files go to
// <shipped>/scenes/<build index>.json, each picture named after its PNG's contents, and
// <work>/pictures.txt lists every distinct picture once for the packing step, which encodes
// them into <shipped>/pictures/.

#include <filesystem>
#include <string>
#include <vector>

#include "built_scene.hpp"
#include "description.hpp"
#include "score.hpp"

namespace makeover::content {

struct BuiltContent {
  std::vector<BuiltScene> scenes;
  // The browser page's icons and its "turn the phone" picture (art/page-*.png in the work
  // folder), which no scene shows.
  std::vector<Picture> pagePictures;
};

// Reads <content>/sounds/sounds.json: { NAME: { "file", "length", "group" (optional) } }, and
// adds the loop of each score under <content>/music.
SoundBank readSoundBank(const std::filesystem::path& contentFolder);
// A score's loop as the scenes name it ("music-<name>") and the file the build renders.
std::string musicName(const Score& score);
SoundFile musicFile(const Score& score);
// The renderer's input: <work>/music/<name>.mid (the score twice over, with a tail) and
// <name>.loop (the loop's length in samples at kMusicSampleRate).
void writeMusicWork(const Score& score, const std::filesystem::path& workFolder);
// Every style the ten models name is one the builder draws, also for models that no scene
// shows yet; throws ContentError naming the model and the look.
void checkModelLooks(const std::vector<Model>& models);
// Builds every scene in memory; throws ContentError on the first fault.
BuiltContent buildContent(const std::filesystem::path& contentFolder);

// Writes the pictures that changed (files with the same bytes are left as they are, so they
// are not rasterised again), removes those no description makes now, and copies the sounds.
void writeContent(const BuiltContent& content, const std::filesystem::path& contentFolder,
                  const std::filesystem::path& shippedFolder,
                  const std::filesystem::path& workFolder);

// Once the pictures are rasterised: writes the scene files that changed (removing the others),
// each naming its pictures' shipped files, and the picture list, one line per shipped file:
// "<PNG in work> <WebP in shipped> <width> <height> <quality> <alpha quality>".
void shipContent(const BuiltContent& content, const std::filesystem::path& shippedFolder,
                 const std::filesystem::path& workFolder);

struct CoverageResult {
  std::string label;
  double share = 0;  // of the layer's visible pixels that its stamps cover
};
// Measures every makeup layer on its rasterised picture in the work folder; throws
// ContentError naming every layer below the required share.
std::vector<CoverageResult> checkCoverage(const BuiltContent& content,
                                          const std::filesystem::path& workFolder);

}  // namespace makeover::content
