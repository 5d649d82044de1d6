# Rasterises every SVG picture in ART that is newer than its PNG (or has none) with
# rsvg-convert, at the size the SVG declares, JOBS at a time (in_batches.cmake). Run by the
# content build: cmake -P.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/in_batches.cmake)

file(GLOB pictures "${ART}/*.svg")
set(outputs "")
set(commands "")
foreach(svg IN LISTS pictures)
  string(REGEX REPLACE "\\.svg$" ".png" png "${svg}")
  if(NOT EXISTS "${png}" OR "${svg}" IS_NEWER_THAN "${png}")
    list(APPEND outputs "${png}")
    list(APPEND commands "${RSVG_CONVERT}|--format=png|--output=${png}|${svg}")
  endif()
endforeach()
run_in_batches("rsvg-convert could not rasterise the picture" outputs commands)
