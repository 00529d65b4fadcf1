/*
 * Holds the geometry of widgets and the scaling of the UI root. Widget rectangles derive from size
 * and pivot alone, while Root turns the current screen size into a virtual height and from that a
 * pixel ratio. The safe area and the resize callbacks are static state shared by all roots.
 */
#include "platform/ui/Widget.h"

#include <cmath>
#include <map>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"

namespace Veyrun::Ui {
namespace {

std::optional<Engine::Rect>& SafeArea() {
  static std::optional<Engine::Rect> area;
  return area;
}

struct ResizeList {
  // Ids only count up, so the map's key order is the order of adding and a removed id is not
  // handed out again.
  int next = 1;
  std::map<int, std::function<void()>> callbacks;
};

ResizeList& Resizes() {
  static ResizeList list;
  return list;
}

}  // namespace

bool Widget::isAnchored() const {
  return leftAnchor.target.Get() || rightAnchor.target.Get() || bottomAnchor.target.Get() || topAnchor.target.Get();
}

void MoveRect(Widget& rect, float x, float y) {
  // Halves round upwards on both sides of zero: 2.5 gives 3 and -2.5 gives -2. Position and anchor
  // offsets take the same whole number, or they would drift apart.
  const int ix = static_cast<int>(std::floor(x + 0.5f));
  const int iy = static_cast<int>(std::floor(y + 0.5f));
  Engine::Transform* t = rect.transform();
  t->SetLocalPosition(t->localPosition() + Engine::Vector3(static_cast<float>(ix), static_cast<float>(iy), 0));
  for (AnchorPoint* side : {&rect.leftAnchor, &rect.rightAnchor})
    if (side->target.Get()) side->absolute += ix;
  for (AnchorPoint* side : {&rect.bottomAnchor, &rect.topAnchor})
    if (side->target.Get()) side->absolute += iy;
}

float Widget::finalAlpha() const {
  const Panel* panel = Panel::Find(transform());
  return alpha() * (panel ? panel->finalAlpha() : 1.0f);
}

Engine::Vector2 Widget::pivotOffset() const {
  int p = static_cast<int>(pivot);
  // BottomRight is 8, so column 2 gives x = 1 and row 2 gives y = 0; rows count downwards while y
  // grows upwards, hence the subtraction.
  return {static_cast<float>(p % 3) / 2.0f, 1.0f - static_cast<float>(p / 3) / 2.0f};
}

Engine::Rect Widget::localRect() const {
  Engine::Vector2 offset = pivotOffset();
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  // A 100 by 40 widget with a TopLeft pivot has the offset (0, 1) and so the rectangle (0, -40,
  // 100, 40).
  return {-offset.x * w, -offset.y * h, w, h};
}

int Root::activeHeight() const {
  int screenWidth = Engine::Screen::width();
  int screenHeight = Engine::Screen::height();
  // Without a screen size there is no aspect to divide by, so the design height stands in.
  if (screenWidth <= 0 || screenHeight <= 0) return manualHeight;
  if (scalingStyle == Scaling::Flexible) return screenHeight;
  float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // For a design of 720 by 1280 on a 1080 by 2340 screen, the aspect of about 0.46 is below
  // 0.5625, and fitting the width gives 720 / 0.4615 = 1560.
  float designAspect = static_cast<float>(manualWidth) / static_cast<float>(manualHeight);
  // Fitting the width on a narrower screen makes the virtual screen taller than designed.
  if (fitWidth && (!fitHeight || aspect < designAspect))
    return static_cast<int>(std::lround(static_cast<float>(manualWidth) / aspect));
  return manualHeight;
}

float Root::pixelSizeAdjustment() const {
  int screenHeight = Engine::Screen::height();
  if (screenHeight <= 0) return 1.0f;
  return static_cast<float>(activeHeight()) / static_cast<float>(screenHeight);
}

Engine::Rect Root::safeArea() {
  // Only the width decides whether a reported area counts.
  if (SafeArea() && SafeArea()->width > 0) return *SafeArea();
  return {0, 0, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

void Root::SetSafeArea(Engine::Rect area) { SafeArea() = area; }

int Root::AddOnScreenResize(std::function<void()> callback) {
  int id = Resizes().next++;
  Resizes().callbacks.emplace(id, std::move(callback));
  return id;
}

void Root::RemoveOnScreenResize(int id) { Resizes().callbacks.erase(id); }

void Root::BroadcastScreenResize() {
  // A copy: a callback may add or remove others.
  auto callbacks = Resizes().callbacks;
  // Checked against the live list, so a callback removed by an earlier one is skipped; one added
  // during the broadcast waits for the next.
  for (auto& [id, callback] : callbacks)
    if (callback && Resizes().callbacks.count(id)) callback();
}

}  // namespace Veyrun::Ui
