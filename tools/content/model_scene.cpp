#include "model_scene.hpp"

#include <cmath>
#include <functional>

#include "art/accessory_art.hpp"
#include "art/background_art.hpp"
#include "art/dress_art.hpp"
#include "art/hair_art.hpp"
#include "art/interface_art.hpp"
#include "art/makeup_layers.hpp"
#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"
#include "art/tool_art.hpp"
#include "contact_checks.hpp"
#include "content_error.hpp"
#include "dot_layout.hpp"
#include "makeup/core/scene_layout.hpp"
#include "portrait_parts.hpp"
#include "scene_builder.hpp"
#include "scene_parts.hpp"
#include "tool_passage.hpp"
#include "tool_reach.hpp"

namespace makeover::content {

namespace {

// The game zooms the model onto an eye while its chain is painted, so the eye layers' stamps
// are drawn that much larger in the world.
constexpr double kEyeZoom = makeover::kEyeZoom;
// Tools wait off the screen where they later leave to, and slide into the slot.
constexpr Point kToolSlot{makeover::kToolSlot.x, makeover::kToolSlot.y};
// Tools wait off the screen, further out than where they leave to, so that no zoomed cheek
// reaches them; they slide into the slot and later leave to the exit.
constexpr Point kToolRest{makeover::kToolExitX + 2, makeover::kToolSlot.y};
constexpr Point kToolExit{makeover::kToolExitX, makeover::kToolSlot.y};
constexpr double kSlideSeconds = 2.0;  // as long as the zoom onto an eye
// The lens tray waits below the screen and rises to its place.
constexpr Point kLensTrayRest{0, -6.4};
// The powder puff waits below the slot, clear of the face it powders.
constexpr Point kPowderPark{1.25, -3.2};
// The model's poses: as she stands, and zoomed onto either eye.
constexpr ModelPose kUnzoomed{{0, 0}, 1};
constexpr ModelPose kRightEyeZoom{
    {makeover::kRightEyeZoomPosition.x, makeover::kRightEyeZoomPosition.y}, kEyeZoom};
constexpr ModelPose kLeftEyeZoom{
    {makeover::kLeftEyeZoomPosition.x, makeover::kLeftEyeZoomPosition.y}, kEyeZoom};

// Sorting orders, back to front.
// Guides lie under every makeup layer, so that none is drawn over paint already applied.
enum Order : int {
  kBackground = 0,
  kBody = 3,
  kDress = 6,
  kHand = 7,
  kNecklace = 8,
  kFace = 10,
  kBrows = 11,
  kIris = 12,
  kPowder = 13,
  kGuides = 14,
  kEyeLayers = 15,
  kOtherLayers = 30,
  kHair = 45,
  kSparkles = 55,
  kLensTray = 60,
  kLens = 61,
  kTools = 70,
};

// What a chain paints: one eye zoomed in, both eyes as she stands, or her face (where a step
// on an eye paints both eyes).
enum class Paints { RightEye, LeftEye, BothEyes, Face };

const Colour kNextGreen{0.16, 0.76, 0.55}, kSkipOrange{1.0, 0.62, 0.11},
    kDoneGreen{0.24, 0.8, 0.42}, kAgainPink{1.0, 0.36, 0.62}, kModelsViolet{0.6, 0.36, 0.96};

// The toast of the saved picture and the small copy of the picture in it, 9:16 like the screen.
constexpr Point kToastSize{780, 260};
constexpr Point kThumbnailSize{117, 208};
constexpr double kToastThumbnailX = -kToastSize.x / 2 + 110;

struct Layer {
  SceneObject* object = nullptr;
  SceneObject* dots = nullptr;
  SceneObject* stamp = nullptr;  // this step's stamp template
  std::string dotName;
  std::vector<Point> dotsAt;  // in the model's frame
  double dotRadius = 0;
  std::size_t beyondReach = 0;  // dots laid out where its tool's tip cannot go, left out
};

struct Tool {
  SceneObject* object = nullptr;
  SceneObject* tip = nullptr;
  Point tipAt;  // from the tool's origin
  double tipRadius = 0;
  Point grabAt;  // the middle of its drawing, where a finger takes it
  std::string where;
};

struct ChainParts {
  const StrokeStepKind* kind = nullptr;
  ModelPose pose;                    // the model's, while the chain's tools work
  std::vector<PoseSpan> firstWait;   // hers while its first tool waits with its dots on
  std::vector<PoseSpan> firstPoses;  // hers while its first tool comes in
  std::vector<Layer> layers;
  std::vector<Tool> tools;
  std::vector<const ContactRow*> rows;
};

class ModelSceneBuilder : SceneBuilder {
 public:
  ModelSceneBuilder(const ModelDescription& m, const SoundBank& sounds)
      : SceneBuilder(m), m_(m), sounds_(sounds) {}

