#include "spa_scene.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "art/background_art.hpp"
#include "art/interface_art.hpp"
#include "art/portrait_art.hpp"
#include "art/portrait_geometry.hpp"
#include "art/spa_art.hpp"
#include "art/tool_art.hpp"
#include "content_error.hpp"
#include "dot_layout.hpp"
#include "flow/scene_plan.hpp"
#include "makeup/core/scene_layout.hpp"
#include "portrait_parts.hpp"
#include "scene_builder.hpp"
#include "scene_parts.hpp"
#include "spa/spa_layout.hpp"
#include "spa/spa_tags.hpp"
#include "tool_reach.hpp"

namespace makeover::content {

namespace {

namespace L = makeover::spa_layout;
namespace tags = makeover::spa_tags;

// Tools wait off the screen to the right, at the height they work at.
constexpr double kToolsWaitX = 4.2;
// Tools rest by her chin, at the lower right, above the button panel (its top edge is at
// -3.46), so that a child sees the whole tool she is to pick up.
// The crack tool lies at a slant until it is picked up.
constexpr Point kCrackToolRest{1.2, -2.85};
constexpr double kCrackToolSlant = 30;
constexpr double kTrimmerY = -2.7;
// The lip bottle's and the mask tool's places are local positions; their parent lifts them.
constexpr double kRaisedToolsY = 0.7;
// The pimple tools' parent: its scale maps their local slot onto the tool slot every scene's
// tools work from.
constexpr double kPimpleParentScale = 0.045;
constexpr Point kPimpleParentAt{makeover::kToolSlot.x - kPimpleParentScale * L::kPimpleToolSlot.x,
                                makeover::kToolSlot.y - kPimpleParentScale* L::kPimpleToolSlot.y};
// The canvas: 1080 x 1920, y up; world pictures shown on it at this many pixels per unit.
constexpr double kCanvasPerUnit = 192;

// Sorting orders, back to front.
enum Order : int {
  // These values share one scale with the portrait parts' own orders, which come from
  // PortraitOrders, so a new value has to fit between those as well.
  kBackground = 0,
  kTowel = 6,
  kSpots = 13,
  // Equal to the spots' order, so the numbers alone do not rank these two layers against each
  // other.
  kPinkDust = 13,
  kSmallPimples = 14,
  kCracks = 15,
  kUpperLip = 16,
  kCrackedLips = 17,
  // One above the cracked lips, so the neat lips cover them while both are shown.
  kNeatLips = 18,
  kBlackMask = 19,
  kPimpleBump = 20,
  kPimpleHead = 21,
  kPimpleHalo = 22,
  kStrayHairs = 23,
  // Just below the tools, so a pimple tool is drawn over the track round its own tip.
  kSqueezeTrack = 58,
  kTools = 60,
  // Above its parent, the bottle, which is drawn at kTools.
  kApplicator = 61,
};

// What stamped() hands on: the stamp goes into the tool's tip behaviour, the dots group into the
// controller's fields, and the places and radius into checkReach().
struct StampedStep {
  std::string label;
  SceneObject* dots = nullptr;
  SceneObject* stamp = nullptr;
  std::vector<Point> dotPlaces;  // in the model's frame
  double dotRadius = 0;
};

struct BuiltTool {
  SceneObject* object = nullptr;
  SceneObject* tip = nullptr;
  Point tipAt;  // from the tool's position
  double tipRadius = 0;
  Point grabAt;  // the middle of its drawing, where a finger takes it
};

class SpaSceneBuilder : SceneBuilder {
 public:
  // Holds references to all three arguments, so they must outlive the builder. The file's name
  // with ": " after it becomes the opening of the error messages; place() takes the colon off
  // again where the text runs on.
  SpaSceneBuilder(const SpaDescription& s, const std::vector<Model>& models,
                  const SoundBank& sounds)
      : SceneBuilder(s), s_(s), models_(models), sounds_(sounds), where_(s.file.string() + ": ") {}

  BuiltScene build() {
    roots();
    portrait();
    flaws();
    tools();
    sounds();
    interface();
    controller();
    checkReach();
    checkToolReaches();
    addHintCoach(doc_, art_, *canvas_);
    return finish();
  }

 private:
  // Takes the picture by value: passing a layer's picture copies it, and the layer can still be
  // read afterwards. What comes back is the asset name that sprites refer to.
  std::string add(Picture p) { return art_.add(std::move(p)); }

  void roots() {
    bg_ = &doc_.object("bg");
    model_ = &doc_.object("SPAmodle");
    toolsRoot_ = &doc_.object("tools");
    makeTemplates();
    controller_ = &doc_.object("spa");
    portraitSwap_ = &doc_.object("portrait");
    makeInterfaceRoots();
    cueMusic(doc_, sounds_, doc_.object("music"), "makeup", where_);
  }

