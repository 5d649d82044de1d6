# The game for the browser: makeover.js, makeover.wasm and makeover.data (the content, preloaded
# into the page's file system at /content) next to web/index.html, in ${CMAKE_BINARY_DIR}/page.
set(MAKEOVER_WEB_CONTENT "" CACHE PATH "The page's content, made by scripts/web-content")
if(NOT IS_DIRECTORY "${MAKEOVER_WEB_CONTENT}/scenes" OR NOT EXISTS "${MAKEOVER_WEB_CONTENT}.stamp")
  message(FATAL_ERROR "MAKEOVER_WEB_CONTENT must be a content folder made by scripts/web-content "
                      "(make web makes it); it is \"${MAKEOVER_WEB_CONTENT}\"")
endif()
set(MAKEOVER_PAGE ${CMAKE_BINARY_DIR}/page)
set(WEB_SOURCE ${PROJECT_SOURCE_DIR}/web)

add_executable(makeover browser_main.cpp game_run.cpp browser_game.cpp window_replays.cpp)
target_include_directories(makeover PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(makeover PRIVATE makeover_game makeover_sdl)
set_target_properties(makeover PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${MAKEOVER_PAGE})
target_link_options(makeover PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -lidbfs.js
  # JavaScript helpers SDL's browser code calls without declaring them (a file: their names
  # begin with a dollar sign).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_SOURCE}/sdl-library-functions.json
  --pre-js ${WEB_SOURCE}/pre.js
  "SHELL:--preload-file ${MAKEOVER_WEB_CONTENT}@/content")
# Packed again when the content changes.
set_property(TARGET makeover APPEND PROPERTY LINK_DEPENDS
  ${WEB_SOURCE}/pre.js ${MAKEOVER_WEB_CONTENT}.stamp)

add_custom_command(TARGET makeover POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${WEB_SOURCE}/index.html ${MAKEOVER_PAGE}/index.html
  COMMENT "Copying the page next to the game")
