// Must not compile: an engine file that reaches for the game's layout.
#include "makeup/core/scene_layout.hpp"
