#include "foundation_scene.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "art/background_art.hpp"
#include "art/foundation_art.hpp"
#include "art/interface_art.hpp"
#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"
#include "art/tool_art.hpp"
#include "contact_checks.hpp"
#include "content_error.hpp"
#include "dot_layout.hpp"
#include "foundation/foundation_places.hpp"
#include "foundation/foundation_steps.hpp"
#include "makeup/core/scene_layout.hpp"
#include "portrait_parts.hpp"
#include "scene_builder.hpp"
#include "scene_parts.hpp"
#include "tool_passage.hpp"
#include "tool_reach.hpp"

namespace makeover::content {

namespace {

using foundation::StepKind;

Point flat(engine::Vec3 v) {
  return {v.x, v.y};
}

// The model stands so that her eyes are where the glance moves them from.
const Point kModelAt{0, foundation::kEyesRestPosition.y - kRightEyeCentre.y};
const Point kEyesAt = flat(foundation::kEyesRestPosition);
// Tools wait off the screen to the right, at the height they enter at.
constexpr double kToolWaitX = makeover::kToolExitX;
// The bottle starts in play by the lower right corner, whole on the screen, clear of the face.
constexpr Point kBottleStart{1.95, -2.75};

// Sorting orders, back to front.
enum Order : int {
  kBackground = 0,
  kBody = 3,
  kDress = 6,
  kFace = 10,
  kUnevenSkin = 11,
  kFoundationLayer = 12,
  kBrows = 13,
  kIris = 14,
  kContour = 15,
  kHighlighter = 16,
  kBlushOn = 17,
  kCreamSpots = 18,
  kDabHints = 19,
  kHair = 30,
  kGuides = 40,
  kTools = 60,
};

const char* stepName(StepKind kind) {
  switch (kind) {
    case StepKind::Bottle:
      return "bottle";
    case StepKind::BlendingBrush:
      return "blending brush";
    case StepKind::Contour:
      return "contour brush";
    case StepKind::Highlighter:
      return "highlighter brush";
    case StepKind::BlushOn:
      return "blush-on brush";
  }
  return "";
}

// A step's dot collider group: its children are the dots alone (the bottle switches all of them
// on), and it sits with the step's guide under one object that the steps show and hide.
struct Dots {
  SceneObject* shown = nullptr;  // the guide and the group
  SceneObject* group = nullptr;
  std::vector<Point> at;  // in the model's frame
  double radius = 0;
};

// A tool of the scene: the object the child holds and the object whose trigger area touches.
struct Tool {
  SceneObject* object = nullptr;
  SceneObject* tip = nullptr;  // the blending brush is its own tip
  Point waitAt, entryAt;       // world
  Point tipOffset;             // from the tool's position
  double tipReach = 0;         // the radius of what touches there
  std::string where;           // "file: path", for messages
};

struct BrushLayer {
  SceneObject* layer = nullptr;
  SceneObject* stamp = nullptr;
  Dots dots;
};

class FoundationSceneBuilder : SceneBuilder {
 public:
  FoundationSceneBuilder(const FoundationDescription& f, const SoundBank& sounds)
      : SceneBuilder(f), f_(f), sounds_(sounds) {}

  BuiltScene build() {
    makeRoots();
    portrait();
    creamSpots();
    tools();
    layers();
    checkToolPassages();
    checkToolReaches();
    sounds();
    interface();
    steps();
    hints();
    addHintCoach(doc_, art_, *canvas_);
    return finish();
  }

 private:
  std::string where(const std::string& key) const { return f_.file.string() + ": " + key + ": "; }

  void makeRoots() {
    bg_ = &doc_.object("bg");
    model_ = &doc_.object("model");
    model_->at(kModelAt);
    eyes_ = &doc_.object("eyeballs");
    eyes_->at(kEyesAt);
    tools_ = &doc_.object("tools");
    makeTemplates();
    sounds_object_ = &doc_.object("sounds");
    makeInterfaceRoots();
    cueMusic(doc_, sounds_, doc_.object("music"), "makeup", f_.file.string() + ": ");
  }

