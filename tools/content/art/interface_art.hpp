#pragma once
// The interface's pictures, in canvas pixels (1080 x 1920, y up): round icon buttons that need
// no reading, panels, thumbnails of the looks to choose, the loading bar, the title and the
// photo frame; and the small world pictures that go with play: the reveal stamp, the lens
// tray, the hint beside the next button, confetti and sparkles.

#include <string>
#include <string_view>

#include "art/pen.hpp"
#include "art/picture.hpp"
#include "art/style_table.hpp"
#include "description.hpp"

namespace makeover::content {

// A round button's icon, drawn in white around the centre; `size` is a little over half the
// button's radius. The names: next, skip, home, sound-on, sound-low, sound-off, done, play,
// unlock (a padlock with a video badge, over a choice that a rewarded advert opens), the spa's
// steps (cracks, pimples, brows, upper-lip, lips, face-mask), for the ending and the parents'
// corner again, models, grownups and close, what each of the corner's volumes is the volume
// of: voices, effects and music, the language of its words (a globe), its switches for the
// tools: left-hand and little-fingers, and for her looks: looks (a framed picture) and back.
using IconPainter = void (*)(const Pen& pen, double size, Colour base);
const StyleTable<IconPainter>& icons();

// A glossy round button with the icon of that name; an unknown name is a ContentError.
Picture drawRoundButton(const std::string& name, std::string_view icon, Colour base,
                        double diameter);
// A saved look's card in the gallery: white, slightly rounded, with a soft shadow and a rim.
Picture drawLookCard(const std::string& name, double width, double height, Colour rim);
// A rounded panel, a little see-through unless `opaque`.
Picture drawPanel(const std::string& name, double width, double height, Colour rim,
                  bool opaque = false);
Picture drawHairThumbnail(const std::string& name, const Portrait& portrait, const Look& hair,
                          double diameter, const std::string& where);
// A model's head and hair, large: a figure to pick on the selection screen.
Picture drawFigureThumbnail(const std::string& name, const Portrait& portrait, double diameter,
                            const std::string& where);
Picture drawDressThumbnail(const std::string& name, const Portrait& portrait, const Look& dress,
                           double diameter, const std::string& where);
Picture drawLoadingTrack(const std::string& name, double width, double height);
Picture drawLoadingFill(const std::string& name, double width, double height,
                        const std::vector<Colour>& colours);
Picture drawTitle(const std::string& name, const std::vector<Colour>& colours);
// The model in a round mirror framed with lights: the launch screen's friendly picture.
Picture drawMirrorPortrait(const std::string& name, const Portrait& portrait, double diameter,
                           const std::string& where);
// The same mirror, of radius `r`, drawn into `svg` about `centre`.
void paintMirror(Svg& svg, Point centre, double r, const Portrait& portrait,
                 const std::string& where);
// The photo frame round the finished look, in pieces that keep to the view's corners and edges
// and stretch along the edges, so that it frames a screen of any shape: four corners, the top
// and bottom bands (the hearts along the bottom) and the two sides.
inline constexpr double kPhotoFrameTop = 45;      // canvas pixels of frame above the picture
inline constexpr double kPhotoFrameBottom = 105;  // and below it, with its hearts
struct FramePiece {
  Picture picture;  // laid out on the 1080 x 1920 reference, at its own place
  Point anchor;     // the corner or edge it keeps to
  Point stretch;    // the axes along which it grows with the view (0 or 1)
};
std::vector<FramePiece> drawPhotoFrame(const std::string& name, Colour colour, Colour accent);
// A slide switch, on (green, knob right) or off (grey-violet, knob left).
Picture drawSwitch(const std::string& name, bool on, double width);
// A key of the parental gate's keypad: a square with rounded corners, its digit set as text.
Picture drawGateKey(const std::string& name, double size, Colour rim);
// A round mark, filled or an empty ring: a digit entered at the parental gate, the ring round
// a chosen volume.
Picture drawRoundMark(const std::string& name, bool filled, double diameter, Colour colour);
// A toast panel with a white photo card on its left, centred at `card` and sized to hold a
// picture of `picture` canvas pixels, and a small camera badge on the card's corner.
Picture drawNotePanel(const std::string& name, double width, double height, Point card,
                      Point picture);

// World pictures (model units).
Picture drawStampDab(const std::string& name);     // one unit across; soft round edge
inline constexpr double kDabSolidShare = 0.6;      // of the radius, fully opaque
inline constexpr double kDabHalfAlphaShare = 0.8;  // where its opacity has fallen to a half
// The lens tray: two wells, at x = -kLensWellX and kLensWellX, for lenses drawn
// kLensInTrayScale times as large as she wears them, so that a small finger can take one.
inline constexpr double kLensWellX = 0.64;
inline constexpr double kLensInTrayScale = 1.5;
Picture drawLensTray(const std::string& name, Colour colour);
Picture drawChoiceHint(const std::string& name);
// The soft glow the hint lays around a button to press: a warm halo, clear in the middle,
// `diameter` canvas pixels across (the game sizes it to the button).
Picture drawHintGlow(const std::string& name, double diameter);
// The badge on a finished step's button: a white tick on a green disc.
Picture drawTickBadge(const std::string& name, double diameter);
Picture drawConfettiPiece(const std::string& name);
Picture drawSparkleRing(const std::string& name);

}  // namespace makeover::content
