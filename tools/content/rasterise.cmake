# Rasterises every SVG picture in ART that is newer than its PNG (or has none) with
# rsvg-convert, at the size the SVG declares. Run by the content build: cmake -P.
file(GLOB pictures "${ART}/*.svg")
foreach(svg IN LISTS pictures)
  string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
  if(NOT EXISTS "${png}" OR "${svg}" IS_NEWER_THAN "${png}")
    execute_process(
      COMMAND "${RSVG_CONVERT}" --format=png "--output=${png}" "${svg}"
      RESULT_VARIABLE status
      ERROR_VARIABLE problem)
    if(NOT status EQUAL 0)
      file(REMOVE "${png}")
      message(FATAL_ERROR "rsvg-convert could not rasterise ${svg}: ${problem}")
    endif()
  endif()
endforeach()