  // The spa portrait in model 0's pictures, with every model's waiting to be worn.
  void portrait() {
    backdrop(*bg_, add(drawBackground(s_.name + "-room", s_.room, where_ + "room: ")), kBackground);
    // The sprites below name their pictures through portraitPartName() without adding them, so
    // they depend on this call having listed those pictures.
    addAllPortraitParts(art_, models_);
    const PortraitOrders orders;
    // Uses the first place only, which suits parts that sit once on the portrait; the irises have
    // several places and get their own loop below.
    auto part = [&](PortraitPart p, SceneObject& parent) -> SceneObject& {
      const Point place = portraitPartPlaces(p)[0];
      return doc_.object(std::string(portraitPartKey(p)), parent)
          .at(place)
          .with("sprite", sprite(portraitPartName(0, p), orders.of(p)));
    };
    SceneObject& body = part(PortraitPart::Body, *model_);
    const Picture& towel = get(add(drawSpaTowel("spa-towel")));
    doc_.object("towel", *model_).at(towel.centre()).with("sprite", sprite(towel.name, kTowel));
    SceneObject& face = part(PortraitPart::Face, *model_);
    SceneObject& brows = part(PortraitPart::Brows, *model_);
    // Both the swap behaviour and the controller get this one holder's id, so the irises under it
    // are handled as a group.
    eyes_ = &doc_.object("eyeballs", *model_);
    for (Point at : portraitPartPlaces(PortraitPart::Iris)) {
      doc_.object("iris", *eyes_)
          .at(at)
          .with("sprite", sprite(portraitPartName(0, PortraitPart::Iris), orders.iris));
    }
    // Under this object stand holders with the models' pictures, one holder for each kind of part;
    // the swap behaviour receives the holders' ids next to the ids of the parts it changes.
    SceneObject& pictures = doc_.object("portraitpictures");
    Json& f = portraitSwap_->behaviour("PortraitSwap");
    f["skin"] = face.id();
    f["eyes"] = eyes_->id();
    f["body"] = body.id();
    f["brows"] = brows.id();
    const std::size_t n = models_.size();
    f["skinPictures"] =
        placePictureHolder(doc_, pictures, art_, n, PortraitPart::Face, "skins").id();
    f["eyePictures"] =
        placePictureHolder(doc_, pictures, art_, n, PortraitPart::Iris, "irises").id();
    f["bodyPictures"] =
        placePictureHolder(doc_, pictures, art_, n, PortraitPart::Body, "bodies").id();
    f["browPictures"] =
        placePictureHolder(doc_, pictures, art_, n, PortraitPart::Brows, "brows").id();
    // Kept because the hair object does not exist yet: flaws() makes it last and writes the two
    // missing fields through this pointer, which must stay valid until then.
    swapFields_ = &f;
    hairPictures_ = &placePictureHolder(doc_, pictures, art_, n, PortraitPart::Hair, "hairs");
  }

  // A layer sprite placed at its picture's centre in the model's frame.
  SceneObject& layer(SceneObject& parent, const std::string& objectName, const Picture& pic,
                     int order, const char* mask = "None") {
    // Needs only the picture's centre and name, so a caller may place the layer before adding its
    // picture, as several do. "Outside" hides the sprite under the stamps, "Inside" shows it only
    // there, and "None" ignores them.
    return doc_.object(objectName, parent)
        .at(pic.centre())
        .with("sprite", sprite(pic.name, order, mask));
  }

  // A stamped step's dots: the key its count and label go by, their group's name and their tag,
  // how many the description asks for (0: a few more than needed) and how many the step needs.
  // `armed`: the dots' trigger areas start enabled (otherwise the step's button enables them).
  // With `reachedBy`, only dots that tool's tip reaches are kept.
  struct StampedDots {
    const char* key;
    const char* group;
    std::string_view tag;
    int wanted, needed;
    bool armed = true;
    const ToolArt* reachedBy = nullptr;
  };

  // Dots laid over `layer`'s area for a stamped step, their stamp, and its coverage check.
  StampedStep stamped(const SpaLayer& l, const StampedDots& spec) {
    const std::string key = spec.key;
    const std::string dotTag(spec.tag);
    const int wanted = spec.wanted, needed = spec.needed;
    const bool armed = spec.armed;
    const int count = wanted > 0 ? wanted : needed + needed / 6 + 2;
    if (count < needed) {
      throw ContentError(where_ + "dots." + key + ": " + std::to_string(count) +
                         " dots are fewer than the " + std::to_string(needed) + " the step needs");
    }
    DotLayout layout = layOutOverArea(l.dotArea, count);
    const double dotRadius = std::max(0.03, 0.45 * layout.spacing);
    if (const ToolArt* tool = spec.reachedBy) {
      const ToolReach reach{"", tool->tip, tool->grabCentre, tool->tipRadius, {{0, 0}, 1},
                            "", {},        dotRadius};
      std::erase_if(layout.dots, [&](Point d) { return !tipReaches(reach, d); });
    }
    if (static_cast<int>(layout.dots.size()) < needed) {
      throw ContentError(where_ + "dots." + key + ": the area holds only " +
                         std::to_string(layout.dots.size()) + " dots, fewer than the " +
                         std::to_string(needed) + " the step needs");
    }
    StampedStep st;
    st.label = place(where_) + " (" + key + ")";
    st.dots = &doc_.object(spec.group, *model_);
    st.dotPlaces = layout.dots;
    st.dotRadius = dotRadius;
    for (Point d : layout.dots) {
      Json circle = {{"radius", st.dotRadius}};
      if (!armed) circle["enabled"] = false;
      doc_.object(dotTag, *st.dots).tagged(dotTag).at(d).with("circle", circle);
    }
    const double radius = stampRadius(layout, l.painted, 0);
    st.stamp = &doc_.object("stamp " + key, *templates_);
    st.stamp->scaled(2 * radius / kDabHalfAlphaShare).with("spriteMask", {{"image", dab_}});
    CoverageJob job{st.label, l.picture.pngFile(), l.picture.svg.bounds(), layout.dots, radius,
                    l.painted};
    checkShapeCoverage(job);
    out_.coverage.push_back(std::move(job));
    return st;
  }

