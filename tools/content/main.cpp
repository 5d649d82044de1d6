// The content builder. makeover_content build <content folder> <shipped folder> <work folder>
// draws the SVG pictures into the work folder and copies the sounds that ship; once the
// pictures are rasterised, makeover_content check <content folder> <work folder> measures every
// makeup layer's coverage by its stamps, and makeover_content ship <content folder> <shipped
// folder> <work folder> writes the scene files that ship and the list of pictures to encode.
// makeover_content sheet <content folder> <file.svg> draws the ten models side by side.
// makeover_content music <score.json> <work folder> writes the score as <name>.mid, twice over
// with a tail, and the loop's length in samples as <name>.loop, for the renderer.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>

#include "art/model_sheet.hpp"
#include "content_build.hpp"
#include "content_error.hpp"
#include "svg.hpp"

int main(int argc, char** argv) {
  using namespace makeover::content;
  const bool sheet = argc == 4 && std::strcmp(argv[1], "sheet") == 0;
  const bool build = argc == 5 && std::strcmp(argv[1], "build") == 0;
  const bool ship = argc == 5 && std::strcmp(argv[1], "ship") == 0;
  const bool check = argc == 4 && std::strcmp(argv[1], "check") == 0;
  const bool music = argc == 4 && std::strcmp(argv[1], "music") == 0;
  if (!sheet && !build && !ship && !check && !music) {
    std::fprintf(stderr,
                 "usage: %s build|ship <content folder> <shipped folder> <work folder>\n"
                 "       %s check <content folder> <work folder>\n"
                 "       %s sheet <content folder> <file.svg>\n"
                 "       %s music <score.json> <work folder>\n",
                 argv[0], argv[0], argv[0], argv[0]);
    return 2;
  }
  try {
    if (sheet) {
      const std::vector<Model> models = readModels(argv[2]);
      checkModelLooks(models);
      const Picture picture = drawModelSheet("models", models);
      std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
      out << picture.svg.text();
      out.flush();
      if (!out) throw ContentError(std::string(argv[3]) + ": cannot be written");
      return 0;
    }
    if (music) {
      const Score score = readScore(argv[2]);
      writeMusicWork(score, argv[3]);
      return 0;
    }
    const BuiltContent content = buildContent(argv[2]);
    if (build) {
      writeContent(content, argv[2], argv[3], argv[4]);
      std::size_t pictures = 0;
      for (const BuiltScene& s : content.scenes) pictures += s.pictures.size();
      std::printf("makeover_content: %zu scenes, %zu pictures\n", content.scenes.size(), pictures);
      return 0;
    }
    if (ship) {
      shipContent(content, argv[3], argv[4]);
      return 0;
    }
    const std::vector<CoverageResult> results = checkCoverage(content, argv[3]);
    const auto lowest =
        std::min_element(results.begin(), results.end(),
                         [](const auto& a, const auto& b) { return a.share < b.share; });
    std::printf("makeover_content: %zu makeup layers covered", results.size());
    if (lowest != results.end()) {
      std::printf(", the least %s%% (%s)", number(lowest->share * 100).c_str(),
                  lowest->label.c_str());
    }
    std::printf("\n");
    return 0;
  } catch (const ContentError& e) {
    std::fprintf(stderr, "makeover_content: %s\n", e.what());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "makeover_content: %s\n", e.what());
  }
  return 1;
}