  // The portrait shows the first model; the portrait swap gives it the chosen one's skin, neck,
  // dress, brows, eyes and hair when the scene starts. Her face's child is the foundation layer, a
  // second copy of her face that covers the uneven patches under it, so the swap dresses it too.
  void portrait() {
    room_ = art_.add(drawBackground(f_.name + "-room", f_.room, where("room")));
    backdrop(*bg_, room_, kBackground);

    addAllPortraitParts(art_, f_.models);
    auto part = [&](PortraitPart p, SceneObject& parent, Point at, int order,
                    const char* mask = "None") -> SceneObject& {
      return doc_.object(std::string(portraitPartKey(p)), parent)
          .at(at)
          .with("sprite", sprite(portraitPartName(0, p), order, mask));
    };
    auto placeOf = [](PortraitPart p) { return portraitPartPlaces(p).front(); };
    SceneObject& body = part(PortraitPart::Body, *model_, placeOf(PortraitPart::Body), kBody);
    SceneObject& dress = part(PortraitPart::Dress, *model_, placeOf(PortraitPart::Dress), kDress);
    face_ = &part(PortraitPart::Face, *model_, placeOf(PortraitPart::Face), kFace);
    const Picture& uneven = get(art_.add(drawUnevenSkin("uneven-skin")));
    doc_.object("unevenskin", *model_)
        .at(uneven.centre())
        .with("sprite", sprite(uneven.name, kUnevenSkin));
    foundationLayer_ = &doc_.object("foundationlayer", *face_);
    foundationLayer_->with(
        "sprite", sprite(portraitPartName(0, PortraitPart::Face), kFoundationLayer, "Inside"));
    SceneObject& brows = part(PortraitPart::Brows, *model_, placeOf(PortraitPart::Brows), kBrows);
    for (Point eye : portraitPartPlaces(PortraitPart::Iris)) {
      part(PortraitPart::Iris, *eyes_, Point{eye.x, eye.y - kRightEyeCentre.y}, kIris);
    }
    SceneObject& hairObject = part(PortraitPart::Hair, *model_, placeOf(PortraitPart::Hair), kHair);

    SceneObject& pictures = doc_.object("modelpictures");
    pictures.inactive();
    const std::size_t n = f_.models.size();
    SceneObject& faces = placePictureHolder(doc_, pictures, art_, n, PortraitPart::Face, "faces");
    SceneObject& hairs = placePictureHolder(doc_, pictures, art_, n, PortraitPart::Hair, "hairs");
    SceneObject& irises = placePictureHolder(doc_, pictures, art_, n, PortraitPart::Iris, "irises");
    SceneObject& bodies = placePictureHolder(doc_, pictures, art_, n, PortraitPart::Body, "bodies");
    SceneObject& browPictures =
        placePictureHolder(doc_, pictures, art_, n, PortraitPart::Brows, "browsets");
    SceneObject& dresses =
        placePictureHolder(doc_, pictures, art_, n, PortraitPart::Dress, "dresses");
    Json& swap = doc_.object("portrait").behaviour("PortraitSwap");
    swap["skin"] = face_->id();
    swap["hair"] = hairObject.id();
    swap["eyes"] = eyes_->id();
    swap["skinPictures"] = faces.id();
    swap["hairPictures"] = hairs.id();
    swap["eyePictures"] = irises.id();
    swap["body"] = body.id();
    swap["bodyPictures"] = bodies.id();
    swap["brows"] = brows.id();
    swap["browPictures"] = browPictures.id();
    swap["dress"] = dress.id();
    swap["dressPictures"] = dresses.id();
  }

  void creamSpots() {
    spots_ = &doc_.object("foundationspotts", *model_);
    const std::string cream = art_.add(drawCreamSpot("cream-spot", f_.cream));
    const std::string hint = art_.add(drawDabHint("dab-hint"));
    for (Point p : creamSpotPlaces()) {
      SceneObject& spot = doc_.object("creamspot", *spots_);
      spot.at(p)
          .tagged(std::string(foundation::stepInfo(StepKind::Bottle).touchedTag))
          .with("sprite", sprite(cream, kCreamSpots, "None", false))
          .with("circle", {{"radius", kCreamSpotRadius}});
      doc_.object("dabmark", spot)
          .with("sprite", sprite(hint, kDabHints))
          .with("tween", pulseTween(1.15, 0.5));
    }
  }