  void flaws() {
    spots_ = &layer(*model_, "spots", get(add(drawSpots("spa-spots"))), kSpots);
    pinkDust_ = &layer(*model_, "pinkdust", get(add(drawPinkDust("spa-pink-dust"))), kPinkDust);
    smallPimples_ = &layer(*model_, "smallpimples", get(add(drawSmallPimples("spa-small-pimples"))),
                           kSmallPimples);

    // Step 1: the cracks show except under the stamps.
    SpaLayer cracks = drawCrackedSkin("spa-cracks");
    cracksObj_ = &layer(*model_, "cracksobj", cracks.picture, kCracks, "Outside");
    add(cracks.picture);
    crack_ =
        stamped(cracks, {"cracks", "colparents", tags::kCrackDot, s_.crackDots, L::kCrackDots});

    // Step 4: the upper-lip hair, trimmed away under the stamps once the step starts.
    SpaLayer lip = drawUpperLipHair("spa-upper-lip-hair");
    upperLip_ = &layer(*model_, "uperlip", lip.picture, kUpperLip);
    add(lip.picture);
    upperLipStep_ = stamped(lip, {"upperLip", "uperlipcol", tags::kUpperLipDot, s_.upperLipDots,
                                  L::kUpperLipDots, false});

    // Step 5: cracked lips, then the neat lips stamped in over them.
    crackedLips_ = &doc_.object("cracklips", *model_);
    layer(*crackedLips_, "drylips", get(add(drawDryLips("spa-dry-lips"))), kCrackedLips);
    layer(*crackedLips_, "lipcracks", get(add(drawLipCracks("spa-lip-cracks"))), kCrackedLips);
    neatLips_ = &doc_.object("neatlips", *model_);
    neatLips_->inactive();
    SpaLayer neat = drawNeatLips("spa-neat-lips");
    layer(*neatLips_, "lipcolour", neat.picture, kNeatLips);
    add(neat.picture);
    layer(*neatLips_, "lipgloss", get(add(drawLipGloss("spa-lip-gloss"))), kNeatLips);
    lips_ = stamped(neat, {"lips", "lispcol", tags::kLipDot, s_.lipDots, L::kLipDots});
    lips_.dots->inactive();

    // Step 6: the black mask shows under the stamps.
    SpaLayer mask = drawBlackMask("spa-black-mask");
    blackMask_ = &layer(*model_, "blackmask", mask.picture, kBlackMask, "Inside");
    blackMask_->inactive();
    add(mask.picture);
    mask_ = stamped(
        mask, {"mask", "facecol", tags::kMaskDot, s_.maskDots, L::kMaskDots, true, &maskToolArt_});
    mask_.dots->inactive();

    bigPimples();
    strayHairs();

    // Her hair, over the flaws.
    const PortraitOrders orders;
    SceneObject& hairObject =
        doc_.object("hair", *model_)
            .at(portraitPartPlaces(PortraitPart::Hair)[0])
            .with("sprite", sprite(portraitPartName(0, PortraitPart::Hair), orders.hair));
    (*swapFields_)["hair"] = hairObject.id();
    (*swapFields_)["hairPictures"] = hairPictures_->id();
  }

  // Step 2: the big pimples, each a bump, a head to squeeze out and a halo saying "here".
  void bigPimples() {
    bigPimples_ = &doc_.object("bigpimplesmain", *model_);
    const std::string bump = add(drawPimpleBump("spa-pimple-bump"));
    const std::string head = add(drawPimpleHead("spa-pimple-head"));
    const std::string halo = add(drawPimpleHalo("spa-pimple-halo"));
    for (Point at : bigPimplePlaces()) {
      SceneObject& p = doc_.object("bigpimple", *bigPimples_);
      p.tagged(tags::kBigPimple)
          .at(at)
          .with("circle", {{"radius", kBigPimpleRadius}, {"enabled", false}});
      // Child 0: the head, squished by its authored tween at the first squeeze.
      doc_.object("head", p)
          .inactive()
          .with("sprite", sprite(head, kPimpleHead))
          .with("tween",
                {{"steps",
                  Json::array(
                      {{{"kind", "scale"}, {"to", vec(0.55, 0.55, 1)}, {"duration", 0.8}}})}});
      doc_.object("bump", p).inactive().with("sprite", sprite(bump, kPimpleBump));
      doc_.object("halo", p)
          .inactive()
          .with("sprite", sprite(halo, kPimpleHalo))
          .with("tween", pulseTween(1.15, 0.5));
      pimplePlaces_.push_back(at);
    }
    static_assert(L::kPimpleHeadChild == 0 && L::kPimpleHaloChild == 2);
    // Exactly as many pimples as a step squeezes: none is left for a leaving tool to touch.
    if (pimplePlaces_.size() != static_cast<std::size_t>(L::kPimples)) {
      throw ContentError(place(where_) + ": the spa needs exactly " + std::to_string(L::kPimples) +
                         " big pimples");
    }
  }

  // Step 3: the stray brow hairs, cut one by one.
  void strayHairs() {
    hairs_ = &doc_.object("eyebrowParent", *model_);
    const std::string hair = add(drawStrayHair("spa-stray-hair"));
    const Bounds reach =
        fingerReach(trimmerArt_.tip, trimmerArt_.grabCentre).grown(trimmerArt_.tipRadius);
    const double zoom = L::kEyebrowZoom;  // the hairs are cut with the model zoomed
    for (const StrayHair& h : strayHairPlaces(
             {reach.minX / zoom, reach.minY / zoom, reach.maxX / zoom, reach.maxY / zoom, false})) {
      doc_.object("strayhair", *hairs_)
          .tagged(tags::kStrayBrowHair)
          .at(h.at)
          .rotated(h.degrees)
          .with("sprite", sprite(hair, kStrayHairs))
          .with("box", {{"size", Json::array({0.12, 0.14})}, {"enabled", false}});
      hairPlaces_.push_back(h.at);
    }
    if (static_cast<int>(hairPlaces_.size()) < L::kStrayBrowHairs) {
      throw ContentError(where_ + "the brows have fewer stray hairs than the step needs");
    }
  }

