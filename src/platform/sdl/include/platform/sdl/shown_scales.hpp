#pragma once
#include "platform/sdl/backend_only.hpp"
// How much of each picture a screen can ever show: the largest fraction of its width and height
// that any object of the scene draws it at on this screen, at the scene's greatest zoom of that
// object (Runtime::greatestZoom). A texture needs no more pixels than that to look the same.
//
// World pictures count at the object's scale now, or 1 where it is smaller (objects grow and
// shrink as they come and go); interface pictures at their canvas size. Mask pictures, particle
// pictures and pictures the scene names only in behaviour fields (shown later, by whatever
// object code gives them to) keep all their pixels, but for world pictures named in fields,
// which count at the zoom of the sprites that show a picture of their size and density (what
// they stand in for), or, where none does, at the scene's greatest zoom.

#include <map>
#include <string>

#include "platform/camera.hpp"

namespace engine {
class Runtime;
}

namespace engine::sdl {

// Whether the zooms the scene states count (Runtime::greatestZoom), or only what the objects
// show now: enough for the next frame.
enum class ShownAt { GreatestZoom, Now };

// By file; at most 1, never 0. Files the scene does not name are not listed.
std::map<std::string, float> shownScales(const Runtime& runtime, const Screen& screen,
                                         ShownAt at = ShownAt::GreatestZoom);

}  // namespace engine::sdl
