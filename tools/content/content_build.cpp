/*
 * Turns the content folder into scenes in memory, then writes, measures and ships them in separate
 * passes. buildContent reads models, descriptions, sounds and words before it builds the first
 * scene. writeContent puts out the SVGs, which must be rasterised to PNG before checkCoverage or
 * shipContent runs, since both read the PNGs. shipContent renames the pictures in a copy of each
 * scene through PictureShipping, whose maps carry over from one scene to the next. Text output
 * goes through writeIfChanged, and removeOthers clears what a pass no longer makes.
 */
#include "content_build.hpp"

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "alpha_mask.hpp"
#include "art/background_art.hpp"
#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/page_art.hpp"
#include "content_error.hpp"
#include "description.hpp"
#include "dot_layout.hpp"
#include "fields.hpp"
#include "foundation_scene.hpp"
#include "gzip_file.hpp"
#include "launch_scene.hpp"
#include "midi_file.hpp"
#include "model_scene.hpp"
#include "shipped_picture.hpp"
#include "smaller_copies.hpp"
#include "spa_scene.hpp"
#include "svg.hpp"
#include "text_file.hpp"
#include "word_tables.hpp"

namespace makeover::content {

namespace fs = std::filesystem;

namespace {

// One line of the list of shipped pictures: the working PNG, its shipped file, its size and how
// it is encoded.
std::string pictureLine(const std::string& png, const std::string& file, int width, int height,
                        const ShippedEncoding& encoding) {
  std::ostringstream line;
  line << png << ' ' << file << ' ' << width << ' ' << height << ' ' << encoding.quality << ' '
       << encoding.alphaQuality << ' ' << encoding.nearLossless << '\n';
  return line.str();
}

// How all the scenes show each working PNG.
std::map<std::string, PictureUses> usesByPng(const BuiltContent& content) {
  std::map<std::string, PictureUses> byPng;
  for (const BuiltScene& s : content.scenes) {
    const std::map<std::string, PictureUses> uses = pictureUses(s.scene);
    for (const auto& [name, image] : s.scene.at("assets").at("images").items()) {
      // The first scene to show a PNG creates its entry and later ones add to it. A PNG shown in
      // the world by one scene and on a canvas by another ends up with both flags set, so its
      // smaller copies are chosen with both uses in view.
      PictureUses& all = byPng[image.at("file").get<std::string>()];
      const PictureUses& here = uses.at(name);
      all.world = all.world || here.world;
      all.canvas = all.canvas || here.canvas;
      all.everyPixel = all.everyPixel || here.everyPixel;
    }
  }
  return byPng;
}

// Writes the file unless it already holds exactly these bytes.
void writeIfChanged(const fs::path& file, const std::string& text) {
  std::error_code ec;
  // The sizes are compared first, so a file of another length is rewritten without being read. An
  // unchanged file is not touched at all and keeps its time stamp.
  if (fs::exists(file, ec) && fs::file_size(file, ec) == text.size() && readText(file) == text)
    return;
  fs::create_directories(file.parent_path());
  // The bytes go to a file beside the target and are renamed over it, so a write that fails
  // halfway leaves the old file whole. The inner block closes the stream before the rename.
  const fs::path temporary = file.string() + ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings a late write error, such as a full disk, into the stream's state before it
    // is tested.
    out.flush();
    if (!out) throw ContentError(file.string() + ": cannot be written");
  }
  fs::rename(temporary, file, ec);
  if (ec) throw ContentError(file.string() + ": cannot be written (" + ec.message() + ")");
}

void removeOthers(const fs::path& folder, const std::set<fs::path>& keep) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  // Paths are collected first and removed afterwards, because deleting entries while iterating
  // over their folder may or may not disturb the iteration. Subfolders are left alone. Paths are
  // compared as written, so `keep` must be built from the same folder path that is passed in.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && !keep.contains(entry.path())) stale.push_back(entry.path());
  }
  for (const fs::path& p : stale) fs::remove(p, ec);
}