  // Where a tool waits and how it works: its object's name and tag, its place and sorting order,
  // the stamps its tip lays (none for the pimple tools) and whether its tip starts enabled.
  struct ToolSpec {
    const char* object;
    const char* tag;
    Point at;
    int order;
    const StampedStep* stamps;
    bool tipOn;
  };

  BuiltTool tool(SceneObject& parent, ToolArt art, const ToolSpec& spec) {
    BuiltTool t;
    const std::string pic = add(std::move(art.picture));
    t.object = &doc_.object(spec.object, parent);
    t.object->tagged(spec.tag)
        .at(spec.at)
        .inactive()
        .with("sprite", sprite(pic, spec.order))
        .with("box", {{"size", Json::array({art.grabSize.x, art.grabSize.y})},
                      {"offset", Json::array({art.grabCentre.x, art.grabCentre.y})}});
    t.tip = &doc_.object("tip", *t.object);
    t.tip->at(art.tip).with("circle", {{"radius", art.tipRadius}, {"enabled", spec.tipOn}});
    Json& f = t.tip->behaviour("TOOLSWORK");
    if (spec.stamps) {
      f["maskparent"] = holder_->id();
      f["mask"] = spec.stamps->stamp->id();
    }
    t.tipAt = art.tip;
    t.tipRadius = art.tipRadius;
    t.grabAt = art.grabCentre;
    return t;
  }

  // The hint's drag of a tool onto what it works on.
  void hintDrag(const BuiltTool& t, const SceneObject& goals) {
    addHint(doc_, *t.object, {.goals = &goals, .tipAt = t.tipAt});
  }

  // The pimple tools under their scaled parent, each with a squeeze circle round its tip.
  void pimpleTools() {
    SceneObject& pimpleParent = doc_.object("pimpletools", *toolsRoot_);
    pimpleParent.at(kPimpleParentAt).scaled(kPimpleParentScale, kPimpleParentScale);
    const std::string track = add(drawSqueezeTrack("spa-squeeze-track"));
    const Picture& ring = get(add(drawSqueezeRing("spa-squeeze-ring")));
    const Point exit{L::kPimpleToolExit.x, L::kPimpleToolExit.y};
    for (int k = 0; k < 2; ++k) {
      BuiltTool& t = k == 0 ? pimple1_ : pimple2_;
      t = tool(
          pimpleParent,
          drawPimpleTool(k == 0 ? "spa-pimple-tool" : "spa-pimple-tool-2",
                         k == 0 ? Colour{1, 0.5, 0.7} : Colour{0.45, 0.75, 1},
                         k == 0 ? Colour{0.98, 0.8, 0.36} : Colour{0.75, 0.55, 1}),
          {k == 0 ? "pimpletool" : "pimpletool2",
           k == 0 ? tags::kFirstPimpleTool : tags::kSecondPimpleTool, exit, kTools, nullptr, true});
      t.object->scaled(1 / kPimpleParentScale, 1 / kPimpleParentScale).behaviour("drag");
      SceneObject& circle = doc_.object("squeeze", *t.object);
      circle.at(t.tipAt).inactive().with("sprite", sprite(track, kSqueezeTrack));
      doc_.object("ring", circle)
          .with("image", {{"picture", ring.name},
                          {"size", Json::array({kSqueezeRingDiameter, kSqueezeRingDiameter})},
                          {"fillMethod", "Radial"},
                          {"fill", 0},
                          {"raycastTarget", false}});
      hintDrag(t, *bigPimples_);
    }
    static_assert(L::kSqueezeCircleChild == 1);
  }

  void tools() {
    // The crack tool carries its drag; its tip works once it has been straightened.
    crackTool_ = tool(*toolsRoot_, drawCrackCleaner("spa-crack-cleaner"),
                      {"cracktool", tags::kCrackTool, kCrackToolRest, kTools, &crack_, false});
    crackTool_.object->rotated(kCrackToolSlant).behaviour("drag");
    hintDrag(crackTool_, *crack_.dots);
    sparks_ = &doc_.object("electricspark", *crackTool_.tip);
    sparks_->with("particles", particles(add(drawSpark("spa-spark")), rgba(1, 1, 1),
                                         {.rate = 40,
                                          .lifetime = 0.35,
                                          .speed = 1.4,
                                          .spread = 360,
                                          .direction = 90,
                                          .size = 0.24}));

    pimpleTools();

    trimmer_ = tool(
        *toolsRoot_, std::move(trimmerArt_),
        {"eyebrowtrimmer", tags::kTrimmer, {kToolsWaitX, kTrimmerY}, kTools, &upperLipStep_, true});
    // The trimmer cuts the brow hairs, then the upper lip: whichever are open.
    hintDrag(trimmer_, *hairs_);
    hintDrag(trimmer_, *upperLipStep_.dots);
    const Bounds band = boundsOf(shapeOf(face::upperLip()));
    trimmedHair_ = &doc_.object("hair", *toolsRoot_);
    trimmedHair_->at(band.centre().x, band.maxY + 0.2)
        .inactive()
        .with("particles", particles(add(drawHairBit("spa-hair-bit")), rgba(0.25, 0.16, 0.1),
                                     {.rate = 30,
                                      .lifetime = 0.8,
                                      .speed = 0.7,
                                      .spread = 140,
                                      .direction = 270,
                                      .gravity = 3,
                                      .size = 0.07}));

    // The lip bottle; its applicator, child 0, comes out when the bottle is opened.
    SceneObject& raised = doc_.object("raisedtools", *toolsRoot_);
    raised.at(0, kRaisedToolsY);
    bottle_ = &doc_.object("fullliptool", raised);
    closedBottle_ = add(drawLipBottle("spa-lip-bottle", false));
    openBottle_ = add(drawLipBottle("spa-lip-bottle-open", true));
    const Point grab = lipBottleGrabSize();
    bottle_->tagged(tags::kLipBottle)
        .at(kToolsWaitX, L::kLipBottleSlot.y)
        .inactive()
        .with("sprite", sprite(closedBottle_, kTools))
        .with("box", {{"size", Json::array({grab.x, grab.y})},
                      {"offset", Json::array({lipBottleGrabCentre().x, lipBottleGrabCentre().y})}});
    applicator_ = tool(*bottle_, drawLipApplicator("spa-lip-applicator"),
                       {"liptool",
                        tags::kLipApplicator,
                        {L::kApplicatorInBottle.x, L::kApplicatorInBottle.y},
                        kApplicator,
                        &lips_,
                        true});
    hintDrag(applicator_, *lips_.dots);
    addHint(doc_, *bottle_, {});  // a press opens it

    mask_tool_ = tool(
        raised, maskToolArt_,
        {"masktool", tags::kMaskTool, {kToolsWaitX, L::kMaskToolSlot.y}, kTools, &mask_, true});
    hintDrag(mask_tool_, *mask_.dots);
    // Every tool the child takes mirrors for a left hand; the applicator with its bottle.
    for (SceneObject* t : {crackTool_.object, pimple1_.object, pimple2_.object, trimmer_.object,
                           bottle_, mask_tool_.object}) {
      t->behaviour("ToolSide");
    }
  }

