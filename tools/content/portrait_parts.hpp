#pragma once
// The pictures a model's portrait is made of, for each of the ten models, under names that
// scenes can list and swap at run time: "model<index>-<part>", the index 0 to 9 as the game
// stores the chosen model ("model3-face", "model3-hair", ...). Every model's picture of one
// part has the same bounds and size, and sits at the same place in the model's frame, so a
// scene that shows one model can show any other by swapping the sprites' images.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/picture.hpp"
#include "description.hpp"
#include "scene_document.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

// Back to front.
enum class PortraitPart { Body, Dress, Face, Brows, Iris, Hair };
inline constexpr std::array kPortraitParts = {PortraitPart::Body, PortraitPart::Dress,
                                              PortraitPart::Face, PortraitPart::Brows,
                                              PortraitPart::Iris, PortraitPart::Hair};

// "body", "dress", "face", "brows", "iris", "hair".
std::string_view portraitPartKey(PortraitPart part);
// "model3-face".
std::string portraitPartName(std::size_t model, PortraitPart part);
// Where a sprite of the part sits in the model's frame: one place, or for the iris the two eye
// centres (right eye first).
std::vector<Point> portraitPartPlaces(PortraitPart part);
// The part's picture for one model: the dress and hair are the ones she wears at the start.
// Throws ContentError (naming where she is described) for an unknown style.
Picture drawPortraitPart(const Model& model, std::size_t index, PortraitPart part);

// Draws every part of every model into the scene's pictures, each listed as an image asset
// (a window only loads the pictures it draws).
void addAllPortraitParts(SceneArt& art, const std::vector<Model>& models);

// The sorting order of each part's sprites.
struct PortraitOrders {
  int body = 3, dress = 6, face = 10, brows = 11, iris = 12, hair = 30;
  int of(PortraitPart part) const;
};

// The objects of a portrait under `parent`, showing model `shown`: one object per part, named
// by its key (two named "iris"), in the order of kPortraitParts. Returns them in that order.
std::vector<SceneObject*> placePortrait(SceneDocument& document, SceneObject& parent,
                                        const SceneArt& art, std::size_t shown,
                                        const PortraitOrders& orders = {});

// A holder of one part's pictures for swapping at run time (`PortraitSwap`'s `...Pictures`):
// child n, named "model<n>", carries model n's picture of the part on a sprite that is not
// drawn. Needs every model's parts added first (addAllPortraitParts).
SceneObject& placePictureHolder(SceneDocument& document, SceneObject& parent, const SceneArt& art,
                                std::size_t models, PortraitPart part, const std::string& name);

}  // namespace makeover::content
