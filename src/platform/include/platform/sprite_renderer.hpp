#pragma once
// Draws an image at its object: colour, drawing on or off, sorting order and how it meets the
// scene's sprite masks.

#include <array>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/named.hpp"
#include "platform/rect.hpp"

namespace engine {

// None: drawn everywhere. Inside: only under the scene's masks. Outside: only outside them.
enum class MaskMode { None, Inside, Outside };
// Their names in scene files and tools.
inline constexpr std::array<Named<MaskMode>, 3> kMaskModeNames = {
    {{"None", MaskMode::None}, {"Inside", MaskMode::Inside}, {"Outside", MaskMode::Outside}}};

class SpriteRenderer : public EngineComponent<ComponentKind::SpriteRenderer> {
 public:
  std::unique_ptr<Component> clone() const override;

  ImageRef image;
  Color color;
  bool drawn = true;
  int sortingOrder = 0;
  MaskMode maskMode = MaskMode::None;

  // World bounds of the image as drawn (empty at the object's position when there is none).
  Rect worldBounds() const;
};

// One piece of the scene's mask: every live mask together forms it. Its image's alpha is the
// mask's edge.
class SpriteMask : public EngineComponent<ComponentKind::SpriteMask> {
 public:
  std::unique_ptr<Component> clone() const override;

  ImageRef image;

  Rect worldBounds() const;
};

}  // namespace engine
