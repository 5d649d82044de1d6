/*
 * Reads music scores from JSON and accepts only parts that fill their bars. readScores lists the
 * files and hands each to readScore, which checks the tempo and bar counts first, because readPart
 * measures each part's notes against them. readPart walks the note tokens with a running beat
 * position and has keyOf turn pitches into keys. A failed check calls Fields::fail, which must
 * throw, since the code after it relies on the check having held.
 */
#include "score.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content_error.hpp"
#include "fields.hpp"
#include "svg.hpp"
#include "text_file.hpp"

namespace makeover::content {

namespace {

namespace fs = std::filesystem;

// Semitones above C of each note name.
constexpr std::array<std::pair<char, int>, 7> kNoteSteps = {
    {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}}};

// Adds the note's step, one up or down for an accidental, and 12 for each octave plus one: C4 is 0
// + 5 * 12 = 60, Bb3 is 11 - 1 + 4 * 12 = 58. G9 gives 127, so G#9 is refused.
int keyOf(const std::string& pitch, const Fields& part, std::size_t token) {
  const auto bad = [&](const std::string& why) -> int {
    part.fail("notes", "note " + std::to_string(token + 1) + " (\"" + pitch + "\"): " + why);
  };
  if (pitch.empty()) return bad("a pitch is missing");
  const auto step = std::find_if(kNoteSteps.begin(), kNoteSteps.end(),
                                 [&](const auto& s) { return s.first == pitch[0]; });
  if (step == kNoteSteps.end()) return bad("must start with a note name, A to G");
  std::size_t at = 1;
  int key = step->second;
  if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b'))
    key += pitch[at++] == '#' ? 1 : -1;
  // One accidental at most: "C##4" leaves "#4" here, which fails as an octave.
  const std::string octave = pitch.substr(at);
  if (octave.empty() || octave.size() > 1 || !std::isdigit(static_cast<unsigned char>(octave[0])))
    return bad("must end with an octave, 0 to 9");
  key += (octave[0] - '0' + 1) * 12;
  if (key < 0 || key > 127) return bad("is outside the MIDI keys");
  return key;
}

ScorePart readPart(const Fields& part, const Score& score) {
  part.only({"program", "velocity", "notes"});
  ScorePart out;
  out.program = part.whole("program");
  if (out.program < 0 || out.program > 127) part.fail("program", "must be 0 to 127");
  out.velocity = part.whole("velocity", out.velocity);
  if (out.velocity < 1 || out.velocity > 127) part.fail("velocity", "must be 1 to 127");

  std::istringstream tokens(part.text("notes"));
  std::string token;
  double beat = 0, barStart = 0;
  std::size_t index = 0;
  int bar = 1;
  // The tolerance is there because lengths such as 0.1 do not add up exactly in a double. A bar
  // line with no beats since the last one fails too.
  const auto endBar = [&] {
    if (std::abs(beat - barStart - score.beatsPerBar) > 1e-9) {
      part.fail("notes", "bar " + std::to_string(bar) + " holds " + number(beat - barStart) +
                             " beats, not " + std::to_string(score.beatsPerBar));
    }
    barStart = beat;
    ++bar;
  };
  while (tokens >> token) {
    if (token == "|") {
      endBar();
      continue;
    }
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos) part.fail("notes", "\"" + token + "\" needs :BEATS");
    ScoreNote note;
    note.startBeat = beat;
    try {
      std::size_t used = 0;
      note.beats = std::stod(token.substr(colon + 1), &used);
      // stod stops at the first character it cannot read: "E5:1x" uses 1 of 2 characters, and this
      // throw lands in the catch below.
      if (used != token.size() - colon - 1) throw std::invalid_argument("trailing");
    } catch (const std::exception&) {
      part.fail("notes", "\"" + token + "\": the beats must be a number");
    }
    // Written as a negation so that NaN, which stod accepts, is refused too.
    if (!(note.beats > 0)) part.fail("notes", "\"" + token + "\": the beats must be above 0");
    const std::string pitches = token.substr(0, colon);
    if (pitches != "r") {
      std::istringstream chord(pitches);
      std::string pitch;
      while (std::getline(chord, pitch, '+')) note.keys.push_back(keyOf(pitch, part, index));
    }
    beat += note.beats;
    out.notes.push_back(std::move(note));
    ++index;
  }
  // The closing bar line is optional: a last bar still open is checked here, and one already
  // closed is not checked again.
  if (beat > barStart + 1e-9) endBar();
  if (std::abs(beat - score.beats()) > 1e-9) {
    part.fail("notes", "holds " + number(beat) + " beats; " + std::to_string(score.bars) +
                           " bars hold " + number(score.beats()));
  }
  return out;
}

}  // namespace

long Score::loopSamples() const {
  // For example, 32 beats of 500000 microseconds last 16 seconds, which is 352800 samples.
  return std::lround(beats() * microsecondsPerBeat / 1e6 * kMusicSampleRate);
}

Score readScore(const fs::path& file) {
  const nlohmann::json document = readJson(file);
  const Fields all(document, file.string(), "");
  all.only({"tempo", "beatsPerBar", "bars", "parts"});
  Score score;
  score.name = file.stem().string();
  const int tempo = all.whole("tempo");
  if (tempo < 20 || tempo > 300) all.fail("tempo", "must be 20 to 300 beats a minute");
  // A tempo of 70 gives 857143; loopSamples works from this rounded value, not from the tempo in
  // the file.
  score.microsecondsPerBeat = static_cast<int>(std::lround(60e6 / tempo));
  score.beatsPerBar = all.whole("beatsPerBar", score.beatsPerBar);
  if (score.beatsPerBar < 1 || score.beatsPerBar > 16) all.fail("beatsPerBar", "must be 1 to 16");
  score.bars = all.whole("bars");
  if (score.bars < 1 || score.bars > 64) all.fail("bars", "must be 1 to 64");
  const std::vector<Fields> parts = all.objects("parts");
  if (parts.empty() || parts.size() > 15) all.fail("parts", "must hold 1 to 15 parts");
  for (const Fields& p : parts) score.parts.push_back(readPart(p, score));
  return score;
}

std::vector<Score> readScores(const fs::path& contentFolder) {
  std::vector<fs::path> files;
  const fs::path folder = contentFolder / "music";
  // A missing music folder gives an empty list, not an error.
  if (fs::is_directory(folder)) {
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      if (e.path().extension() == ".json") files.push_back(e.path());
    }
  }
  // directory_iterator promises no order, so sorting keeps the result the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<Score> scores;
  scores.reserve(files.size());
  for (const fs::path& f : files) scores.push_back(readScore(f));
  return scores;
}

}  // namespace makeover::content