  void sounds() {
    // Makes one object for one sound and returns it for the controller's fields. A sound missing
    // from the bank throws from useSound(), so a wrong name fails the build.
    auto sound = [&](const std::string& objectName, const std::string& soundName, double volume,
                     bool loop = false) {
      SceneObject& o = doc_.object(objectName);
      Json a = {{"sound", useSound(doc_, sounds_, soundName, where_)}, {"volume", volume}};
      if (loop) a["loop"] = true;
      o.with("audio", a);
      return &o;
    };
    clicks_->with("audio", {{"sound", useSound(doc_, sounds_, "click", where_)}, {"volume", 0.8}});
    // The only looping one of these.
    crackSound_ = sound("crackssound", "crackle", 0.5, true);
    pop_ = sound("pimplepop", "pop", 0.8);
    trimmerSound_ = sound("trimmersound", "buzz", 0.6);
    // The map's keys are written out as field names in controller(), so a key must match the field
    // the behaviour has, whatever the object or sound is called.
    voices_["makemyfaceclean"] = sound("makemyfaceclean", "make-my-face-clean", 1.0);
    voices_["pimplesgone"] = sound("pimplesgone", "pimples-gone", 1.0);
    voices_["naturalfacemask"] = sound("naturalfacemask", "natural-face-mask", 1.0);
    voices_["ireallyneedthat"] = sound("ireallyneedthat", "i-really-need-that", 1.0);
  }

  // A button that is not ready is both dimmed to 70% opacity and made deaf to clicks, so the two
  // signs agree when the scene starts.
  SceneObject& button(SceneObject& parent, const std::string& objectName, const Picture& pic,
                      Point at, Json onClick, bool ready = true) {
    SceneObject& b = doc_.object(objectName, parent);
    Json image = uiImage(pic, true);
    if (!ready) image["color"] = rgba(1, 1, 1, 0.7);
    b.at(at)
        .with("image", image)
        .with("button", {{"onClick", std::move(onClick)}, {"interactable", ready}});
    return b;
  }

  // Refers to the behaviour by name, so buttons can be wired before controller() attaches it; the
  // method's name is a plain string and is not checked here.
  Json call(const std::string& method) const {
    return Json::array({listener(*controller_, "manager", method)});
  }

  // A full-screen interface picture of a world background, covering the view on every shape.
  Json screenImage(const Picture& pic) const {
    return {{"picture", pic.name},
            {"size", Json::array({pic.svg.bounds().width() * kCanvasPerUnit,
                                  pic.svg.bounds().height() * kCanvasPerUnit})},
            {"coversView", true}};
  }

  struct StepButton {
    const char* icon;
    Colour colour;
    std::string picture;
    std::string method;
  };

  SceneObject& panel(const std::string& objectName, Point at, bool shown,
                     const std::vector<StepButton>& buttons, Json tween, bool firstPanel) {
    SceneObject& p = doc_.object(objectName, *canvas_);
    p.at(at)
        .anchored(0, -1)
        .with("image",
              uiImage(get(add(drawPanel("spa-panel", 980, 290, Colour{1, 0.62, 0.82}))), false))
        .with("tween", std::move(tween));
    if (!shown) p.inactive();
    // Child 0 is ready, the others wait for the step before them. Each shows a tick once its
    // step is done.
    const Picture& tick = get(add(drawTickBadge("spa-step-done", 96)));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const StepButton& b = buttons[i];
      const Picture& pic = get(add(drawRoundButton("button-" + b.picture, b.icon, b.colour, 220)));
      SceneObject& button =
          this->button(p, b.picture + "btn", pic, {-310.0 + 310.0 * static_cast<double>(i), 0},
                       call(b.method), i == 0);
      doc_.object("tick", button).at(78, -78).inactive().with("image", uiImage(tick, false));
      static_assert(L::kStepTickChild == 0);
      // The spa's first step is shown at once as the selection screen goes.
      addHint(doc_, button, {.rank = kHintThen, .atOnce = firstPanel && i == 0});
    }
    return p;
  }

