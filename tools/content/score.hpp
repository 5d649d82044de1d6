#pragma once
// A loop of music written as notes: content/music/<name>.json. The build writes it as a MIDI
// file (midi_file.hpp), renders that with a General MIDI soundfont and ships the loop as OGG.
//
//   { "tempo": 120, "beatsPerBar": 4, "bars": 8,
//     "parts": [ { "program": 12, "velocity": 70, "notes": "E5:1 G5:1 C6:2 | ..." } ] }
//
// `tempo` is in beats a minute, `program` the General MIDI instrument (0 to 127), `velocity`
// how hard its notes are struck (1 to 127). A part's notes are tokens PITCH:BEATS, where PITCH
// is a note name and octave (C4 is middle C; sharps "#", flats "b"), several joined by "+" for
// a chord, or "r" for a rest; "|" marks a bar line, and every bar must hold exactly its beats.

#include <filesystem>
#include <string>
#include <vector>

namespace makeover::content {

// The loops are rendered and shipped at this rate: soft music needs no more.
constexpr int kMusicSampleRate = 22050;

struct ScoreNote {
  std::vector<int> keys;  // MIDI key numbers (60: middle C); empty for a rest
  double startBeat = 0;
  double beats = 0;
};

struct ScorePart {
  int program = 0;
  int velocity = 80;
  std::vector<ScoreNote> notes;
};

struct Score {
  std::string name;             // the file's stem
  int microsecondsPerBeat = 0;  // the tempo as a MIDI file states it
  int beatsPerBar = 4;
  int bars = 0;
  std::vector<ScorePart> parts;

  double beats() const { return static_cast<double>(beatsPerBar) * bars; }
  // The loop as rendered: whole samples at kMusicSampleRate.
  long loopSamples() const;
  double loopSeconds() const { return static_cast<double>(loopSamples()) / kMusicSampleRate; }
};

// Reads and checks one score; throws ContentError naming the file and the place.
Score readScore(const std::filesystem::path& file);
// Every score under the content folder's music/, by name.
std::vector<Score> readScores(const std::filesystem::path& contentFolder);

}  // namespace makeover::content