  BuiltScene build() {
    makeRoots();
    portrait();
    powderLayer();
    eyeHandOff_ = strokeStepKindOf(m_.eyes).handOff;
    if (eyeHandOff_ == HandOff::Direct) {
      // One eye chain paints both eyes, and hands over to the other makeup in tool group 1.
      chain(0, Paints::BothEyes, m_.eyes, kEyeLayers);
      layerGroups_[1] = &doc_.object("lefteyemakeup", *model_);
      chain(1, Paints::Face, m_.other, kOtherLayers);
    } else {
      chain(toolGroupIndex(ToolGroup::RightEye), Paints::RightEye, m_.eyes, kEyeLayers);
      chain(toolGroupIndex(ToolGroup::LeftEye), Paints::LeftEye, m_.eyes, kEyeLayers);
      chain(toolGroupIndex(ToolGroup::OtherMakeup), Paints::Face, m_.other, kOtherLayers);
    }
    if (eyeHandOff_ == HandOff::Zoom) choiceHint();
    extras();
    lensTray();
    looks();
    sounds();
    interface();
    controller();
    steps();
    celebration();
    checkToolPassages();
    checkToolReaches();
    addHintCoach(doc_, art_, *canvas_);
    return finish();
  }

 private:
  // A picture's name is its file's stem: lower-case letters, digits and dashes only, whatever
  // the tool names hold (some have capitals or trailing blanks).
  std::string name(const std::string& part) const {
    std::string stem = m_.name + "-" + part;
    for (char& c : stem) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) c = '-';
    }
    return stem;
  }

  void makeRoots() {
    bg_ = &doc_.object("bg");
    model_ = &doc_.object("modle");
    tools_ = &doc_.object("tools");
    powderTools_ = &doc_.object("powdertools");
    lens_ = &doc_.object("lens");
    makeTemplates();
    controller_ = &doc_.object("controller");
    brush_ = &doc_.object("brush");
    makeInterfaceRoots();
    cueMusic(doc_, sounds_, doc_.object("music"), "makeup", m_.file.string() + ": ");
    celebration_ = &doc_.object("celebration");
    confetti_ = &doc_.object("confetti");
    finished_ = &doc_.object("finishedlook");
  }

  void portrait() {
    const Portrait& p = m_.model.portrait;
    const std::string room =
        art_.add(drawBackground(name("room"), m_.model.room, m_.model.where("backgrounds.room")));
    festive_ = art_.add(
        drawBackground(name("festive"), m_.model.festive, m_.model.where("backgrounds.festive")));
    backdrop(*bg_, room, kBackground);

    // Child 0 of the model holds the two lens targets, the irises she wears.
    eyes_ = &doc_.object("eyes", *model_);
    SceneObject& eyes = *eyes_;
    const std::string iris = art_.add(drawPortraitPart(m_.model, model(), PortraitPart::Iris));
    for (Side side : {Side::Right, Side::Left}) {
      doc_.object("oldlens", eyes)
          .at(eyeFrame(side).centre)
          .with("sprite", sprite(iris, kIris))
          .with("circle", {{"radius", eye::kIrisRadius}, {"enabled", false}});
    }
    const Picture& body = get(art_.add(drawPortraitPart(m_.model, model(), PortraitPart::Body)));
    doc_.object("body", *model_).at(body.centre()).with("sprite", sprite(body.name, kBody));
    look_.include(body.svg.bounds());
    dresses_ = nested(
        {"dresses", p.dress, PortraitPart::Dress, m_.model.dresses, "dress", "dresses", kDress},
        [&](const Look& l, const std::string& n, const std::string& where) {
          return drawDress(n, l, where);
        });
    const Picture& face = get(art_.add(drawPortraitPart(m_.model, model(), PortraitPart::Face)));
    doc_.object("face", *model_).at(face.centre()).with("sprite", sprite(face.name, kFace));
    const Picture& brows = get(art_.add(drawPortraitPart(m_.model, model(), PortraitPart::Brows)));
    doc_.object("brows", *model_).at(brows.centre()).with("sprite", sprite(brows.name, kBrows));
  }