  // Dots laid out for a layer's plan, tagged for its step, in a group under the model, beside
  // the guide that shows where to paint while the step runs.
  // Only dots the tool's tip can reach are kept (a tool stands at its drawing's middle).
  struct DotsFor {
    std::string objectName;  // the group's, beside its guide
    StepKind kind;           // the step whose tag and count they take
    bool enabled;            // their trigger areas at the start
  };
  Dots dots(const DotsFor& spec, const LayerPlan& plan, const FoundationBrush& brush,
            const Tool& tool, CoverageJob& job) {
    const std::string& objectName = spec.objectName;
    const StepKind kind = spec.kind;
    const bool enabled = spec.enabled;
    const foundation::StepInfo& info = foundation::stepInfo(kind);
    const int count = dotsWanted(brush.dots, info.completion);
    DotLayout layout = plan.dotLines.empty() ? layOutOverArea(plan.dotArea, count)
                                             : layOutAlongLines(plan.dotLines, count);
    const Bounds reach = fingerReach(tool.tipOffset, {0, 0}).grown(tool.tipReach);
    const std::size_t beyondReach = std::erase_if(layout.dots, [&](Point d) {
      const Point world = d + kModelAt;
      return world.x < reach.minX || world.x > reach.maxX || world.y < reach.minY ||
             world.y > reach.maxY;
    });
    if (static_cast<int>(layout.dots.size()) < info.completion) {
      throw ContentError(brush.where + "dots: the dot collider group of the " + stepName(kind) +
                         " holds " + std::to_string(layout.dots.size()) + " dots tagged \"" +
                         std::string(info.touchedTag) + "\"" + leftOutBeyondReach(beyondReach) +
                         ", fewer than its count " + std::to_string(info.completion));
    }
    Dots d;
    d.shown = &doc_.object(objectName, *model_);
    d.shown->inactive();
    const Picture& guide = get(art_.add(guidePicture(objectName + "-guide", plan)));
    doc_.object("guide", *d.shown)
        .at(guide.centre())
        .with("sprite", sprite(guide.name, kGuides))
        .with("tween", fadePulseTween(0.3, 0.6));
    d.group = &doc_.object("dots", *d.shown);
    d.radius = std::max(0.03, 0.45 * layout.spacing);
    Json circle = {{"radius", d.radius}};
    if (!enabled) circle["enabled"] = false;
    for (Point p : layout.dots) {
      doc_.object("dot", *d.group)
          .at(p)
          .tagged(std::string(info.touchedTag))
          .with("circle", circle);
      d.at.push_back(p);
    }
    job.stamps = layout.dots;
    job.radius = stampRadius(layout, plan.painted, brush.stamp);
    job.painted = plan.painted;
    return d;
  }

  SceneObject& stampFor(const std::string& name, double radius) {
    SceneObject& s = doc_.object("stamp " + name, *templates_);
    s.scaled(2 * radius / kDabHalfAlphaShare).with("spriteMask", {{"image", dab_}});
    return s;
  }

  void layers() {
    // The foundation layer is her face: its dots wait with their trigger areas off until the
    // blending brush has come in.
    {
      const Picture& face = get(portraitPartName(0, PortraitPart::Face));
      CoverageJob job{place(f_.blending.where) + " (foundation layer)",
                      face.pngFile(),
                      face.svg.bounds(),
                      {},
                      0,
                      {}};
      foundation_.dots = dots({"foundationdots", StepKind::BlendingBrush, false},
                              planFoundationLayer(), f_.blending, blending_, job);
      foundation_.layer = foundationLayer_;
      foundation_.stamp = &stampFor("foundation", job.radius);
      checkShapeCoverage(job);
      out_.coverage.push_back(std::move(job));
    }
    contour_ = brushLayer("contour", planContour(f_.contour.colour), f_.contour, StepKind::Contour,
                          contourTool_, kContour);
    highlighter_ = brushLayer("highlighter", planHighlighter(f_.highlighter.colour), f_.highlighter,
                              StepKind::Highlighter, highlighterTool_, kHighlighter);
    blushOn_ = brushLayer("blushon", planBlushOn(f_.blushOn.colour), f_.blushOn, StepKind::BlushOn,
                          blushOnTool_, kBlushOn);
  }

