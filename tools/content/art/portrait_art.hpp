#pragma once
// The model herself: her face (with the whites of her eyes, nose and natural lips), her brows,
// her neck and shoulders, and her irises, which the lens stage swaps for new ones. The paint
// functions draw in the model's frame through a pen, for the scene and for small pictures of
// her; the draw functions make the scene's pictures.

#include <string>

#include "art/pen.hpp"
#include "art/picture.hpp"
#include "description.hpp"

namespace makeover::content {

void paintFace(const Pen& pen, const Portrait& portrait);
void paintBrows(const Pen& pen, const Portrait& portrait);
void paintBody(const Pen& pen, const Portrait& portrait);
void paintIris(const Pen& pen, Point centre, Colour iris);
// All of her, back to front, in the hair (none if null) and dress given; throws ContentError
// (naming `where`) for an unknown style.
void paintPortrait(const Pen& pen, const Portrait& portrait, const Look* hair, const Look& dress,
                   const std::string& where);
Bounds faceBounds();
Bounds browsBounds();
Bounds bodyBounds();

Picture drawFace(const std::string& name, const Portrait& portrait);
Picture drawBrows(const std::string& name, const Portrait& portrait);
Picture drawBody(const std::string& name, const Portrait& portrait);
Picture drawIris(const std::string& name, Colour iris);

}  // namespace makeover::content