  void interface() {
    // The step panels along the bottom. The first slides away when its last step is done and
    // then brings in the second.
    const Point shownAt{0, -810}, hiddenAt{0, -1250};
    Json out = {
        {"steps", Json::array({{{"kind", "move"}, {"to", vec(hiddenAt)}, {"duration", 0.8}}})},
        {"onComplete", listener(*controller_, "manager", "newpanel")}};
    panel1_ = &panel("Panel1", shownAt, true,
                     {{"cracks", Colour{0.16, 0.72, 0.78}, "cracks", "FirstBtn"},
                      {"pimples", Colour{1, 0.42, 0.6}, "pimples", "SecBTN"},
                      {"brows", Colour{0.6, 0.4, 0.92}, "brows", "thirdBTN"}},
                     out, true);
    Json in = {
        {"steps", Json::array({{{"kind", "move"}, {"to", vec(shownAt)}, {"duration", 0.8}}})}};
    panel2_ = &panel("Panel2", hiddenAt, false,
                     {{"upper-lip", Colour{1, 0.6, 0.2}, "upper-lip", "panel2BTN1"},
                      {"lips", Colour{0.95, 0.3, 0.45}, "lips", "panel2BTN2"},
                      {"face-mask", Colour{0.38, 0.3, 0.52}, "face-mask", "panel2BTN3"}},
                     in, false);

    // Shown when the face mask is done; when its little pulse ends the spa is left.
    maskFinish_ = &doc_.object("blackmaskINcanvas", *canvas_);
    Json sparkles = uiImage(get(add(drawCleanFaceFrame("spa-clean-face"))), false);
    sparkles["coversView"] = true;
    maskFinish_->inactive()
        .with("image", std::move(sparkles))
        .with("tween",
              {{"steps",
                Json::array({{{"kind", "scale"}, {"to", vec(1.04, 1.04, 1)}, {"duration", 0.9}},
                             {{"kind", "scale"}, {"to", vec(1, 1, 1)}, {"duration", 0.9}}})},
               {"playOnEnable", true},
               {"onComplete", listener(*controller_, "manager", "gotofoundationscene")}});

    selectionScreen();

    addTopButtons(doc_, art_, *canvas_, *uibtns_);

    // The loading overlay, over everything, until the foundation scene comes.
    loading_ = &doc_.object("loading", *canvas_);
    const Picture& cover =
        get(add(drawBackground(s_.name + "-selection", s_.selection, where_ + "selection: ")));
    loading_->inactive().with("image", screenImage(cover));
    const Picture& trackPic = get(add(drawLoadingTrack("loading-track", 820, 120)));
    doc_.object("track", *loading_).at(0, -520).with("image", uiImage(trackPic, false));
    const Picture& fillPic = get(add(drawLoadingFill(
        "spa-loading-fill", 770, 72, {Colour{1, 0.31, 0.6}, Colour{0.61, 0.36, 0.96}})));
    Json bar = uiImage(fillPic, false);
    bar["fillMethod"] = "Horizontal";
    bar["fill"] = 0;
    loadingFill_ = &doc_.object("loadingfill", *loading_);
    loadingFill_->at(0, -520).with("image", bar);
  }

  // Where the figures stand on the selection screen: rows of three from the top, the last row
  // centred however many it holds.
  static std::vector<Point> figureGrid(int figures) {
    constexpr int kPerRow = 3;
    constexpr double kColumnPitch = 340, kRowPitch = 330, kTopRow = 540;
    std::vector<Point> places;
    for (int i = 0; i < figures; ++i) {
      const int row = i / kPerRow, column = i % kPerRow;
      const int inRow = std::min(kPerRow, figures - row * kPerRow);
      places.push_back({kColumnPitch * (column - (inRow - 1) / 2.0), kTopRow - kRowPitch * row});
    }
    return places;
  }

  void selectionScreen() {
    selection_ = &doc_.object("selectionscreen", *canvas_);
    const Picture& sky =
        get(add(drawBackground(s_.name + "-selection", s_.selection, where_ + "selection: ")));
    selection_->with("image", screenImage(sky));
    cueMusic(doc_, sounds_, *selection_, "menu", where_);  // the choosing is still the menus
    constexpr double kFigure = 300;
    const std::vector<Point> places = figureGrid(scenes::kModels);
    SceneObject& figures = doc_.object("figures", *selection_);
    for (std::size_t i = 0; i < models_.size(); ++i) {
      const Picture& pic = get(add(drawFigureThumbnail(
          "figure-" + std::to_string(i), models_[i].portrait, kFigure, models_[i].where("hair"))));
      Json pick = listener(*controller_, "manager", "selection");
      pick["argument"] = static_cast<int>(i);
      Json wear = listener(*portraitSwap_, "PortraitSwap", "wear");
      wear["argument"] = static_cast<int>(i);
      SceneObject& figure = button(figures, "figure" + std::to_string(i + 1), pic, places[i],
                                   Json::array({pick, wear}));
      // The scene's first thing to do: pick a figure (the hint shows the first one).
      if (i == 0) addHint(doc_, figure, {.rank = kHintThen, .atOnce = true});
    }
    // Entry n marks figure n as the one picked.
    SceneObject& marks = doc_.object("allmodels", *selection_);
    const Picture& mark = get(add(drawFigureMark("figure-mark", kFigure)));
    for (std::size_t i = 0; i < models_.size(); ++i) {
      SceneObject& picked = doc_.object("picked" + std::to_string(i + 1), marks);
      picked.at(places[i])
          .inactive()
          .with("image", uiImage(mark, false))
          .with("tween", pulseTween(1.05, 0.5));
      marks_.push_back(picked.id());
    }
    const Picture& play =
        get(add(drawRoundButton("button-spa-play", "play", Colour{1, 0.31, 0.6}, 280)));
    playObj_ = &button(*selection_, "playobj", play, {0, -770}, call("playbtn"));
    playObj_->inactive().with("tween", pulseTween(1.08, 0.6));
    addHint(doc_, *playObj_, {});
    // A child who comes back finds her figure still marked.
    selection_->behaviour("KeptPick")["controller"] = controller_->id();
  }

