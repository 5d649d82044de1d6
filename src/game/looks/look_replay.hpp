#pragma once
// A finished look's makeover played again from its record: the record read and checked against
// the scene files at hand, and given again with the game's own classes (engine::PlayReplay).
// The game state of the run that watches is kept while the makeover plays and put back when
// this goes.

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/class_registry.hpp"
#include "platform/file_reader.hpp"
#include "platform/log.hpp"
#include "platform/play_replay.hpp"
#include "platform/services/photos.hpp"

namespace makeover {

class LookReplay {
 public:
  struct Where {
    std::filesystem::path scenes;
    std::filesystem::path content;
    engine::FileReader reader = engine::readPlainFile;
    engine::Photos* photos = nullptr;  // where her picture goes at the end
  };

  // nullptr with a message for the one who asked in `error`.
  static std::unique_ptr<LookReplay> open(const std::filesystem::path& record, const Where& where,
                                          engine::Log& log, std::string& error);
  ~LookReplay();
  LookReplay(const LookReplay&) = delete;
  LookReplay& operator=(const LookReplay&) = delete;

  engine::PlayReplay& replay() { return *replay_; }
  // The model whose look it is, 0 to 9, as the record says.
  int model() const;

 private:
  // The analysis finds a throw in the JSON library's constructors, which throw only for kinds of
  // value other than the null a default one holds.
  LookReplay() = default;  // NOLINT(bugprone-exception-escape)

  engine::ClassRegistry registry_;
  nlohmann::json gameBefore_;
  std::unique_ptr<engine::PlayReplay> replay_;
};

}  // namespace makeover