  // The looks to choose from, nested so that whichever is chosen hides what was worn: the
  // choice hides its own first child, and each look's first child is the next look, the last
  // one's the look worn at the start.
  struct Choices {
    const char* holder;              // the object that holds them
    const Look& worn;                // at the start, as her portrait shows it
    PortraitPart wornPart;           // whose picture the worn look's is
    const std::vector<Look>& looks;  // to choose from, in the description's order
    std::string kind, listKey;       // "hair" and "hairs": the objects' and the list's names
    int order;                       // the sprites' sorting order
  };
  std::vector<SceneObject*> nested(
      const Choices& c,
      const std::function<Picture(const Look&, const std::string&, const std::string&)>& draw) {
    const std::vector<Look>& choices = c.looks;
    const std::string& kind = c.kind;
    const int order = c.order;
    SceneObject* parent = &doc_.object(c.holder, *model_);
    std::vector<SceneObject*> out;
    Point parentAt{0, 0};
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const std::string where = m_.model.where(c.listKey + "[" + std::to_string(i) + "]");
      const Picture& pic =
          get(art_.add(draw(choices[i], name(kind + std::to_string(i + 1)), where)));
      SceneObject& o = doc_.object(kind + std::to_string(i + 1), *parent);
      o.at(pic.centre() - parentAt).with("sprite", sprite(pic.name, order, "None", false));
      look_.include(pic.svg.bounds());
      out.push_back(&o);
      parent = &o;
      parentAt = pic.centre();
    }
    const Picture& w =
        get(art_.add(draw(c.worn, portraitPartName(model(), c.wornPart), m_.model.where(kind))));
    doc_.object(kind, *parent).at(w.centre() - parentAt).with("sprite", sprite(w.name, order));
    look_.include(w.svg.bounds());
    return out;
  }

  std::size_t model() const { return static_cast<std::size_t>(m_.modelIndex); }

  // One makeup layer: its picture's name and sorting order, its dots (their name and how many),
  // the stamp's size against the dots' spacing, how large the layer is seen while painted, the
  // label its coverage check reports under, whether it is in play at the start, and the tool
  // that paints it in the model's pose meanwhile: only dots its tip reaches are kept.
  struct LayerSpec {
    std::string pictureName;
    int order;
    std::string dotName;
    int dotCount;
    double stampFactor, zoom;
    std::string label;
    bool active;
    const ToolArt& tool;
    ModelPose pose;
  };
  Layer layer(SceneObject& parent, const LayerPlan& plan, const LayerSpec& spec) {
    const std::string& pictureName = spec.pictureName;
    const std::string& dotName = spec.dotName;
    const int order = spec.order, dotCount = spec.dotCount;
    const double stampFactor = spec.stampFactor, zoom = spec.zoom;
    const std::string& label = spec.label;
    const bool active = spec.active;
    const Picture& pic = get(art_.add(layerPicture(pictureName, plan)));
    const Picture& guide = get(art_.add(guidePicture(pictureName + "-guide", plan)));
    Layer l;
    l.object = &doc_.object(pictureName, parent);
    l.object->at(pic.centre()).with("sprite", sprite(pic.name, order, "Inside"));
    if (!active) l.object->inactive();
    // The guide, then the dot collider group.
    static_assert(kGuideChild == 0 && kDotGroupChild == 1);
    doc_.object("guide", *l.object)
        .at(guide.centre() - pic.centre())
        .with("sprite", sprite(guide.name, kGuides))
        .with("tween", fadePulseTween(0.3, 0.6));
    l.dots = &doc_.object("dots", *l.object);
    DotLayout layout = plan.dotLines.empty() ? layOutOverArea(plan.dotArea, dotCount)
                                             : layOutAlongLines(plan.dotLines, dotCount);
    const double dotRadius = std::max(0.03, 0.45 * layout.spacing);
    const ToolReach reach{
        "", spec.tool.tip, spec.tool.grabCentre, spec.tool.tipRadius, spec.pose, "", {}, dotRadius};
    l.beyondReach = std::erase_if(layout.dots, [&](Point d) { return !tipReaches(reach, d); });
    const double radius = stampRadius(layout, plan.painted, stampFactor);
    for (Point d : layout.dots) {
      doc_.object(dotName, *l.dots).at(d - pic.centre()).with("circle", {{"radius", dotRadius}});
    }
    l.dotName = dotName;
    l.dotsAt = layout.dots;
    l.dotRadius = dotRadius;
    // The stamp: the dab, its half-opaque edge at the revealing radius, as large in the world as
    // the layer is seen while it is painted.
    const double diameter = 2 * radius / kDabHalfAlphaShare * zoom;
    l.stamp = &doc_.object("stamp " + pictureName, *templates_);
    l.stamp->scaled(diameter).with("spriteMask", {{"image", dab_}});
    CoverageJob job{label, pic.pngFile(), pic.svg.bounds(), layout.dots, radius, plan.painted};
    checkShapeCoverage(job);
    out_.coverage.push_back(std::move(job));
    dotCounts_[l.dots] = layout.dots.size();
    return l;
  }

  ToolArt toolArt(const std::string& toolName, const Look& look, const std::string& where) {
    return drawTool(name("tool-" + toolName), look.style, look.colour, look.accent, where);
  }

  Tool tool(SceneObject& group, const std::string& toolName, ToolArt art, const std::string& where,
            bool active) {
    const std::string pictureName = art.picture.name;
    const Point tip = art.tip;
    const double tipRadius = art.tipRadius;
    const Point grab = art.grabSize, grabAt = art.grabCentre;
    art_.add(std::move(art.picture));
    Tool t;
    t.tipAt = tip;
    t.tipRadius = tipRadius;
    t.grabAt = grabAt;
    t.where = place(where);
    t.object = &doc_.object(toolName, group);
    t.object->at(kToolRest)
        .with("sprite", sprite(pictureName, kTools))
        .with("box", {{"size", Json::array({grab.x, grab.y})},
                      {"offset", Json::array({grabAt.x, grabAt.y})}});
    t.object->behaviour("MoneDrag");
    t.object->behaviour("ToolSide");
    if (!active) t.object->inactive();
    t.tip = &doc_.object("tip", *t.object);
    t.tip->at(tip).with("circle", {{"radius", tipRadius}});
    return t;
  }

  void powderLayer() {
    if (!m_.powder) return;
    const PowderDescription& p = *m_.powder;
    const PowderRow row = powderRowOf(p);
    const int count = dotsWanted(p.dots, row.completion);
    const std::string label = place(p.where) + " (" + row.tool + ")";
    if (count < row.completion) checkDotCount(p.where, row.tool, row.dot, count, row.completion);
    ToolArt art = toolArt(std::string(row.tool), p.tool, p.where + "tool.");
    powder_ = layer(*model_, planPowderVeil(p),
                    {name("powder"), kPowder, std::string(row.dot), count, p.stamp, 1.0, label,
                     true, art, kUnzoomed});
    checkDotCount(p.where, row.tool, row.dot, dotCounts_[powder_.dots], row.completion,
                  powder_.beyondReach);
    powderTool_ =
        tool(*powderTools_, std::string(row.tool), std::move(art), p.where + "tool.", true);
    powderTool_.object->with("tween", slideTween(kPowderPark, 1.2));
  }

  // A step on an eye in a chain that is not zoomed paints both eyes at once.
  static LayerPlan bothEyes(const PaintStep& step) {
    LayerPlan plan = planLayer(step, Side::Right);
    const LayerPlan left = planLayer(step, Side::Left);
    plan.painted.insert(plan.painted.end(), left.painted.begin(), left.painted.end());
    plan.dotArea.insert(plan.dotArea.end(), left.dotArea.begin(), left.dotArea.end());
    plan.dotLines.insert(plan.dotLines.end(), left.dotLines.begin(), left.dotLines.end());
    plan.draw = [right = plan.draw, left = left.draw](Svg& svg) {
      right(svg);
      left(svg);
    };
    return plan;
  }

  void chain(std::size_t group, Paints paints, const Chain& c, int firstOrder) {
    ChainParts& parts = chains_[group];
    parts.kind = &strokeStepKindOf(c);
    const bool eyeChain = paints != Paints::Face;
    const bool zoomed = paints == Paints::RightEye || paints == Paints::LeftEye;
    const std::size_t role = paints == Paints::LeftEye ? 1 : eyeChain ? 0 : 2;
    static const char* kGroups[] = {"righteyetools", "lefteyetools", "othertools"};
    static const char* kLayers[] = {"righteyemakeup", "lefteyemakeup", "othermakeup"};
    SceneObject& tools = *(toolGroups_[group] = &doc_.object(kGroups[role], *tools_));
    SceneObject& layers = *(layerGroups_[role] = &doc_.object(kLayers[role], *model_));
    const std::string sideName = paints == Paints::RightEye  ? "right"
                                 : paints == Paints::LeftEye ? "left"
                                 : eyeChain                  ? "eyes"
                                                             : "face";
    parts.pose = paints == Paints::RightEye  ? kRightEyeZoom
                 : paints == Paints::LeftEye ? kLeftEyeZoom
                                             : kUnzoomed;
    // The right eye's first tool comes in as the model zooms onto it; the left eye's as she
    // zooms onto that eye, from standing or from the right eye.
    if (paints == Paints::RightEye) {
      parts.firstPoses = {{kUnzoomed, kRightEyeZoom}};
    } else if (paints == Paints::LeftEye) {
      parts.firstPoses = {{kUnzoomed, kLeftEyeZoom}, {kRightEyeZoom, kLeftEyeZoom}};
    } else {
      parts.firstPoses = {{kUnzoomed, kUnzoomed}};
    }
    parts.firstWait = parts.firstPoses;
    // The other makeup's first layer comes on as the model zooms out from either eye; its tool
    // comes in once she stands.
    if (paints == Paints::Face && eyeHandOff_ != HandOff::Direct) {
      parts.firstWait = {{kLeftEyeZoom, kUnzoomed}, {kRightEyeZoom, kUnzoomed}};
    }
    for (std::size_t k = 0; k < c.steps.size(); ++k) {
      const PaintStep& step = c.steps[k];
      const ContactRow& row = contactRowOf(*parts.kind, step);
      const bool onEyes = isEyeRegion(step.region);
      if (eyeChain && !onEyes) {
        throw ContentError(step.where + "region: \"" + step.region.kind +
                           "\" does not lie on an eye, where this chain paints");
      }
      const int count = dotsWanted(step.dots, row.completion);
      checkDotCount(step.where, step.tool, row.dot, count, row.completion);
      const std::string label = place(step.where) + " (" + step.tool + ")" +
                                (onEyes ? ", " + (zoomed ? sideName + " eye" : "both eyes") : "");
      // The first step of a chain the scene starts: without a powder step, the first eye's.
      const bool startsActive = group == 0 && k == 0 && !m_.powder;
      const LayerPlan plan = paints == Paints::LeftEye ? planLayer(step, Side::Left)
                             : onEyes && !zoomed       ? bothEyes(step)
                                                       : planLayer(step, Side::Right);
      const Colour accent = step.colours.size() > 1 ? step.colours[1] : kWhite;
      ToolArt art = toolArt(step.tool, {step.look, step.colours[0], accent}, step.where + "look: ");
      Layer l = layer(
          layers, plan,
          {name(sideName + "-" + step.tool), firstOrder + static_cast<int>(k), std::string(row.dot),
           count, step.stamp, zoomed ? kEyeZoom : 1.0, label, startsActive, art, parts.pose});
      checkDotCount(step.where, step.tool, row.dot, dotCounts_[l.dots], row.completion,
                    l.beyondReach);
      Tool t = tool(tools, step.tool, std::move(art), step.where + "look: ", startsActive);
      t.where = place(step.where);
      // The first eye tools slide in by their authored tween: the first one when the powder
      // step hands over (or the scene starts), the left one when the controller starts its chain.
      if (eyeChain && k == 0) t.object->with("tween", slideTween(kToolSlot, kSlideSeconds));
      parts.layers.push_back(l);
      parts.tools.push_back(t);
      parts.rows.push_back(&row);
    }
  }

  // What some models wear beyond the portrait: the necklace their chain's end puts on, and the
  // hand whose back a tattoo goes on.
  void extras() {
    const bool necklaceEnding = strokeStepKindOf(m_.other).handOff == HandOff::Necklace;
    const std::string where = m_.file.string() + ": ";
    if (necklaceEnding != m_.necklace.has_value()) {
      throw ContentError(where + "necklace: " +
                         (necklaceEnding ? "the other makeup ends by putting on a necklace: "
                                           "describe it"
                                         : "only a chain that ends with a necklace puts one on"));
    }
    if (m_.necklace) {
      const Picture& pic = get(art_.add(drawNecklace(name("necklace"), *m_.necklace)));
      necklace_ = &doc_.object("necklace", *model_);
      necklace_->at(pic.centre()).inactive().with("sprite", sprite(pic.name, kNecklace));
    }
    if (m_.hand) {
      const Picture& pic = get(art_.add(drawHand(name("hand"), m_.model.portrait)));
      doc_.object("hand", *model_)
          .at(*m_.hand + pic.centre())
          .with("sprite", sprite(pic.name, kHand));
    }
  }

  // Tool group 2's last child: what shows by the next and skip buttons after the right eye.
  // The right eye's last step slides it in as its next tool; the controller hides it.
  void choiceHint() {
    const Picture& pic = get(art_.add(drawChoiceHint("choice-hint")));
    hint_ = &doc_.object("choicehint", *toolGroups_[toolGroupIndex(ToolGroup::OtherMakeup)]);
    hint_->at(kToolRest)
        .tagged("hint")
        .with("sprite", sprite(pic.name, kTools))
        .with("tween", pulseTween(1.1, 0.5));
  }

  void lensTray() {
    const Picture& tray = get(art_.add(drawLensTray(name("lens-tray"), m_.lens)));
    const std::string lens = art_.add(drawIris(name("lens"), m_.lens));
    lens_->at(kLensTrayRest).inactive().with("sprite", sprite(tray.name, kLensTray));
    for (double x : {-kLensWellX, kLensWellX}) {
      SceneObject& l = doc_.object("lensnew", *lens_);
      l.at(x, 0)
          .scaled(kLensInTrayScale)
          .with("sprite", sprite(lens, kLens))
          .with("circle", {{"radius", eye::kIrisRadius * 0.9}});
      l.behaviour("MoneDrag");
      l.behaviour("eyelens");
      // The hint shows the right lens first, at once as the tray comes, dragged onto the
      // nearest eye; then the left.
      addHint(doc_, l, {.rank = x > 0 ? kHintFirst : kHintThen, .goals = eyes_, .atOnce = x > 0});
    }
  }

  void looks() {
    hairs_ = nested({"hairs", m_.model.portrait.hair, PortraitPart::Hair, m_.model.hairs, "hair",
                     "hairs", kHair},
                    [&](const Look& l, const std::string& n, const std::string& where) {
                      return drawHair(n, l, where);
                    });
  }

  void sounds() {
    const std::string where = m_.file.string() + ": ";
    brush_->with("audio", {{"sound", useSound(doc_, sounds_, "brush", where)}, {"volume", 0.6}});
    clicks_->with("audio", {{"sound", useSound(doc_, sounds_, "click", where)}, {"volume", 0.8}});
    fanfare_ = &doc_.object("fanfare", *finished_);
    fanfare_->with("audio", {{"sound", useSound(doc_, sounds_, "chime", where)}, {"volume", 0.7}});
    cheer_ = &doc_.object("cheer", *finished_);
    cheer_->with("audio", {{"sound", useSound(doc_, sounds_, "i-like-it", where)}});
  }

  SceneObject& button(SceneObject& parent, const std::string& objectName, const Picture& pic,
                      Point at, Json onClick) {
    return addButton(doc_, parent, objectName, pic, at, std::move(onClick));
  }

  void interface() {
    photoFrame_ = &doc_.object("photoframe", *canvas_);
    photoFrame_->inactive();
    for (FramePiece& piece :
         drawPhotoFrame("photo-frame", Colour{0.61, 0.36, 0.96}, Colour{1, 0.36, 0.62})) {
      const Picture& pic = get(art_.add(std::move(piece.picture)));
      Json image = uiImage(pic, false);
      image["growsWithView"] = Json::array({piece.stretch.x, piece.stretch.y});
      doc_.object(pic.name, *photoFrame_)
          .at(pic.centre())
          .anchored(piece.anchor.x, piece.anchor.y)
          .with("image", std::move(image));
    }

    top_ = addTopButtons(doc_, art_, *canvas_, *uibtns_).holder;

    const Picture& next = get(art_.add(drawRoundButton("button-next", "next", kNextGreen, 250)));
    nextbtn_ = &button(*canvas_, "nextbtn", next, {190, -700},
                       listener(*controller_, "modleonemanager", "nextbtnAfterRight"));
    nextbtn_->anchored(0, -1).inactive().with("tween", pulseTween(1.08, 0.55));
    addHint(doc_, *nextbtn_, {});
    const Picture& skip = get(art_.add(drawRoundButton("button-skip", "skip", kSkipOrange, 210)));
    skipbtn_ = &button(*canvas_, "skipbtn", skip, {-210, -700},
                       listener(*controller_, "modleonemanager", "skipwithad"));
    skipbtn_->anchored(0, -1).inactive();

    hairbtn_ =
        choicePanel("hairbtn", "hairbtnfunc", hairs_, [&](std::size_t i, const std::string& n) {
          return drawHairThumbnail(n, m_.model.portrait, m_.model.hairs[i], 230,
                                   m_.model.where("hairs[" + std::to_string(i) + "]"));
        });
    dressbtn_ =
        choicePanel("dressbtn", "dressbtnfunc", dresses_, [&](std::size_t i, const std::string& n) {
          return drawDressThumbnail(n, m_.model.portrait, m_.model.dresses[i], 230,
                                    m_.model.where("dresses[" + std::to_string(i) + "]"));
        });

    const Picture& done = get(art_.add(drawRoundButton("button-done", "done", kDoneGreen, 250)));
    // Low at the right, over the shoulder: the finished face stays in full view.
    donebtn_ = &button(*canvas_, "donebtn", done, {330, -790},
                       listener(*finished_, "FinishedLook", "celebrate"));
    donebtn_->anchored(0, -1).inactive().with("tween", pulseTween(1.08, 0.55));
    addHint(doc_, *donebtn_, {});

    // The toast, at the top under the corner buttons: the saved picture, small, and a few words.
    const Picture& note = get(art_.add(drawNotePanel("saved-note", kToastSize.x, kToastSize.y,
                                                     {kToastThumbnailX, 0}, kThumbnailSize)));
    note_ = &doc_.object("savednote", *canvas_);
    note_->at(0, 640).inactive().with("image", uiImage(note, false));
    thumbnail_ = &doc_.object("savedpicture", *note_);
    thumbnail_->at(kToastThumbnailX, 0)
        .with("image", {{"size", Json::array({kThumbnailSize.x, kThumbnailSize.y})},
                        {"raycastTarget", false}});
    noteText_ = &doc_.object("savedtext", *note_);
    noteText_->at(80, 0).with("text", {{"text", ""},
                                       {"fontSize", 40},
                                       {"color", rgba(0.35, 0.2, 0.55)},
                                       {"size", Json::array({500, 170})}});

    // The two ways on, large, low over her shoulders: her again, or another model.
    endButtons_ = &doc_.object("endbuttons", *canvas_);
    endButtons_->anchored(0, -1).inactive();
    const Picture& again = get(art_.add(drawRoundButton("button-again", "again", kAgainPink, 280)));
    SceneObject& againButton = button(*endButtons_, "againbtn", again, {-230, -760},
                                      listener(*finished_, "FinishedLook", "playAgain"));
    againButton.with("tween", pulseTween(1.06, 0.6));
    addHint(doc_, againButton, {});
    const Picture& another =
        get(art_.add(drawRoundButton("button-models", "models", kModelsViolet, 280)));
    button(*endButtons_, "otherbtn", another, {230, -760},
           listener(*uibtns_, "Uibtns", "returnToselection"));
  }

  SceneObject* choicePanel(const std::string& objectName, const std::string& method,
                           const std::vector<SceneObject*>& looks,
                           const std::function<Picture(std::size_t, const std::string&)>& thumb) {
    const Picture& panel =
        get(art_.add(drawPanel("choice-panel", 1000, 320, Colour{1, 0.55, 0.78})));
    SceneObject& p = doc_.object(objectName, *canvas_);
    // Inactive and shrunk to nothing: the controller grows it in.
    p.at(0, -690).anchored(0, -1).scaled(0).inactive().with("image", uiImage(panel, true));
    for (std::size_t i = 0; i < looks.size(); ++i) {
      const Picture& t = get(art_.add(thumb(i, name(objectName + "-" + std::to_string(i + 1)))));
      SceneObject& b = button(p, objectName + std::to_string(i + 1), t,
                              {-310.0 + 310.0 * static_cast<double>(i), 0},
                              listener(*controller_, "modleonemanager", method, *looks[i]));
      if (i == 0) addHint(doc_, b, {});
      // The last look opens after a rewarded advert, for good: a lock over its button.
      if (i + 1 == looks.size()) {
        const Picture& lock =
            get(art_.add(drawRoundButton("button-unlock", "unlock", kSkipOrange, 170)));
        SceneObject& u = doc_.object("unlock", b);
        u.at(70, -70)
            .with("image", uiImage(lock, true))
            .with("button", {{"onClick", Json::array()}});
        u.behaviour("rewardedvideoAdd")["UniqueId"] = "unlock-" + m_.name + "-" +
                                                      objectName.substr(0, objectName.size() - 3) +
                                                      std::to_string(i + 1);
      }
    }
    return &p;
  }

  void controller() {
    Json& f = controller_->behaviour("modleonemanager");
    f["modle"] = model_->id();
    f["righteyemakeup"] = layerGroups_[toolGroupIndex(ToolGroup::RightEye)]->id();
    f["lefteyemakeup"] = layerGroups_[toolGroupIndex(ToolGroup::LeftEye)]->id();
    f["othermakeup"] = layerGroups_[toolGroupIndex(ToolGroup::OtherMakeup)]->id();
    f["tools"] = tools_->id();
    f["lens"] = lens_->id();
    f["hairbtn"] = hairbtn_->id();
    f["dressbtn"] = dressbtn_->id();
    f["bg"] = bg_->id();
    f["newbg"] = festive_;
    f["donebtn"] = donebtn_->id();
    // Without a powder step the scene starts the right eye's first tool itself.
    f["check"] = !m_.powder.has_value();
    f["bursh"] = brush_->id();
    f["nextbtn"] = nextbtn_->id();
    f["skipbtn"] = skipbtn_->id();
    if (necklace_) f["necklace"] = necklace_->id();
  }

  void steps() {
    for (std::size_t g = 0; g < 3; ++g) {
      ChainParts& c = chains_[g];
      for (std::size_t k = 0; k < c.layers.size(); ++k) {
        const bool last = k + 1 == c.layers.size();
        Json& f = c.tools[k].tip->behaviour(std::string(c.kind->className));
        f["currentObj"] = c.layers[k].object->id();
        f["nextObj"] = last ? Json() : Json(c.layers[k + 1].object->id());
        if (c.kind->groups == DotGroups::Fields) {
          f["currentcol"] = c.layers[k].dots->id();
          f["nextcol"] = last ? Json() : Json(c.layers[k + 1].dots->id());
        }
        f["spritemask"] = c.layers[k].stamp->id();
        f["maskparent"] = holder_->id();
        if (!last) {
          f["nexttool"] = c.tools[k + 1].object->id();
        } else if (g == 0 && c.kind->handOff == HandOff::Zoom) {
          // The right eye ends with the next and skip buttons: the hint slides in beside them.
          f["nexttool"] = hint_->id();
        }
      }
    }
    // The right eye's first layer starts the zoom onto its eye as soon as it shows; where the
    // right eye's chain hands over without a zoom, the left eye's first layer zooms onto it.
    if (eyeHandOff_ != HandOff::Direct) {
      Json& cue =
          chains_[toolGroupIndex(ToolGroup::RightEye)].layers[0].object->behaviour("CueOnShow");
      cue["target"] = controller_->id();
      cue["component"] = "modleonemanager";
      cue["method"] = "zoomRight";
    }
    if (eyeHandOff_ == HandOff::Reset) {
      Json& zoom =
          chains_[toolGroupIndex(ToolGroup::LeftEye)].layers[0].object->behaviour("ZoomOnShow");
      zoom["target"] = model_->id();
      zoom["scale"] = kEyeZoom;
      zoom["position"] = Json::array({kLeftEyeZoom.at.x, kLeftEyeZoom.at.y, 0});
      zoom["seconds"] = kSlideSeconds;
    }
    // Every tool shows its drag onto its dots; the scene's first shows it at once.
    const Tool* first = m_.powder ? &powderTool_ : &chains_[0].tools[0];
    auto hint = [&](const Tool& t, const Layer& l) {
      addHint(doc_, *t.object, {.goals = l.dots, .tipAt = t.tipAt, .atOnce = &t == first});
    };
    if (m_.powder) hint(powderTool_, powder_);
    for (const ChainParts& c : chains_) {
      for (std::size_t k = 0; k < c.tools.size(); ++k) hint(c.tools[k], c.layers[k]);
    }
    if (m_.powder) {
      Json& f = powderTool_.tip->behaviour(m_.powder->className);
      f["tool"] = powderTool_.object->id();
      f["currentObj"] = powder_.object->id();
      f["nextObj"] = chains_[toolGroupIndex(ToolGroup::RightEye)].layers[0].object->id();
      f["spritemask"] = powder_.stamp->id();
      f["maskparent"] = holder_->id();
      f["nexttool"] = chains_[toolGroupIndex(ToolGroup::RightEye)].tools[0].object->id();
    }
  }

  // No tool may paint by itself: on its way into the slot, waiting there and on its way out its
  // tip must miss every dot that can take a stamp meanwhile.
  void checkToolPassages() const {
    auto check = [](const Tool& t, const std::string& label, const std::string& passage, Point from,
                    Point to, std::vector<PoseSpan> poses, const Layer& dots) {
      checkToolPassage({label, passage, from + t.tipAt, to + t.tipAt, t.tipRadius, std::move(poses),
                        dots.dotName, dots.dotsAt, dots.dotRadius});
    };
    auto still = [](ModelPose p) { return PoseSpan{p, p}; };
    if (m_.powder) {
      const std::string label = place(m_.powder->where) + " (" + powderTool_.object->name() + ")";
      check(powderTool_, label, "on its way to where it waits", kToolRest, kPowderPark,
            {still(kUnzoomed)}, powder_);
    }
    for (std::size_t g = 0; g < 3; ++g) {
      const ChainParts& c = chains_[g];
      for (std::size_t k = 0; k < c.tools.size(); ++k) {
        const Tool& t = c.tools[k];
        const std::string label = t.where + " (" + t.object->name() + ")";
        const std::vector<PoseSpan> poses = k == 0 ? c.firstPoses : std::vector{still(c.pose)};
        if (k == 0) {
          check(t, label, "while it waits to come in", kToolRest, kToolRest, c.firstWait,
                c.layers[k]);
        }
        check(t, label, "on its way into the slot or waiting there", kToolRest, kToolSlot, poses,
              c.layers[k]);
        // Leaving, it passes the next step's dots as they come on.
        if (k + 1 < c.tools.size()) {
          check(t, label, "on its way out of the slot", kToolSlot, kToolExit, {still(c.pose)},
                c.layers[k + 1]);
        }
      }
    }
  }

  // Every dot of a step lies where its tool's tip goes, the finger on the handle on the screen.
  void checkToolReaches() const {
    auto check = [](const Tool& t, ModelPose pose, const Layer& dots) {
      checkToolReach({t.where + " (" + t.object->name() + ")", t.tipAt, t.grabAt, t.tipRadius, pose,
                      dots.dotName, dots.dotsAt, dots.dotRadius});
    };
    if (m_.powder) check(powderTool_, kUnzoomed, powder_);
    for (const ChainParts& c : chains_) {
      for (std::size_t k = 0; k < c.tools.size(); ++k) check(c.tools[k], c.pose, c.layers[k]);
    }
  }

  void celebration() {
    celebration_->inactive();
    const Picture& ring = get(art_.add(drawSparkleRing("sparkle-ring")));
    doc_.object("sparkles", *celebration_)
        .at(kFaceCentreX, 0.5)
        .with("sprite", sprite(ring.name, kSparkles))
        .with("tween", pulseTween(1.06, 0.7));
    const std::string confetti = art_.add(drawConfettiPiece("confetti"));
    struct Popper {
      Point at;
      double direction;
      Json colour;
    };
    const Popper poppers[] = {{{-2.9, -5.2}, 68, rgba(1, 0.42, 0.66)},
                              {{-2.9, -5.2}, 76, rgba(1, 0.84, 0.3)},
                              {{2.9, -5.2}, 112, rgba(0.3, 0.82, 0.78)},
                              {{2.9, -5.2}, 104, rgba(0.66, 0.5, 1)}};
    confetti_->inactive();
    for (const Popper& p : poppers) {
      doc_.object("popper", *confetti_)
          .at(p.at)
          .with("particles", particles(confetti, p.colour,
                                       {.rate = 36,
                                        .lifetime = 2.6,
                                        .speed = 8.5,
                                        .spread = 26,
                                        .direction = p.direction,
                                        .gravity = 5.5,
                                        .size = 0.17,
                                        .playing = true}));
    }
    Json& f = finished_->behaviour("FinishedLook");
    f["button"] = donebtn_->id();
    f["celebration"] = celebration_->id();
    f["confetti"] = confetti_->id();
    f["frame"] = photoFrame_->id();
    f["hideForPhoto"] = top_->id();
    f["note"] = note_->id();
    f["noteText"] = noteText_->id();
    f["thumbnail"] = thumbnail_->id();
    f["endButtons"] = endButtons_->id();
    f["fanfare"] = fanfare_->id();
    f["cheer"] = cheer_->id();
    f["pictureName"] = m_.name;
    f["model"] = model_->id();
    f["lookTop"] = look_.maxY;
    f["lookBottom"] = face::kBustCut;
    f["lookMiddle"] = look_.centre().x;
    f["frameTop"] = kPhotoFrameTop;
    f["frameBottom"] = kPhotoFrameBottom;
  }

  const ModelDescription& m_;
  const SoundBank& sounds_;
  std::string festive_;
  SceneObject *bg_{}, *model_{}, *tools_{}, *powderTools_{}, *lens_{}, *controller_{}, *brush_{},
      *celebration_{}, *confetti_{}, *finished_{};
  SceneObject *eyes_{}, *hint_{}, *photoFrame_{}, *top_{}, *nextbtn_{}, *skipbtn_{}, *hairbtn_{},
      *dressbtn_{}, *donebtn_{}, *note_{}, *noteText_{}, *thumbnail_{}, *endButtons_{}, *fanfare_{},
      *cheer_{};
  SceneObject* toolGroups_[3] = {};
  SceneObject* layerGroups_[3] = {};
  std::vector<SceneObject*> hairs_, dresses_;
  Bounds look_;  // her body, dresses and hairs, in her frame: the ending shows them to the cut
  Layer powder_;
  HandOff eyeHandOff_ = HandOff::Zoom;
  SceneObject* necklace_ = nullptr;
  Tool powderTool_;
  ChainParts chains_[3];
  std::map<const SceneObject*, std::size_t> dotCounts_;
};

}  // namespace

BuiltScene buildModelScene(const ModelDescription& model, const SoundBank& sounds) {
  return ModelSceneBuilder(model, sounds).build();
}

}  // namespace makeover::content
