/*
 * Keeps what sets the portrait's parts apart in one constant table, so that naming, placing,
 * drawing and sorting are each a lookup of the part's row. Pictures are first drawn into the
 * scene's art; the placing functions then fetch them by the name `portraitPartName` builds, so
 * drawing has to come first and both steps have to use the same model index. A new part needs an
 * enum value, an entry in `kPortraitParts` and a row here, all three in the same order, and a
 * field in `PortraitOrders`.
 */
#include "portrait_parts.hpp"

#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"

namespace makeover::content {

namespace {

// What differs between the parts, one row each in the order of kPortraitParts.
struct PortraitPartKind {
  PortraitPart part;
  std::string_view key;
  // A function rather than a stored list, because a constexpr table cannot hold vectors with
  // allocated contents. The lambdas in the rows capture nothing, which lets them convert to these
  // plain pointers.
  std::vector<Point> (*places)();
  Picture (*draw)(const std::string& name, const Model& model);
  // Names the field, not a value, so `PortraitOrders::of` can read it from whichever set of orders
  // it is called on.
  int PortraitOrders::*order;
};

constexpr std::array<PortraitPartKind, kPortraitParts.size()> kPortraitPartKinds = {{
    {PortraitPart::Body, "body", [] { return std::vector{bodyBounds().centre()}; },
     [](const std::string& name, const Model& m) { return drawBody(name, m.portrait); },
     &PortraitOrders::body},
    {PortraitPart::Dress, "dress", [] { return std::vector{dressBounds().centre()}; },
     [](const std::string& name, const Model& m) {
       return drawDress(name, m.portrait.dress, m.where("dress"));
     },
     &PortraitOrders::dress},
    {PortraitPart::Face, "face", [] { return std::vector{faceBounds().centre()}; },
     [](const std::string& name, const Model& m) { return drawFace(name, m.portrait); },
     &PortraitOrders::face},
    {PortraitPart::Brows, "brows", [] { return std::vector{browsBounds().centre()}; },
     [](const std::string& name, const Model& m) { return drawBrows(name, m.portrait); },
     &PortraitOrders::brows},
    {PortraitPart::Iris, "iris",
     [] {
       return std::vector{eyeFrame(Side::Right).centre, eyeFrame(Side::Left).centre};
     },
     [](const std::string& name, const Model& m) { return drawIris(name, m.portrait.iris); },
     &PortraitOrders::iris},
    {PortraitPart::Hair, "hair", [] { return std::vector{hairBounds().centre()}; },
     [](const std::string& name, const Model& m) {
       return drawHair(name, m.portrait.hair, m.where("hair"));
     },
     &PortraitOrders::hair},
}};

// Runs at compile time for the assertion below, so a row out of place stops the build instead of
// giving a part another part's picture.
constexpr bool rowsInPartOrder() {
  for (std::size_t i = 0; i < kPortraitParts.size(); ++i) {
    if (kPortraitPartKinds[i].part != kPortraitParts[i]) return false;
  }
  return true;
}
static_assert(rowsInPartOrder(), "one row per part, in the order of kPortraitParts");

const PortraitPartKind& portraitPartKind(PortraitPart part) {
  // The enum's value is the row's index. The assertion compares rows with `kPortraitParts` only,
  // so the enum itself must keep that order too.
  return kPortraitPartKinds[static_cast<std::size_t>(part)];
}

}  // namespace

std::string_view portraitPartKey(PortraitPart part) {
  return portraitPartKind(part).key;
}

std::string portraitPartName(std::size_t model, PortraitPart part) {
  return "model" + std::to_string(model) + "-" + std::string(portraitPartKey(part));
}

std::vector<Point> portraitPartPlaces(PortraitPart part) {
  return portraitPartKind(part).places();
}

Picture drawPortraitPart(const Model& model, std::size_t index, PortraitPart part) {
  return portraitPartKind(part).draw(portraitPartName(index, part), model);
}

void addAllPortraitParts(SceneArt& art, const std::vector<Model>& models) {
  // A model's position in the list becomes the index in her pictures' names, so reordering the
  // list renames them.
  for (std::size_t i = 0; i < models.size(); ++i) {
    for (PortraitPart part : kPortraitParts) art.add(drawPortraitPart(models[i], i, part));
  }
}

int PortraitOrders::of(PortraitPart part) const {
  return this->*portraitPartKind(part).order;
}

std::vector<SceneObject*> placePortrait(SceneDocument& document, SceneObject& parent,
                                        const SceneArt& art, std::size_t shown,
                                        const PortraitOrders& orders) {
  std::vector<SceneObject*> out;
  for (PortraitPart part : kPortraitParts) {
    const Picture& picture = art.get(portraitPartName(shown, part));
    // The iris has two places and the other parts one, so six parts make seven objects, and hair
    // comes at index 6 of the result, not 5.
    for (Point at : portraitPartPlaces(part)) {
      SceneObject& o = document.object(std::string(portraitPartKey(part)), parent);
      o.at(at).with("sprite", sprite(picture.name, orders.of(part)));
      // The pointer stays good as more objects are added, because the document owns each one
      // through its own unique_ptr.
      out.push_back(&o);
    }
  }
  return out;
}

SceneObject& placePictureHolder(SceneDocument& document, SceneObject& parent, const SceneArt& art,
                                std::size_t models, PortraitPart part, const std::string& name) {
  SceneObject& holder = document.object(name, parent);
  // Children are appended in model order, so a child's position in the holder equals its model's
  // index.
  for (std::size_t m = 0; m < models; ++m) {
    const Picture& picture = art.get(portraitPartName(m, part));
    document.object("model" + std::to_string(m), holder)
        .with("sprite", sprite(picture.name, 0, "None", false));
  }
  return holder;
}

}  // namespace makeover::content
