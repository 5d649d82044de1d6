/*
 * Writes a score as MIDI bytes in two passes: it gathers events at absolute ticks in any order,
 * then sorts them and writes each one after its distance from the one before. The track is
 * finished before the headers because its length stands in front of it.
 */
#include "midi_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace makeover::content {

namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kPercussionChannel = 9;
constexpr int kReverbSend = 48;  // of 127: a soft room around every part

// Order 3 is the end of the track, after everything else at its tick.
struct Event {
  std::int64_t tick;
  int order;  // at one tick: set-up, then note-offs, then note-ons
  std::vector<std::uint8_t> bytes;
};

// Highest byte first: 480 in two bytes is 01 E0.
void bigEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Seven bits to a byte, highest group first, with the top bit set on all but the last. 480 = 3 *
// 128 + 96 gives 83 60; zero still gives one byte. Five groups hold any 32-bit value.
void variableLength(std::string& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value);
  while (n-- > 0) out.push_back(static_cast<char>(groups[n] | (n > 0 ? 0x80 : 0)));
}

// Rounds positions from the start, not gaps, so rounding errors never add up.
std::int64_t ticks(double beats) {
  return std::llround(beats * kTicksPerBeat);
}

}  // namespace

std::string midiFile(const Score& score, int repeats, double tailSeconds) {
  std::vector<Event> events;
  // Sent as three bytes, so it must stay below 2^24: 500000 becomes 07 A1 20.
  const auto tempo = static_cast<std::uint32_t>(score.microsecondsPerBeat);
  events.push_back({0,
                    0,
                    {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(tempo >> 16),
                     static_cast<std::uint8_t>(tempo >> 8), static_cast<std::uint8_t>(tempo)}});
  for (std::size_t p = 0; p < score.parts.size(); ++p) {
    const ScorePart& part = score.parts[p];
    // Part 8 keeps channel 8 and part 9 moves to 10. Part 14 takes the last channel, 15, so a
    // score can have at most fifteen parts.
    const int c =
        static_cast<int>(p) < kPercussionChannel ? static_cast<int>(p) : static_cast<int>(p) + 1;
    const auto channel = static_cast<std::uint8_t>(c);
    events.push_back(
        {0,
         0,
         {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(part.program)}});
    events.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | channel), 91, kReverbSend}});
    for (int r = 0; r < repeats; ++r) {
      const double offset = r * score.beats();
      for (const ScoreNote& note : part.notes) {
        for (int key : note.keys) {
          const auto k = static_cast<std::uint8_t>(key);
          events.push_back({ticks(offset + note.startBeat),
                            2,
                            {static_cast<std::uint8_t>(0x90 | channel), k,
                             static_cast<std::uint8_t>(part.velocity)}});
          // Sorted before note-ons at the same tick, so a key struck again as it ends sounds anew
          // instead of being cut off. A note must last at least one tick, or its end would precede
          // its start.
          events.push_back({ticks(offset + note.startBeat + note.beats),
                            1,
                            {static_cast<std::uint8_t>(0x80 | channel), k, 0}});
        }
      }
    }
  }
  // Two seconds at 500000 microseconds a beat are 4 beats, or 1920 ticks.
  const double tailBeats = tailSeconds * 1e6 / score.microsecondsPerBeat;
  events.push_back({ticks(repeats * score.beats() + tailBeats), 3, {0xFF, 0x2F, 0x00}});
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });

  std::string track;
  std::int64_t at = 0;
  for (const Event& e : events) {
    variableLength(track, static_cast<std::uint32_t>(e.tick - at));
    at = e.tick;
    track.append(e.bytes.begin(), e.bytes.end());
  }
  std::string file = "MThd";
  bigEndian(file, 6, 4);
  bigEndian(file, 0, 2);  // format 0
  bigEndian(file, 1, 2);  // one track
  bigEndian(file, kTicksPerBeat, 2);
  file += "MTrk";
  bigEndian(file, static_cast<std::uint32_t>(track.size()), 4);
  return file + track;
}

}  // namespace makeover::content
