# The game for the browser: makeover.js and makeover.wasm in ${CMAKE_BINARY_DIR}/game, which
# scripts/web-page puts into the page with its content packs (make web runs both).
set(MAKEOVER_GAME ${CMAKE_BINARY_DIR}/game)
set(WEB_SOURCE ${PROJECT_SOURCE_DIR}/web)

add_executable(makeover browser_main.cpp game_run.cpp browser_game.cpp window_replays.cpp
  timelapse.cpp window_timelapses.cpp)
target_include_directories(makeover PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
target_link_libraries(makeover PRIVATE makeover_game makeover_sdl makeover_autoplay)
set_target_properties(makeover PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${MAKEOVER_GAME})
target_link_options(makeover PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1
  -lidbfs.js
  # The page writes the content into the file system itself (web/pre.js); nothing is evaluated
  # from text, which the page's content security policy forbids.
  -sFORCE_FILESYSTEM=1
  -sDYNAMIC_EXECUTION=0
  # JavaScript helpers SDL's browser code calls without declaring them (a file: their names
  # begin with a dollar sign).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_SOURCE}/sdl-library-functions.json
  --pre-js ${WEB_SOURCE}/pre.js)
set_property(TARGET makeover APPEND PROPERTY LINK_DEPENDS ${WEB_SOURCE}/pre.js)
