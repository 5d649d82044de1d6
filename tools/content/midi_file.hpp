#pragma once
// A score as a standard MIDI file (format 0, one track), for a General MIDI synthesizer to
// render: its parts on channels of their own (never the percussion channel), the score played
// `repeats` times in a row, then `tailSeconds` of silence in which the last notes and the
// reverb die away. Rendering it twice over and keeping the second time gives a loop that joins
// without a seam: its start already holds the first time's dying notes.

#include <string>

#include "score.hpp"

namespace makeover::content {

std::string midiFile(const Score& score, int repeats, double tailSeconds);

}  // namespace makeover::content