  BrushLayer brushLayer(const std::string& key, const LayerPlan& plan, const FoundationBrush& brush,
                        StepKind kind, const Tool& tool, int order) {
    const Picture& pic = get(art_.add(layerPicture(f_.name + "-" + key, plan)));
    BrushLayer b;
    b.layer = &doc_.object(key + "layer", *model_);
    b.layer->at(pic.centre()).inactive().with("sprite", sprite(pic.name, order, "Inside"));
    CoverageJob job{
        place(brush.where) + " (" + key + " layer)", pic.pngFile(), pic.svg.bounds(), {}, 0, {}};
    b.dots = dots({key + "dots", kind, true}, plan, brush, tool, job);
    b.stamp = &stampFor(key, job.radius);
    checkShapeCoverage(job);
    out_.coverage.push_back(std::move(job));
    return b;
  }

  // A tool stands where its drawing's middle is, so that it shows whole where it enters and
  // parks; its picture and its working end sit around that point.
  Tool tool(const std::string& objectName, const Look& look, StepKind kind, Point entryAt,
            bool waiting, const std::string& at) {
    ToolArt art = drawTool("foundation-" + objectName, look.style, look.colour, look.accent,
                           at + "tool: style: ");
    const std::string pictureName = art_.add(std::move(art.picture));
    const Point middle = art.grabCentre;
    Tool t;
    t.entryAt = entryAt;
    t.waitAt = waiting ? Point{kToolWaitX, entryAt.y} : entryAt;
    t.tipOffset = art.tip - middle;
    t.tipReach = art.tipRadius;
    t.where = place(at);
    t.object = &doc_.object(objectName, *tools_);
    t.object->at(t.waitAt).tagged(std::string(foundation::stepInfo(kind).toolTag));
    t.object->behaviour("ToolSide");
    if (waiting) t.object->inactive();
    if (foundation::stepInfo(kind).taggedObject == foundation::TaggedObject::OwnObject) {
      // The blending brush is held by its handle; the box at its head touches the skin, and
      // becomes a trigger area once the brush has come in.
      const double head = 2 * art.tipRadius;
      t.object
          ->with("circle", {{"radius", 0.4 * std::min(art.grabSize.x, art.grabSize.y)},
                            {"offset", Json::array({-0.25 * t.tipOffset.x, -0.25 * t.tipOffset.y})},
                            {"trigger", false}})
          .with("box", {{"size", Json::array({head, head})},
                        {"offset", Json::array({t.tipOffset.x, t.tipOffset.y})},
                        {"trigger", false}});
      t.tip = t.object;
      t.tipReach = art.tipRadius * std::sqrt(2.0);
    } else {
      // Child 0 is the working end, as in every tool of the game.
      t.object->with("box",
                     {{"size", Json::array({art.grabSize.x, art.grabSize.y})}, {"trigger", false}});
      t.object->behaviour("MoneDrag");
      t.tip = &doc_.object("tip", *t.object);
      t.tip->at(t.tipOffset).with("circle", {{"radius", art.tipRadius}});
    }
    doc_.object("picture", *t.object)
        .at(Point{0, 0} - middle)
        .with("sprite", sprite(pictureName, kTools));
    return t;
  }

  void tools() {
    const Point low = flat(foundation::kLowEntryPosition);
    const Point high = flat(foundation::kHighEntryPosition);
    bottle_ =
        tool("foundationbottle", f_.bottle, StepKind::Bottle, kBottleStart, false, where("bottle"));
    blending_ = tool("foundationbrush", f_.blending.tool, StepKind::BlendingBrush, low, true,
                     f_.blending.where);
    contourTool_ =
        tool("contourbrush", f_.contour.tool, StepKind::Contour, low, true, f_.contour.where);
    highlighterTool_ = tool("highlighterbrush", f_.highlighter.tool, StepKind::Highlighter, high,
                            true, f_.highlighter.where);
    blushOnTool_ =
        tool("blushonbrush", f_.blushOn.tool, StepKind::BlushOn, high, true, f_.blushOn.where);
  }

