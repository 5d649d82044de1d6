/*
 * Turns the parts of a portrait into names, places, pictures and sorting orders, and lays them out
 * as scene objects. The pictures must be drawn first: addAllPortraitParts files them under
 * portraitPartName, and placePortrait and placePictureHolder look them up by that same name. A
 * lookup for a picture that was not added throws from SceneArt::get. A new part needs a case in
 * each switch here as well as an entry in kPortraitParts, which drives the loops.
 */
#include "portrait_parts.hpp"

#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

std::string_view portraitPartKey(PortraitPart part) {
  switch (part) {
    case PortraitPart::Body:
      return "body";
    case PortraitPart::Dress:
      return "dress";
    case PortraitPart::Face:
      return "face";
    case PortraitPart::Brows:
      return "brows";
    case PortraitPart::Iris:
      return "iris";
    case PortraitPart::Hair:
      return "hair";
  }
  // Reached only by a value outside the enum, because the switch covers all six parts.
  return "";
}

std::string portraitPartName(std::size_t model, PortraitPart part) {
  return "model" + std::to_string(model) + "-" + std::string(portraitPartKey(part));
}

std::vector<Point> portraitPartPlaces(PortraitPart part) {
  switch (part) {
    case PortraitPart::Body:
      return {bodyBounds().centre()};
    case PortraitPart::Dress:
      return {dressBounds().centre()};
    case PortraitPart::Face:
      return {faceBounds().centre()};
    case PortraitPart::Brows:
      return {browsBounds().centre()};
    case PortraitPart::Iris:
      // Both eyes share one iris picture, so it is drawn once and placed twice.
      return {eyeFrame(Side::Right).centre, eyeFrame(Side::Left).centre};
    case PortraitPart::Hair:
      return {hairBounds().centre()};
  }
  return {};
}

// The name comes from the index argument alone, so it must be the model's position in the list
// that later lookups count by.
Picture drawPortraitPart(const Model& model, std::size_t index, PortraitPart part) {
  const std::string name = portraitPartName(index, part);
  const Portrait& p = model.portrait;
  switch (part) {
    case PortraitPart::Body:
      return drawBody(name, p);
    case PortraitPart::Dress:
      return drawDress(name, p.dress, model.where("dress"));
    case PortraitPart::Face:
      return drawFace(name, p);
    case PortraitPart::Brows:
      return drawBrows(name, p);
    case PortraitPart::Iris:
      return drawIris(name, p.iris);
    case PortraitPart::Hair:
      return drawHair(name, p.hair, model.where("hair"));
  }
  return drawFace(name, p);
}

void addAllPortraitParts(SceneArt& art, const std::vector<Model>& models) {
  for (std::size_t i = 0; i < models.size(); ++i) {
    // The loop index becomes the number in the name, so the hair of models[3] is filed as
    // "model3-hair".
    for (PortraitPart part : kPortraitParts) art.add(drawPortraitPart(models[i], i, part));
  }
}

int PortraitOrders::of(PortraitPart part) const {
  switch (part) {
    case PortraitPart::Body:
      return body;
    case PortraitPart::Dress:
      return dress;
    case PortraitPart::Face:
      return face;
    case PortraitPart::Brows:
      return brows;
    case PortraitPart::Iris:
      return iris;
    case PortraitPart::Hair:
      return hair;
  }
  return 0;
}

// With the iris taking two places, the result holds seven pointers: the irises are at 4 and 5 and
// the hair at 6, so a PortraitPart value is not an index into it. The document owns the objects.
std::vector<SceneObject*> placePortrait(SceneDocument& document, SceneObject& parent,
                                        const SceneArt& art, std::size_t shown,
                                        const PortraitOrders& orders) {
  std::vector<SceneObject*> out;
  for (PortraitPart part : kPortraitParts) {
    const Picture& picture = art.get(portraitPartName(shown, part));
    for (Point at : portraitPartPlaces(part)) {
      SceneObject& o = document.object(std::string(portraitPartKey(part)), parent);
      o.at(at).with("sprite", sprite(picture.name, orders.of(part)));
      out.push_back(&o);
    }
  }
  return out;
}

SceneObject& placePictureHolder(SceneDocument& document, SceneObject& parent, const SceneArt& art,
                                std::size_t models, PortraitPart part, const std::string& name) {
  SceneObject& holder = document.object(name, parent);
  for (std::size_t m = 0; m < models; ++m) {
    const Picture& picture = art.get(portraitPartName(m, part));
    // Children are created in model order, which is what makes child n belong to model n. The mask
    // "None" writes no mask key, and the final false marks the sprite as not drawn.
    document.object("model" + std::to_string(m), holder)
        .with("sprite", sprite(picture.name, 0, "None", false));
  }
  return holder;
}

}  // namespace makeover::content