  void controller() {
    Json& f = controller_->behaviour("manager");
    f["SPAmodle"] = model_->id();
    f["Panel1"] = panel1_->id();
    f["Panel2"] = panel2_->id();
    f["cracktool"] = crackTool_.object->id();
    f["pimpletool"] = pimple1_.object->id();
    f["pimpletool2"] = pimple2_.object->id();
    f["eyebrowtrimmer"] = trimmer_.object->id();
    f["fullliptool"] = bottle_->id();
    f["liptool"] = applicator_.object->id();
    f["masktool"] = mask_tool_.object->id();
    f["openlipbottle"] = openBottle_;
    f["cracksobj"] = cracksObj_->id();
    f["bigpimplesmain"] = bigPimples_->id();
    f["eyebrowParent"] = hairs_->id();
    f["uperlip"] = upperLip_->id();
    f["cracklips"] = crackedLips_->id();
    f["neatlips"] = neatLips_->id();
    f["blackmask"] = blackMask_->id();
    f["blackmaskINcanvas"] = maskFinish_->id();
    f["spots"] = spots_->id();
    f["pinkdust"] = pinkDust_->id();
    f["smallpimples"] = smallPimples_->id();
    f["colparents"] = crack_.dots->id();
    f["uperlipcol"] = upperLipStep_.dots->id();
    f["lispcol"] = lips_.dots->id();
    f["facecol"] = mask_.dots->id();
    f["electricspark"] = sparks_->id();
    f["hair"] = trimmedHair_->id();
    f["clickbtn"] = clicks_->id();
    f["crackssound"] = crackSound_->id();
    f["pimplepop"] = pop_->id();
    f["trimmersound"] = trimmerSound_->id();
    for (const auto& [field, o] : voices_) f[field] = o->id();
    f["allmodels"] = marks_;
    f["playobj"] = playObj_->id();
    f["selectionscreen"] = selection_->id();
    f["eyeballs"] = eyes_->id();
    f["loading"] = loading_->id();
    f["loadingFill"] = loadingFill_->id();
  }

  // No tool touches its step's dots before the player moves it: not where it waits, not on its
  // way in, not where it works from.
  void checkReach() {
    // A straight stretch of a tip's movement and the targets it must stay clear of. Equal ends
    // describe a tip that stands still.
    struct Path {
      std::string tool;
      Point from, to;  // its tip's world path
      double tipRadius;
      const std::vector<Point>* targets;
      double targetRadius;
    };
    // World place of a tip whose tool has no scaled parent: the offset turns with the tool's slant
    // before the tool's position is added.
    auto tipAt = [](const BuiltTool& t, Point toolAt, double slantDegrees = 0) {
      return toolAt + rotated(t.tipAt, slantDegrees);
    };
    // Converts a place under the scaled parent to the world. The tips' offsets are added
    // afterwards unscaled, because the tools' own scale cancels the parent's.
    auto pimpleWorld = [](Point local) { return kPimpleParentAt + local * kPimpleParentScale; };
    const Point slot{L::kPimpleToolSlot.x, L::kPimpleToolSlot.y};
    const Point exit{L::kPimpleToolExit.x, L::kPimpleToolExit.y};
    auto raised = [](engine::Vec3 local) { return Point{local.x, local.y + kRaisedToolsY}; };
    // The applicator is a child of the bottle, which is a child of the raised parent, so its world
    // place adds all three offsets. Only the bottle at its slot is considered, since the
    // applicator comes out there.
    const Point applicatorAt =
        raised(L::kLipBottleSlot) + Point{L::kApplicatorInBottle.x, L::kApplicatorInBottle.y};
    const Point maskWait = raised({static_cast<float>(kToolsWaitX), L::kMaskToolSlot.y, 0});
    // The 0.1 used for brow hairs encloses their 0.12 x 0.14 box at any rotation: half its
    // diagonal is about 0.092. A tool that gets a new resting or sliding place needs an entry
    // here, or that place goes unchecked.
    const std::vector<Path> paths = {
        {"cracktool", tipAt(crackTool_, kCrackToolRest, kCrackToolSlant),
         tipAt(crackTool_, kCrackToolRest), crackTool_.tipRadius, &crack_.dotPlaces,
         crack_.dotRadius},
        {"pimpletool", pimpleWorld(exit) + pimple1_.tipAt, pimpleWorld(slot) + pimple1_.tipAt,
         pimple1_.tipRadius, &pimplePlaces_, kBigPimpleRadius},
        {"pimpletool2", pimpleWorld(exit) + pimple2_.tipAt, pimpleWorld(slot) + pimple2_.tipAt,
         pimple2_.tipRadius, &pimplePlaces_, kBigPimpleRadius},
        {"eyebrowtrimmer", tipAt(trimmer_, {kToolsWaitX, kTrimmerY}),
         tipAt(trimmer_, {L::kTrimmerSlotX, kTrimmerY}), trimmer_.tipRadius, &hairPlaces_, 0.1},
        {"eyebrowtrimmer", tipAt(trimmer_, {kToolsWaitX, kTrimmerY}),
         tipAt(trimmer_, {L::kTrimmerSlotX, kTrimmerY}), trimmer_.tipRadius,
         &upperLipStep_.dotPlaces, upperLipStep_.dotRadius},
        {"liptool", tipAt(applicator_, applicatorAt), tipAt(applicator_, applicatorAt),
         applicator_.tipRadius, &lips_.dotPlaces, lips_.dotRadius},
        {"masktool", tipAt(mask_tool_, maskWait), tipAt(mask_tool_, raised(L::kMaskToolSlot)),
         mask_tool_.tipRadius, &mask_.dotPlaces, mask_.dotRadius},
        // Where it slides back to whenever it is let go.
        {"masktool", tipAt(mask_tool_, raised(L::kMaskToolRest)),
         tipAt(mask_tool_, raised(L::kMaskToolRest)), mask_tool_.tipRadius, &mask_.dotPlaces,
         mask_.dotRadius},
    };
    for (const Path& p : paths) {
      // The targets are in the model's frame and the paths in the world's. They can be compared
      // directly because the model's object is made without an offset, a scale or a rotation.
      for (Point d : *p.targets) {
        // Finds the point of the path nearest the target. From (0, 0) to (4, 0) with a target at
        // (1, 1), t is 4 / 16 = 0.25, the nearest point is (1, 0) and the gap is 1. Clamping keeps
        // targets beyond an end measured from that end, and a path of no length takes t = 0
        // instead of dividing by zero.
        const Point ab = p.to - p.from;
        const double len2 = ab.x * ab.x + ab.y * ab.y;
        const double t =
            len2 > 0
                ? std::clamp(((d.x - p.from.x) * ab.x + (d.y - p.from.y) * ab.y) / len2, 0.0, 1.0)
                : 0;
        const double gap = distance(d, p.from + ab * t);
        // Keeps 0.05 of clear space on top of the two radii: a tip of 0.1 and a dot of 0.09 need a
        // gap of at least 0.24, so 0.2 is refused even though the circles do not quite meet.
        if (gap < p.tipRadius + p.targetRadius + 0.05) {
          throw ContentError(place(where_) + ": the tip of \"" + p.tool +
                             "\" would touch its step's target at (" + number(d.x) + ", " +
                             number(d.y) + ") before the player moves it");
        }
      }
    }
  }