  // No tool may paint by itself: the bottle where it starts may touch no cream spot, the
  // blending brush where it comes in no foundation dot (they wake up then), and each of the
  // other brushes on its way in none of its dots. Finished tools go with their tips switched
  // off, and the bottle leaves every spot dabbed.
  void checkToolPassages() const {
    const ModelPose standing{kModelAt, 1};
    auto check = [&](const Tool& t, const char* passage, const Point& from, const Point& to,
                     StepKind kind, const std::vector<Point>& dots, double dotRadius) {
      checkToolPassage({t.where + " (" + t.object->name() + ")",
                        passage,
                        from + t.tipOffset,
                        to + t.tipOffset,
                        t.tipReach,
                        {{standing, standing}},
                        std::string(foundation::stepInfo(kind).touchedTag),
                        dots,
                        dotRadius});
    };
    check(bottle_, "where it starts", bottle_.entryAt, bottle_.entryAt, StepKind::Bottle,
          creamSpotPlaces(), kCreamSpotRadius);
    check(blending_, "where it comes in", blending_.entryAt, blending_.entryAt,
          StepKind::BlendingBrush, foundation_.dots.at, foundation_.dots.radius);
    for (const auto& [t, kind, d] :
         {std::tuple{&contourTool_, StepKind::Contour, &contour_.dots},
          std::tuple{&highlighterTool_, StepKind::Highlighter, &highlighter_.dots},
          std::tuple{&blushOnTool_, StepKind::BlushOn, &blushOn_.dots}}) {
      check(*t, "on its way in", t->waitAt, t->entryAt, kind, d->at, d->radius);
    }
  }

  // Every dot of a step lies where its tool's tip goes, the finger on the handle on the screen.
  // A tool stands at its drawing's middle.
  void checkToolReaches() const {
    const ModelPose standing{kModelAt, 1};
    for (const auto& [t, kind, dots, radius] :
         {std::tuple{&bottle_, StepKind::Bottle, creamSpotPlaces(), kCreamSpotRadius},
          std::tuple{&blending_, StepKind::BlendingBrush, foundation_.dots.at,
                     foundation_.dots.radius},
          std::tuple{&contourTool_, StepKind::Contour, contour_.dots.at, contour_.dots.radius},
          std::tuple{&highlighterTool_, StepKind::Highlighter, highlighter_.dots.at,
                     highlighter_.dots.radius},
          std::tuple{&blushOnTool_, StepKind::BlushOn, blushOn_.dots.at, blushOn_.dots.radius}}) {
      checkToolReach({t->where + " (" + t->object->name() + ")",
                      t->tipOffset,
                      {0, 0},
                      t->tipReach,
                      standing,
                      std::string(foundation::stepInfo(kind).touchedTag),
                      dots,
                      radius});
    }
  }

  void sounds() {
    const std::string where = f_.file.string() + ": ";
    clicks_->with("audio", {{"sound", useSound(doc_, sounds_, "click", where)}, {"volume", 0.8}});
    Json& f = sounds_object_->behaviour("foundationsounds");
    auto source = [&](const char* field, const char* sound, double volume) {
      SceneObject& o = doc_.object(field, *sounds_object_);
      o.with("audio", {{"sound", useSound(doc_, sounds_, sound, where)}, {"volume", volume}});
      f[field] = o.id();
    };
    source("creamsports", "creamsports", 0.7);
    source("blender", "blender", 0.6);
    source("bursh", "brush", 0.6);
    f["foundationspotts"] = spots_->id();
    source("cool", "cool", 1.0);
    source("great", "great", 1.0);
    source("ilikeit", "i-like-it", 1.0);
    f["eyeballs"] = eyes_->id();
  }

