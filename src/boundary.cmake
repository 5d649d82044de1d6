# Stand-ins for every SDL header, each of which stops the compile with a message: a target that
# calls makeover_keep_out_sdl finds these before the system's, so its files cannot use SDL.
find_path(MAKEOVER_SDL_HEADERS SDL.h PATH_SUFFIXES SDL2)
set(MAKEOVER_SDL_KEPT_OUT ${CMAKE_BINARY_DIR}/sdl-kept-out)
set(sdl_headers SDL.h)
if(MAKEOVER_SDL_HEADERS)
  file(GLOB sdl_headers RELATIVE ${MAKEOVER_SDL_HEADERS} ${MAKEOVER_SDL_HEADERS}/*.h)
endif()
foreach(header IN LISTS sdl_headers)
  file(CONFIGURE OUTPUT ${MAKEOVER_SDL_KEPT_OUT}/SDL2/${header} CONTENT
    "#error \"SDL belongs to the window backend alone (src/platform/sdl): use the engine's headers\"\n")
endforeach()

function(makeover_keep_out_sdl target)
  target_include_directories(${target} BEFORE PRIVATE ${MAKEOVER_SDL_KEPT_OUT})
endfunction()
