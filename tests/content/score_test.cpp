// Music scores: what the builder refuses, with a message naming the place, and the MIDI file
// it renders from, the score twice over.

#include "score.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content_error.hpp"
#include "midi_file.hpp"
#include "support/temporary_folder.hpp"

namespace {

using makeover::content::ContentError;
using makeover::content::Score;

class Scores : public ::testing::Test {
 protected:
  // Wraps the notes in a one-part score at 100 beats a minute, four beats to the bar, and reads it
  // back through readScore. Each call overwrites the same tune.json. The stream is a temporary
  // that closes at the end of its statement, so the text is on disk before readScore opens the
  // file.
  Score read(const std::string& notes, int bars = 2) {
    const std::filesystem::path file = folder.path() / "tune.json";
    std::ofstream(file) << R"({"tempo": 100, "beatsPerBar": 4, "bars": )" << bars
                        << R"(, "parts": [{"program": 12, "notes": ")" << notes << R"("}]})";
    return makeover::content::readScore(file);
  }
  testing_support::TemporaryFolder folder{"scores"};
};

TEST_F(Scores, BadNotesAreRefusedNamingThePartAndThePlace) {
  struct Case {
    const char* notes;
    const char* message;
  };
  // The default two bars of four beats must hold 8. The third case fills every bar correctly and
  // fails only on the total, 3 x 4 = 12.
  for (const Case& c : {
           Case{"C4:4 | D4:3", "bar 2 holds 3 beats, not 4"},
           Case{"C4:3 | D4:4 E4:1", "bar 1 holds 3 beats, not 4"},
           Case{"C4:4 | D4:4 | E4:4", "holds 12 beats; 2 bars hold 8"},
           Case{"H4:4 | C4:4", "note 1 (\"H4\"): must start with a note name"},
           Case{"C:4 | C4:4", "note 1 (\"C\"): must end with an octave"},
           Case{"C4 | C4:4", "\"C4\" needs :BEATS"},
           Case{"C4:x | C4:4", "the beats must be a number"},
           Case{"C4:0 C4:4 | C4:4", "the beats must be above 0"},
       }) {
    try {
      read(c.notes);
      ADD_FAILURE() << c.notes << " was read";
    } catch (const ContentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("tune.json: parts[0].notes: "), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST_F(Scores, ChordsRestsAndTheLoopsLengthAndTheMidiFileOfTwoTimesThrough) {
  // The first bar adds up to 2 + 1 + 0.5 + 0.5 = 4 beats, which is why the fifth note starts at
  // beat 4.
  const Score s = read("C4+E4+G4:2 r:1 Bb3:0.5 F#5:0.5 | C4:4");
  ASSERT_EQ(s.parts.size(), 1u);
  const auto& notes = s.parts[0].notes;
  ASSERT_EQ(notes.size(), 5u);
  // Keys are MIDI numbers with C4 as 60, so Bb3 is 58 and F#5 is 78. A rest stays in the list as a
  // note without keys.
  EXPECT_EQ(notes[0].keys, (std::vector<int>{60, 64, 67}));
  EXPECT_TRUE(notes[1].keys.empty());
  EXPECT_EQ(notes[2].keys, std::vector<int>{58});
  EXPECT_EQ(notes[3].keys, std::vector<int>{78});
  EXPECT_DOUBLE_EQ(notes[4].startBeat, 4);
  // Eight beats of 0.6 s each. The product comes before the division by 10 to keep the sum in
  // whole numbers.
  EXPECT_EQ(s.loopSamples(), 8 * 6 * makeover::content::kMusicSampleRate / 10);  // 4.8 s

  const std::string midi = makeover::content::midiFile(s, 2, 1);
  EXPECT_EQ(midi.substr(0, 4), "MThd");
  // The length is given because a plain literal would end at its first zero byte.
  EXPECT_EQ(midi.substr(8, 2), std::string("\0\0", 2)) << "format 0";
  int noteOns = 0;
  // Counts raw 0x90 bytes instead of parsing events, so it relies on every note-on carrying its
  // own status byte. A zero velocity two bytes later means note-off and is left out. The chord
  // gives 3 keys and the single notes 3 more.
  for (std::size_t i = 0; i + 2 < midi.size(); ++i) {
    noteOns += static_cast<unsigned char>(midi[i]) == 0x90 && midi[i + 2] != 0 ? 1 : 0;
  }
  EXPECT_EQ(noteOns, 2 * 6) << "six keys, twice over";
  EXPECT_EQ(midi.substr(midi.size() - 3), std::string("\xFF\x2F\x00", 3)) << "the track's end";
}

}  // namespace
