#pragma once
// The interface layer: a canvas root laid out on a 1080 x 1920 reference, and the images,
// buttons and texts under it. Positions under a canvas are in canvas pixels, y up, origin at
// the canvas centre.

#include <functional>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/component.hpp"
#include "platform/field_value.hpp"
#include "platform/math.hpp"
#include "platform/rect.hpp"

namespace engine {

class Canvas : public EngineComponent<ComponentKind::Canvas> {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  std::unique_ptr<Component> clone() const override;

  // Canvases are drawn and take presses in this order (higher on top), then in scene order.
  int sortingOrder = 0;
};

// The canvas an interface object is laid out on, or nullptr for a world object.
const Canvas* canvasOf(const GameObject& object);
// The interface objects of these, in drawing order: by canvas sorting order, then scene order.
std::vector<GameObject*> interfaceDrawOrder(const std::vector<GameObject*>& sceneOrder);

enum class FillMethod { None, Horizontal, Radial };

class UiImage : public EngineComponent<ComponentKind::UiImage> {
 public:
  std::unique_ptr<Component> clone() const override;

  ImageRef picture;
  Color color;
  // Canvas pixels, before the object's scale. An image outside every canvas is drawn in the
  // world over the sprites, at its object, and its size is in world units there.
  Vec2 size{100, 100};
  FillMethod fillMethod = FillMethod::None;
  float fill = 1.0f;          // 0..1
  bool raycastTarget = true;  // catches pointer presses, so that what lies below gets none
  // How the image grows where the screen shows more canvas than the 1080 x 1920 reference:
  // `coversView`, evenly about its centre until it covers the whole view (a full-view picture
  // laid out over the reference); `growsWithView`, per axis from 0 to 1, by that share of the
  // extra canvas on the axis (1: a bar along an edge that runs from end to end).
  bool coversView = false;
  Vec2 growsWithView{};

  // Its size as drawn, in canvas pixels before the object's scale.
  Vec2 shownSize() const;
  // The area the image covers, in canvas pixels.
  Rect canvasRect() const;
};

// A listener bound in the scene: a method of a behaviour, with an optional argument.
struct ClickListener {
  ObjectRef target;
  std::string component;  // class name of the behaviour on the target
  std::string method;
  FieldValue argument;  // monostate when the method takes none

  // In a copy of a tree: the target, and an object argument, moved onto their copies.
  void pointIntoCopy(const Component::CopyOf& copyOf);
};

class Button : public EngineComponent<ComponentKind::Button> {
 public:
  std::unique_ptr<Component> clone() const override;
  void pointIntoCopy(const CopyOf& copyOf) override;

  bool interactable = true;

  void clearListeners();
  void addListener(ClickListener listener);
  void addListener(std::function<void()> listener);
  std::size_t listenerCount() const { return bound_.size() + code_.size(); }
  // Those bound in the scene, for tools that read what a button does.
  const std::vector<ClickListener>& boundListeners() const { return bound_; }
  // Runs every listener: those bound in the scene, then those added by code.
  void click();

 private:
  std::vector<ClickListener> bound_;
  std::vector<std::function<void()>> code_;
};

class Text : public EngineComponent<ComponentKind::Text> {
 public:
  std::unique_ptr<Component> clone() const override;

  std::string text;
  float fontSize = 48;  // canvas pixels
  Color color{0, 0, 0, 1};
  Vec2 size{400, 100};
};

}  // namespace engine