// The sounds the scenes name, as they are.
void copySounds(const SoundBank& sounds, const fs::path& from, const fs::path& to) {
  for (const auto& [name, sound] : sounds) {
    // Rendered sounds have no source file in the content folder to copy; writeMusicWork puts out
    // what they are rendered from.
    if (!sound.rendered) writeIfChanged(to / sound.file, readText(from / sound.file));
  }
}

}  // namespace

SoundBank readSoundBank(const fs::path& contentFolder) {
  const fs::path file = contentFolder / "sounds" / "sounds.json";
  const nlohmann::json document = readJson(file);
  const Fields all(document, file.string(), "");
  SoundBank bank;
  for (const auto& [name, _] : document.items()) {
    const Fields s = all.object(name);
    s.only({"file", "length", "group"});
    const std::string path = s.text("file");
    // The path is joined to both the content and the shipped folder, so it must not lead out of
    // either. The test looks for two dots anywhere, which also refuses a name such as "a..b.ogg".
    if (path.empty() || fs::path(path).is_absolute() || path.find("..") != std::string::npos) {
      s.fail("file", "must be a path inside the content folder");
    }
    const std::string group = s.text("group", "effects");
    // "music" is refused here because that group belongs to the scores added below.
    if (group != "effects" && group != "voices") s.fail("group", "must be effects or voices");
    bank[name] = {path, s.number("length"), group};
  }
  // Scores come last, so a score's entry replaces one that sounds.json lists under the same
  // "music-" name.
  for (const Score& score : readScores(contentFolder)) bank[musicName(score)] = musicFile(score);
  return bank;
}

// The lookups are made for their errors alone and their results dropped. The second argument is
// the place in models.json that a message starts with, such as the hairs entry at index 1.
void checkModelLooks(const std::vector<Model>& models) {
  for (const Model& m : models) {
    hairstyles().find(m.portrait.hair.style, m.where("hair") + "style: ");
    dresses().find(m.portrait.dress.style, m.where("dress") + "style: ");
    for (std::size_t i = 0; i < m.hairs.size(); ++i) {
      hairstyles().find(m.hairs[i].style, m.where("hairs[" + std::to_string(i) + "]") + "style: ");
    }
    for (std::size_t i = 0; i < m.dresses.size(); ++i) {
      dresses().find(m.dresses[i].style, m.where("dresses[" + std::to_string(i) + "]") + "style: ");
    }
    backgrounds().find(m.room.style, m.where("backgrounds.room") + "style: ");
    backgrounds().find(m.festive.style, m.where("backgrounds.festive") + "style: ");
  }
}

BuiltContent buildContent(const fs::path& contentFolder) {
  const std::vector<Model> models = readModels(contentFolder);
  // Checked before the scenes are built, so a wrong style is reported even for a model that none
  // of them uses.
  checkModelLooks(models);
  const Descriptions descriptions = readDescriptions(contentFolder / "scenes", models);
  const SoundBank sounds = readSoundBank(contentFolder);
  const WordTables words = readWordTables(contentFolder);
  BuiltContent out;
  for (const LaunchDescription& l : descriptions.launches)
    out.scenes.push_back(buildLaunchScene(l, sounds, words));
  for (const ModelDescription& m : descriptions.models)
    out.scenes.push_back(buildModelScene(m, sounds));
  for (const FoundationDescription& f : descriptions.foundations)
    out.scenes.push_back(buildFoundationScene(f, sounds));
  for (const SpaDescription& s : descriptions.spas)
    out.scenes.push_back(buildSpaScene(s, models, sounds));
  if (!descriptions.launches.empty()) {
    // The first launch description supplies the page pictures; with no launch scene the list stays
    // empty.
    const LaunchDescription& launch = descriptions.launches.front();
    out.pagePictures = {drawPageIcon("page-icon-192", launch, 192, false),
                        drawPageIcon("page-icon-512", launch, 512, false),
                        drawPageIcon("page-icon-maskable", launch, 512, true),
                        drawTurnPhone("page-turn-phone", launch)};
  }
  // A picture's name is its working file: two scenes that share a name must draw the same
  // picture.
  std::map<std::string, std::pair<std::string, std::string>> drawn;
  for (const BuiltScene& s : out.scenes) {
    for (const Picture& p : s.pictures) {
      const std::string text = p.svg.text();
      // try_emplace keeps the first text seen under a name, together with the file that drew it. A
      // later scene with the same text passes; one with another text would share the first one's
      // working file, so it is an error naming both descriptions.
      auto [it, fresh] = drawn.try_emplace(p.name, text, s.source);
      if (!fresh && it->second.first != text) {
        throw ContentError(s.source + ": the picture \"" + p.name + "\" differs from the one " +
                           it->second.second + " draws under the same name");
      }
    }
  }
  return out;
}

