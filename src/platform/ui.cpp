/*
 * Works out the order and size in which interface objects are shown, and runs button clicks. An
 * object belongs to the nearest Canvas at or above it, whose sortingOrder ranks it. Cloning takes
 * two steps: clone() copies the settings, then pointIntoCopy() turns listener references towards
 * the copied objects.
 */
#include "platform/ui.hpp"

#include <algorithm>

#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace engine {

std::unique_ptr<Component> Canvas::clone() const {
  return copySettings(*this, &Canvas::sortingOrder);
}

const Canvas* canvasOf(const GameObject& object) {
  for (const GameObject* p = &object; p; p = p->parent()) {
    if (const auto* c = p->get<Canvas>()) return c;
  }
  return nullptr;
}

// Objects under no Canvas are left out. The sort is stable, so equal orders keep their scene
// order: A, B, C with orders 1, 0, 1 come out as B, A, C.
std::vector<GameObject*> interfaceDrawOrder(const std::vector<GameObject*>& sceneOrder) {
  std::vector<std::pair<int, GameObject*>> keyed;
  for (GameObject* o : sceneOrder) {
    if (const Canvas* c = canvasOf(*o)) keyed.emplace_back(c->sortingOrder, o);
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<GameObject*> out;
  out.reserve(keyed.size());
  for (auto& [order, o] : keyed) out.push_back(o);
  return out;
}

std::unique_ptr<Component> UiImage::clone() const {
  return copySettings(*this, &UiImage::picture, &UiImage::color, &UiImage::size,
                      &UiImage::fillMethod, &UiImage::fill, &UiImage::raycastTarget,
                      &UiImage::coversView, &UiImage::growsWithView);
}

Vec2 UiImage::shownSize() const {
  if (!coversView && growsWithView == Vec2{}) return size;
  // For size 100x50, growsWithView {1, 0} and slack {30, 0}, the extra is {60, 0} and the shown
  // size 160x50, if coversView is off.
  const Vec2 extra = gameObject().runtime().canvasSlack() * 2.0f;
  Vec2 shown = size;
  if (coversView) {
    // The larger of the two ratios scales both sides, so the picture covers the view in both
    // directions and keeps its proportions.
    shown = shown * std::max((Canvas::kReferenceWidth + extra.x) / Canvas::kReferenceWidth,
                             (Canvas::kReferenceHeight + extra.y) / Canvas::kReferenceHeight);
  }
  return {shown.x + growsWithView.x * extra.x, shown.y + growsWithView.y * extra.y};
}

Rect UiImage::canvasRect() const {
  const GameObject& o = gameObject();
  const Vec3 s = o.worldScale();
  const Vec2 shown = shownSize();
  return orientedBounds(o.worldPosition().xy(), shown.x * s.x, shown.y * s.y, o.worldRotation().z);
}

std::unique_ptr<Component> Button::clone() const {
  return copySettings(*this, &Button::interactable, &Button::bound_, &Button::code_);
}

void ClickListener::pointIntoCopy(const Component::CopyOf& copyOf) {
  // A target for which copyOf gives nothing, such as one outside the copied objects, stays as it
  // is.
  if (GameObject* copy = copyOf(target.get())) target = ObjectRef(copy);
  if (auto* object = std::get_if<ObjectRef>(&argument)) {
    if (GameObject* copy = copyOf(object->get())) *object = ObjectRef(copy);
  }
}

void Button::pointIntoCopy(const CopyOf& copyOf) {
  for (ClickListener& listener : bound_) listener.pointIntoCopy(copyOf);
}

void Button::clearListeners() {
  bound_.clear();
  code_.clear();
}

void Button::addListener(ClickListener listener) {
  bound_.push_back(std::move(listener));
}

void Button::addListener(std::function<void()> listener) {
  code_.push_back(std::move(listener));
}

// Bound listeners run first, then those added from code, each group in the order of adding. A
// bound listener whose target is gone is skipped.
void Button::click() {
  // Copies: a listener may change the listeners.
  const auto bound = bound_;
  const auto code = code_;
  for (const ClickListener& l : bound) {
    if (GameObject* target = l.target.get()) {
      runtime().callMethod(*target, l.component, l.method, l.argument);
    }
  }
  for (const auto& f : code) f();
}

std::unique_ptr<Component> Text::clone() const {
  return copySettings(*this, &Text::text, &Text::fontSize, &Text::color, &Text::size);
}

}  // namespace engine
