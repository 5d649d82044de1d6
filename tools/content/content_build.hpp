#pragma once
// The content pipeline's two passes. Build: every scene description under <content>/scenes
// becomes <out>/scenes/<build index>.json and its pictures <out>/art/<name>.svg; the sounds
// the scenes name are copied alongside. Check: once the pictures
// are rasterised to PNG, every makeup layer's stamps must cover enough of what it shows.

#include <filesystem>
#include <string>
#include <vector>

#include "built_scene.hpp"
#include "description.hpp"

namespace makeover::content {

struct BuiltContent {
  std::vector<BuiltScene> scenes;
};

// Reads <content>/sounds/sounds.json: { NAME: { "file", "length" } }.
SoundBank readSoundBank(const std::filesystem::path& contentFolder);
// Every style the ten models name is one the builder draws, also for models that no scene
// shows yet; throws ContentError naming the model and the look.
void checkModelLooks(const std::vector<Model>& models);
// Builds every scene in memory; throws ContentError on the first fault.
BuiltContent buildContent(const std::filesystem::path& contentFolder);

// Writes what changed (files with the same bytes are left as they are, so their pictures are
// not rasterised again) and removes built scenes and pictures that no description makes now.
void writeContent(const BuiltContent& content, const std::filesystem::path& contentFolder,
                  const std::filesystem::path& outFolder);

struct CoverageResult {
  std::string label;
  double share = 0;  // of the layer's visible pixels that its stamps cover
};
// Measures every makeup layer on its rasterised picture; throws ContentError naming every
// layer below the required share.
std::vector<CoverageResult> checkCoverage(const BuiltContent& content,
                                          const std::filesystem::path& outFolder);

}  // namespace makeover::content