std::string musicName(const Score& score) {
  return "music-" + score.name;
}

SoundFile musicFile(const Score& score) {
  // The last value marks the sound as rendered, which makes copySounds pass it over.
  return {"music/" + score.name + ".ogg", score.loopSeconds(), "music", true};
}

void writeMusicWork(const Score& score, const fs::path& workFolder) {
  constexpr int kRepeats = 2;
  constexpr double kTailSeconds = 4;
  const fs::path folder = workFolder / "music";
  writeIfChanged(folder / (score.name + ".mid"), midiFile(score, kRepeats, kTailSeconds));
  writeIfChanged(folder / (score.name + ".loop"), std::to_string(score.loopSamples()) + "\n");
}

void writeContent(const BuiltContent& content, const fs::path& contentFolder,
                  const fs::path& shippedFolder, const fs::path& workFolder) {
  std::set<fs::path> art;
  for (const BuiltScene& s : content.scenes) {
    for (const Picture& p : s.pictures) {
      const fs::path svg = workFolder / p.svgFile();
      // Scenes may share a picture, and insert tells whether this SVG is new to the pass, so it is
      // written once.
      if (art.insert(svg).second) writeIfChanged(svg, p.svg.text());
      // The PNG is not made here, but it has to be in the set or removeOthers would delete the
      // rasterised picture of an unchanged SVG.
      art.insert(workFolder / p.pngFile());
    }
  }
  for (const Picture& p : content.pagePictures) {
    writeIfChanged(workFolder / p.svgFile(), p.svg.text());
    art.insert(workFolder / p.svgFile());
    art.insert(workFolder / p.pngFile());
  }
  // This must follow both loops: a picture not yet in the set would be removed as stale.
  removeOthers(workFolder / "art", art);
  copySounds(readSoundBank(contentFolder), contentFolder, shippedFolder);
  std::set<fs::path> tables;
  for (const WordTable& t : readWordTables(contentFolder).tables) {
    const fs::path shipped = shippedFolder / "languages" / t.file.filename();
    writeIfChanged(shipped, readText(t.file));
    tables.insert(shipped);
  }
  removeOthers(shippedFolder / "languages", tables);
}

namespace {
// Ships each distinct picture once, with its smaller copies, as the scenes name them; lists
// what the packer encodes.
class PictureShipping {
 public:
  PictureShipping(const BuiltContent& content, fs::path workFolder)
      : uses_(usesByPng(content)), workFolder_(std::move(workFolder)) {}

  // Names the shipped files in a scene's image, its working PNG shipped if it was not yet.
  void ship(Json& image, const std::string& source) {
    // The image still names its working PNG here, and that name is the key to the maps. The line
    // that sets "file" below replaces it, so an image can go through ship once.
    const std::string png = image.at("file").get<std::string>();
    auto known = shippedAs_.find(png);
    if (known == shippedAs_.end())
      known = shippedAs_.emplace(png, shipped(image, png, source)).first;
    image["file"] = known->second;
    // The same picture at fewer pixels, for screens that show it small.
    if (const Json& copies = copiesOf_.at(known->second); !copies.empty()) {
      image["smaller"] = copies;
    }
  }
  const std::string& pictureList() const { return pictureList_; }