  // Every target of a step lies where its tool's tip goes, the finger on the handle on the
  // screen; the model zoomed for the brows.
  void checkToolReaches() const {
    const ModelPose standing{{0, 0}, 1};
    const ModelPose browZoom{{0, 0}, L::kEyebrowZoom};
    auto check = [&](const BuiltTool& t, ModelPose pose, const std::string& name,
                     const std::vector<Point>& dots, double radius) {
      checkToolReach({place(where_) + " (" + t.object->name() + ")", t.tipAt, t.grabAt, t.tipRadius,
                      pose, name, dots, radius});
    };
    check(crackTool_, standing, tags::kCrackDot, crack_.dotPlaces, crack_.dotRadius);
    for (const BuiltTool* t : {&pimple1_, &pimple2_}) {
      check(*t, standing, tags::kBigPimple, pimplePlaces_, kBigPimpleRadius);
    }
    check(trimmer_, browZoom, tags::kStrayBrowHair, hairPlaces_, 0.06);
    check(trimmer_, standing, tags::kUpperLipDot, upperLipStep_.dotPlaces, upperLipStep_.dotRadius);
    check(applicator_, standing, tags::kLipDot, lips_.dotPlaces, lips_.dotRadius);
    check(mask_tool_, standing, tags::kMaskDot, mask_.dotPlaces, mask_.dotRadius);
  }

  const SpaDescription& s_;
  const std::vector<Model>& models_;
  const SoundBank& sounds_;
  std::string where_;
  std::string closedBottle_, openBottle_;
  SceneObject *bg_{}, *model_{}, *toolsRoot_{}, *controller_{}, *portraitSwap_{}, *eyes_{};
  SceneObject *spots_{}, *pinkDust_{}, *smallPimples_{}, *cracksObj_{}, *upperLip_{},
      *crackedLips_{}, *neatLips_{}, *blackMask_{}, *bigPimples_{}, *hairs_{};
  SceneObject *sparks_{}, *trimmedHair_{}, *bottle_{};
  SceneObject *crackSound_{}, *pop_{}, *trimmerSound_{};
  std::map<std::string, SceneObject*> voices_;
  SceneObject *panel1_{}, *panel2_{}, *maskFinish_{}, *selection_{}, *playObj_{}, *loading_{},
      *loadingFill_{};
  Json marks_ = Json::array();  // the ids of the marks of the figures, in the models' order
  Json* swapFields_ = nullptr;
  SceneObject* hairPictures_ = nullptr;
  StampedStep crack_, upperLipStep_, lips_, mask_;
  BuiltTool crackTool_, pimple1_, pimple2_, trimmer_, applicator_, mask_tool_;
  ToolArt trimmerArt_ = drawTrimmer("spa-trimmer");  // where it reaches places the stray hairs
  // Where it reaches keeps the mask's dots.
  ToolArt maskToolArt_ = drawTool("spa-mask-brush", "flatBrush", Colour{0.18, 0.16, 0.2},
                                  Colour{0.55, 0.9, 0.75}, where_);
  std::vector<Point> pimplePlaces_, hairPlaces_;
};

}  // namespace

// The builder is a temporary that lives for this one call, so its references to the arguments hold
// for as long as it needs them, and a ContentError from any stage leaves the caller without a
// half-built scene.
BuiltScene buildSpaScene(const SpaDescription& spa, const std::vector<Model>& models,
                         const SoundBank& sounds) {
  return SpaSceneBuilder(spa, models, sounds).build();
}

}  // namespace makeover::content
