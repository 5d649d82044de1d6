/*
 * Builds a parental gate's objects under a canvas and wires them by object id to one
 * `ParentalGate` behaviour. The outer object carries that behaviour and is left active, while
 * everything to be seen hangs under its child, which starts inactive. Siblings are created from
 * back to front: the cover, the board, the words and marks, the keypad and last the close button.
 * Presses come back through listeners that call `close` or `press` on the outer object, which is
 * returned so that a caller can aim an `open` listener at it.
 */
#include "parental_gate_part.hpp"

#include <string>

#include "art/interface_art.hpp"

namespace makeover::content {

namespace {
const Colour kGateViolet{0.49, 0.36, 0.78};
constexpr double kKeySize = 230;  // canvas pixels; grown-up targets are at least 120
// Centre to centre: keys of 230 px at this pitch leave 32 px between neighbours.
constexpr double kKeyPitch = 262;
}  // namespace

SceneObject& addParentalGate(SceneDocument& doc, SceneArt& art, SceneObject& canvas,
                             const SceneObject& click) {
  SceneObject& gate = doc.object("parentalgate", canvas);
  SceneObject& screen = doc.object("gatescreen", gate);
  screen.inactive();

  // The cover: a press anywhere on it, beside the board, shuts the gate.
  doc.object("gateveil", screen)
      .with("image", {{"size", Json::array({1080, 1920})},
                      {"color", rgba(0.2, 0.11, 0.33, 0.88)},
                      {"coversView", true}})
      .with("button", {{"onClick", Json::array({listener(gate, "ParentalGate", "close")})}});
  const Picture& board = art.get(art.add(drawPanel("gate-panel", 940, 1420, kGateViolet, true)));
  doc.object("gateboard", screen).with("image", uiImage(board, true));

  const auto words = [&](const std::string& name, double y, const std::string& key, int size,
                         Colour colour) -> SceneObject& {
    return addGrownupText(doc, screen, {name, {0, y}, key, size, {780, size * 1.5}, colour});
  };
  const Colour ink{0.33, 0.22, 0.52};
  words("gatetitle", 560, "grownUps", 64, ink);
  words("gateprompt", 440, "gatePrompt", 44, Colour{0.42, 0.32, 0.58});
  // The digits in words, on one line or two: "dziewięć, sześć, cztery" is long.
  SceneObject& question = addGrownupText(
      doc, screen, {"gatequestion", {0, 330}, "", 56, {860, 56 * 2.3}, Colour{0.86, 0.22, 0.5}});

  // Holds just the three filled marks, since its id is what the behaviour gets; the empty marks
  // lie at the same places but directly under the screen.
  SceneObject& entered = doc.object("gateentered", screen);
  const Picture& empty = art.get(art.add(drawRoundMark("gate-mark-empty", false, 52, ink)));
  const Picture& filled = art.get(art.add(drawRoundMark("gate-mark", true, 52, ink)));
  for (int i = 0; i < 3; ++i) {
    const Point at{-90.0 + 90.0 * i, 215};
    doc.object("gateslot" + std::to_string(i + 1), screen)
        .at(at)
        .with("image", uiImage(empty, false));
    doc.object("gatemark" + std::to_string(i + 1), entered)
        .at(at)
        .inactive()
        .with("image", uiImage(filled, false));
  }

  // The keypad: presses between its keys do nothing.
  SceneObject& keypad = doc.object("gatekeypad", screen);
  // A clear square of 3 * 262 = 786 px. The outer keys reach 262 + 115 = 377 px from its centre,
  // inside its half width of 393.
  keypad.at(0, -250).with("image", {{"size", Json::array({kKeyPitch * 3, kKeyPitch * 3})},
                                    {"color", rgba(1, 1, 1, 0)}});
  const Picture& key = art.get(art.add(drawGateKey("gate-key", kKeySize, kGateViolet)));
  for (int k = 0; k < 9; ++k) {
    const int column = k % 3, row = k / 3;
    // Relative to the keypad's centre, with y upwards, so row 0 is the top one: k = 0 gives (-262,
    // 262), k = 5 gives (262, 0).
    const Point at{kKeyPitch * (column - 1), kKeyPitch * (1 - row)};
    Json press = listener(gate, "ParentalGate", "press");
    // The argument counts from 0 while the name and the digit shown count from 1: the key showing
    // 6 sends 5.
    press["argument"] = k;
    SceneObject& b = addButton(doc, keypad, "gatekey" + std::to_string(k + 1), key, at, press);
    doc.object("digit", b)
        .with("text", {{"text", std::to_string(k + 1)},
                       {"fontSize", 120},
                       {"color", rgba(ink.r, ink.g, ink.b)},
                       {"size", Json::array({kKeySize, kKeySize * 0.8})}});
  }

  const Picture& cross =
      art.get(art.add(drawRoundButton("button-gate-close", "close", kGateViolet, 130)));
  addButton(doc, screen, "gateclose", cross, {360, 600}, listener(gate, "ParentalGate", "close"));

  Json& g = gate.behaviour("ParentalGate");
  g["screen"] = screen.id();
  g["question"] = question.id();
  g["keypad"] = keypad.id();
  g["entered"] = entered.id();
  g["click"] = click.id();
  return gate;
}

}  // namespace makeover::content