 private:
  std::string shipped(const Json& image, const std::string& png, const std::string& source) {
    std::string bytes = readText(workFolder_ / png);
    // The encoding is chosen from the picture's alpha and goes into the shipped name along with
    // the bytes.
    const ShippedEncoding encoding = encodingFor(readPngAlpha(workFolder_ / png, {}));
    std::string file = shippedPictureFile(bytes, encoding);
    // Two working PNGs with equal bytes and encoding get the same shipped name. The second finds
    // the entry and returns early, so the file is listed once and keeps the copies worked out for
    // the first.
    const auto [same, fresh] = shippedFrom_.try_emplace(file, bytes);
    if (!fresh) {
      if (same->second != bytes) {
        throw ContentError(source + ": the pictures " + png +
                           std::string(" and another would ship as the same file ").append(file));
      }
      return file;
    }
    const int width = image.at("width").get<int>(), height = image.at("height").get<int>();
    pictureList_ += pictureLine(png, file, width, height, encoding);
    // The entry is made even when no smaller size follows, because ship reads it with at(), which
    // throws on a missing key.
    Json& copies = copiesOf_[file] = Json::array();
    for (const CopySize& copy :
         smallerCopySizes(width, height, image.at("ppu").get<double>(), uses_.at(png))) {
      const std::string copyFile = shippedPictureFile(bytes, encoding, copy);
      pictureList_ += pictureLine(png, copyFile, copy.width, copy.height, encoding);
      copies.push_back({{"file", copyFile}, {"width", copy.width}, {"height", copy.height}});
    }
    return file;
  }

  const std::map<std::string, PictureUses> uses_;  // by working PNG
  const fs::path workFolder_;
  std::map<std::string, std::string> shippedAs_;    // working PNG -> shipped file
  std::map<std::string, Json> copiesOf_;            // shipped file -> its smaller copies
  std::map<std::string, std::string> shippedFrom_;  // shipped file -> the PNG's bytes
  std::string pictureList_;
};
}  // namespace

void shipContent(const BuiltContent& content, const fs::path& shippedFolder,
                 const fs::path& workFolder) {
  // The constructor gathers the uses across all scenes up front. A PNG's copies are settled when
  // it is first shipped, so uses found later would be missed.
  PictureShipping pictures(content, workFolder);
  std::set<fs::path> scenes;
  for (const BuiltScene& s : content.scenes) {
    // Works on a copy, since `content` must keep the names of the working PNGs.
    Json scene = s.scene;
    for (auto& [name, image] : scene.at("assets").at("images").items()) {
      pictures.ship(image, s.source);
    }
    const fs::path file = shippedFolder / "scenes" / (std::to_string(s.buildIndex) + ".json");
    // Compressed, without indentation: a tenth of the text.
    writeIfChanged(file, gzipped(scene.dump()));
    scenes.insert(file);
  }
  removeOthers(shippedFolder / "scenes", scenes);
  // Written after the loop, when the list holds the pictures of all scenes.
  writeIfChanged(workFolder / "pictures.txt", pictures.pictureList());
}

std::vector<CoverageResult> checkCoverage(const BuiltContent& content, const fs::path& workFolder) {
  std::vector<CoverageResult> results;
  std::string failures;
  for (const BuiltScene& s : content.scenes) {
    for (const CoverageJob& job : s.coverage) {
      const AlphaMask mask = readPngAlpha(workFolder / job.pngFile, job.bounds);
      const double share = coveredShare(mask, job.stamps, job.radius, kVisibleAlpha);
      results.push_back({job.label, share});
      // A share equal to the required one passes. Failures are gathered and thrown together after
      // the loop, so one run names each layer that falls short instead of stopping at the first.
      if (share < kRequiredCoverage) {
        failures += "\n  " + job.label + ": stamps on all its dots cover " + number(share * 100) +
                    "% of the layer's visible area (" + job.pngFile + "), below " +
                    number(kRequiredCoverage * 100) + "%";
      }
    }
  }
  if (!failures.empty())
    throw ContentError("makeup layers that painting cannot reveal:" + failures);
  return results;
}

}  // namespace makeover::content
