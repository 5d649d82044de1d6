# Encodes the shipped pictures: every line of LIST ("<PNG in WORK> <WebP in SHIPPED> <width>
# <height> <quality> <alpha quality>", written by makeover_content ship) whose WebP is missing
# or older than its PNG is encoded with cwebp at that size and those qualities, JOBS at a time
# (in_batches.cmake). WebP files in SHIPPED/pictures that the list does not name are removed.
# Run by the content build: cmake -P.
cmake_minimum_required(VERSION 3.25)  # IN_LIST, in script mode too
include(${CMAKE_CURRENT_LIST_DIR}/in_batches.cmake)

file(STRINGS "${LIST}" lines)
set(listed "")
set(outputs "")
set(commands "")
foreach(line IN LISTS lines)
  string(REPLACE " " ";" fields "${line}")
  list(GET fields 0 png)
  list(GET fields 1 webp)
  list(GET fields 2 width)
  list(GET fields 3 height)
  list(GET fields 4 quality)
  list(GET fields 5 alpha)
  list(APPEND listed "${SHIPPED}/${webp}")
  if(NOT EXISTS "${SHIPPED}/${webp}" OR "${WORK}/${png}" IS_NEWER_THAN "${SHIPPED}/${webp}")
    list(APPEND outputs "${SHIPPED}/${webp}")
    list(APPEND commands "${CWEBP}|-quiet|-m|4|-q|${quality}|-alpha_q|${alpha}|-resize|${width}|${height}|${WORK}/${png}|-o|${SHIPPED}/${webp}")
  endif()
endforeach()

file(GLOB shipped "${SHIPPED}/pictures/*")
foreach(file IN LISTS shipped)
  if(NOT file IN_LIST listed)
    file(REMOVE "${file}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${SHIPPED}/pictures")
run_in_batches("cwebp could not encode" outputs commands)