  void interface() {
    Json& ui = *addTopButtons(doc_, art_, *canvas_, *uibtns_).fields;

    // The loading overlay covers the screen with her room, a ring of sparkles and the bar,
    // hidden until the last step fills the bar.
    SceneObject& overlay = doc_.object("loading", *canvas_);
    overlay.inactive().with(
        "image", {{"picture", room_}, {"size", Json::array({1080, 1920})}, {"coversView", true}});
    const std::string ring = art_.add(drawSparkleRing("sparkle-ring"));
    doc_.object("sparkles", overlay)
        .at(0, 180)
        .with("image",
              {{"picture", ring}, {"size", Json::array({640, 640})}, {"raycastTarget", false}})
        .with("tween", pulseTween(1.06, 0.7));
    const Picture& track = get(art_.add(drawLoadingTrack("loading-track", 820, 120)));
    doc_.object("track", overlay).at(0, -420).with("image", uiImage(track, false));
    const Picture& fill = get(art_.add(drawLoadingFill(
        "foundation-loading-fill", 770, 72,
        {Colour{1, 0.31, 0.6}, Colour{0.61, 0.36, 0.96}, Colour{0.13, 0.72, 0.79}})));
    Json bar = uiImage(fill, false);
    bar["fillMethod"] = "Horizontal";
    bar["fill"] = 0;
    SceneObject& overlayFill = doc_.object("loadingfill", overlay);
    overlayFill.at(0, -420).with("image", bar);

    ui["loading"] = overlay.id();
    ui["loadingFill"] = overlayFill.id();
  }

  void link(SceneObject& tip, SceneObject* layer, const Dots* ownDots, const Tool* next,
            const BrushLayer* nextLayer, SceneObject* stamp) {
    Json& s = tip.behaviour("Foundationstep");
    if (layer) s["makeupOBJ"] = layer->id();
    if (next) s["nextTool"] = next->object->id();
    if (nextLayer) {
      s["nextmakeupobj"] = nextLayer->layer->id();
      s["nextcol"] = nextLayer->dots.shown->id();
    }
    if (ownDots) s["col"] = ownDots->shown->id();
    if (stamp) {
      s["maskparent"] = holder_->id();
      s["spritemask"] = stamp->id();
    }
  }

  void steps() {
    // The bottle wakes the blending dots: its layer is their group, and its next group too.
    Json& b = bottle_.tip->behaviour("Foundationstep");
    b["makeupOBJ"] = foundation_.dots.group->id();
    b["nextTool"] = blending_.object->id();
    b["nextcol"] = foundation_.dots.shown->id();
    link(*blending_.tip, foundation_.layer, &foundation_.dots, &contourTool_, &contour_,
         foundation_.stamp);
    link(*contourTool_.tip, contour_.layer, &contour_.dots, &highlighterTool_, &highlighter_,
         contour_.stamp);
    link(*highlighterTool_.tip, highlighter_.layer, &highlighter_.dots, &blushOnTool_, &blushOn_,
         highlighter_.stamp);
    link(*blushOnTool_.tip, blushOn_.layer, &blushOn_.dots, nullptr, nullptr, blushOn_.stamp);
  }

  // Each tool's drag onto what it works on; the bottle's, the scene's first, at once.
  void hints() {
    auto hint = [&](const Tool& t, const SceneObject& goals, bool first) {
      addHint(doc_, *t.object, {.goals = &goals, .tipAt = t.tipOffset, .atOnce = first});
    };
    hint(bottle_, *spots_, true);
    hint(blending_, *foundation_.dots.group, false);
    hint(contourTool_, *contour_.dots.group, false);
    hint(highlighterTool_, *highlighter_.dots.group, false);
    hint(blushOnTool_, *blushOn_.dots.group, false);
  }

  const FoundationDescription& f_;
  const SoundBank& sounds_;
  std::string room_;
  SceneObject *bg_{}, *model_{}, *eyes_{}, *tools_{}, *sounds_object_{}, *face_{},
      *foundationLayer_{}, *spots_{};
  BrushLayer foundation_, contour_, highlighter_, blushOn_;
  Tool bottle_, blending_, contourTool_, highlighterTool_, blushOnTool_;
};

}  // namespace

BuiltScene buildFoundationScene(const FoundationDescription& foundation, const SoundBank& sounds) {
  return FoundationSceneBuilder(foundation, sounds).build();
}

}  // namespace makeover::content
