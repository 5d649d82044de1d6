# Renders one loop of music: <WORK>/<NAME>.mid (the score twice over, with a tail, written by
# makeover_content music) through FluidSynth with a General MIDI soundfont, then keeps the
# second time through, exactly <WORK>/<NAME>.loop samples from that many in, so that its start
# holds the first time's dying notes and the loop joins without a seam. Shipped as mono OGG,
# its peaks 3 dB under full scale, to OUT. sox -R: the same score gives the same bytes.
# Run by the content build: cmake -P.
cmake_minimum_required(VERSION 3.25)

set(rate 22050)  # kMusicSampleRate (tools/content/score.hpp)
file(STRINGS "${WORK}/${NAME}.loop" samples LIMIT_COUNT 1)
if(NOT samples MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${WORK}/${NAME}.loop holds no sample count")
endif()
execute_process(
  COMMAND ${FLUIDSYNTH} -n -i -q -g 0.5 -r ${rate} -T wav -O s16 -F ${WORK}/${NAME}.wav
          ${SOUNDFONT} ${WORK}/${NAME}.mid
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "fluidsynth could not render ${WORK}/${NAME}.mid")
endif()
get_filename_component(folder "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(
  COMMAND ${SOX} -R ${WORK}/${NAME}.wav -c 1 -C 1 ${OUT}.partial.ogg
          trim ${samples}s ${samples}s gain -n -3
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "sox could not encode ${WORK}/${NAME}.wav")
endif()
file(RENAME "${OUT}.partial.ogg" "${OUT}")
