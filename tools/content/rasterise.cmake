# Rasterises every SVG picture in ART that is newer than its PNG (or has none) with
# rsvg-convert, at the size the SVG declares. Run by the content build: cmake -P.
#
# The pictures are rasterised JOBS at a time (default: the machine's cores, at most 8): one
# execute_process with several commands starts them all at once and waits for all of them.
# Their standard streams are chained, which does nothing here: each reads its own SVG and
# writes its own PNG.
if(NOT JOBS)
  cmake_host_system_information(RESULT JOBS QUERY NUMBER_OF_LOGICAL_CORES)
  if(JOBS GREATER 8)
    set(JOBS 8)
  endif()
endif()

file(GLOB pictures "${ART}/*.svg")
set(stale "")
foreach(svg IN LISTS pictures)
  string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
  if(NOT EXISTS "${png}" OR "${svg}" IS_NEWER_THAN "${png}")
    list(APPEND stale "${svg}")
  endif()
endforeach()

list(LENGTH stale remaining)
while(remaining GREATER 0)
  set(batch "")
  set(commands "")
  foreach(i RANGE 1 ${JOBS})
    if(remaining EQUAL 0)
      break()
    endif()
    list(POP_FRONT stale svg)
    math(EXPR remaining "${remaining} - 1")
    string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
    list(APPEND batch "${svg}")
    list(APPEND commands COMMAND "${RSVG_CONVERT}" --format=png "--output=${png}" "${svg}")
  endforeach()
  execute_process(${commands} RESULTS_VARIABLE statuses ERROR_VARIABLE problem)
  foreach(svg status IN ZIP_LISTS batch statuses)
    if(NOT status EQUAL 0)
      string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
      file(REMOVE "${png}")
      message(FATAL_ERROR "rsvg-convert could not rasterise ${svg}: ${problem}")
    endif()
  endforeach()
endwhile()
