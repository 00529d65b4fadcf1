/*
 * Implements the state changes of the toggles, text inputs, scroll views and grids. Toggle and
 * input setters store the new value first and then run a copy of the handler list, so a handler
 * reads the new state. A scroll view takes a press, then drags that move it and gather momentum,
 * then a release; its per-frame update spends that momentum until it fades or a spring takes over.
 * Dragging, gliding and the bounds test share the panel's clip offset, which is why the object and
 * the clip offset must move together.
 */
#include "platform/ui/Controls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Ui {

void Toggle::Set(bool on) {
  if (on && group != 0) {
    // Only direct children of the same parent are searched; a toggle without a parent switches
    // nothing else off.
    if (Engine::Transform* parent = transform()->parent()) {
      for (int i = 0; i < parent->childCount(); ++i) {
        Toggle* other = parent->GetChild(i)->gameObject()->GetComponent<Toggle>();
        // The siblings go off, and their handlers run, before this toggle's own value changes, so
        // those handlers see no toggle of the group newly on yet. Passing false skips this search,
        // so the calls do not nest further.
        if (other && other != this && other->group == group && other->value_) other->Set(false);
      }
    }
  }
  if (value_ == on) return;
  value_ = on;
  auto handlers = onChange;  // a handler may change the list
  for (const auto& handler : handlers)
    if (handler) handler(on);
}

void Input::Set(std::string text) {
  if (characterLimit > 0) {
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls
      // between characters. With a limit of 2, "aéb" (4 bytes) is cut when b counts as the third,
      // leaving the 3 bytes of "aé".
      if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
      if (++characters > characterLimit) {
        text.resize(i);
        break;
      }
    }
  }
  if (text == value_) return;
  value_ = std::move(text);
  auto handlers = onChange;
  for (const auto& handler : handlers)
    if (handler) handler(value_);
}

// Changes only the recorded offset: the object, its clip offset and the momentum stay as they are,
// and no press is needed.
void ScrollView::MoveBy(Engine::Vector2 delta) {
  if (movement != Movement::Vertical) offset.x += delta.x;
  if (movement != Movement::Horizontal) offset.y += delta.y;
}

void ScrollView::MoveRelative(Engine::Vector3 delta) {
  Engine::Transform* t = transform();
  t->SetLocalPosition(t->localPosition() + delta);
  if (Panel* panel = gameObject()->GetComponent<Panel>()) {
    Engine::Vector2 clip = panel->clipOffset();
    panel->SetClipOffset({clip.x - delta.x, clip.y - delta.y});
  }
}

namespace {

struct Bounds {
  // Starts inside out, so the first widget sets all four edges and empty() holds until one has.
  float xMin = std::numeric_limits<float>::max(), yMin = std::numeric_limits<float>::max();
  float xMax = std::numeric_limits<float>::lowest(), yMax = std::numeric_limits<float>::lowest();
  bool empty() const { return xMin > xMax; }
};

// Active widgets below `t`, placed by their local positions from `origin` (scales are not
// applied: list content is laid out unscaled).
void CollectBounds(const Engine::Transform* t, Engine::Vector3 origin, Bounds& b) {
  for (int i = 0; i < t->childCount(); ++i) {
    const Engine::Transform* child = t->GetChild(i);
    // An inactive child hides its whole subtree, while a child without an enabled widget adds no
    // area itself but is still descended into.
    if (!child->gameObject()->activeSelf()) continue;
    Engine::Vector3 at = origin + child->localPosition();
    if (const Widget* w = child->gameObject()->GetComponent<Widget>(); w && w->enabled()) {
      Engine::Rect r = w->localRect();
      b.xMin = std::min(b.xMin, at.x + r.x);
      b.yMin = std::min(b.yMin, at.y + r.y);
      b.xMax = std::max(b.xMax, at.x + r.x + r.width);
      b.yMax = std::max(b.yMax, at.y + r.y + r.height);
    }
    CollectBounds(child, at, b);
  }
}

// The window of the object's panel in the object's space; null without a panel.
bool WindowOf(const Engine::GameObject* go, Bounds& window) {
  const Panel* panel = go->GetComponent<Panel>();
  if (!panel) return false;
  const ClipRegion& r = panel->baseClipRegion();
  Engine::Vector2 c = panel->clipOffset();
  window.xMin = r.x + c.x - r.width * 0.5f;
  window.xMax = r.x + c.x + r.width * 0.5f;
  window.yMin = r.y + c.y - r.height * 0.5f;
  window.yMax = r.y + c.y + r.height * 0.5f;
  return true;
}

// Vertical axis: a content shorter than the window sits at its top; a taller one may not leave
// a gap at either edge. Horizontally the same from the left.
float Constrain(float contentMin, float contentMax, float windowMin, float windowMax, bool alignMax) {
  // With a window from -100 to 100 and alignMax, content from -80 to 20 fits and gets 100 - 20 =
  // 80, moving it up to the top edge. Content from -250 to 50 is taller and gets 100 - 50 = 50,
  // which closes the gap above it.
  if (contentMax - contentMin <= windowMax - windowMin)
    return alignMax ? windowMax - contentMax : windowMin - contentMin;
  if (contentMax < windowMax) return windowMax - contentMax;
  if (contentMin > windowMin) return windowMin - contentMin;
  return 0;
}

}  // namespace

Engine::Vector3 ScrollView::AxisOnly(Engine::Vector2 delta) const {
  return {movement == Movement::Vertical ? 0.0f : delta.x, movement == Movement::Horizontal ? 0.0f : delta.y, 0};
}

void ScrollView::Press(bool pressed) {
  if (pressed) {
    if (!enabled()) return;
    pressed_ = true;
    momentum_ = {};
    SpringPanel::Stop(gameObject());
    return;
  }
  // A release does not ask whether the view is enabled, so one disabled while held still ends its
  // press.
  if (!pressed_) return;
  pressed_ = false;
  isDragging = false;
  // Once the spring has started the glide is dropped, or both would move the content.
  if (restrictWithinPanel && RestrictWithinBounds()) momentum_ = {};
}

void ScrollView::Drag(Engine::Vector2 delta) {
  if (!pressed_ || !enabled()) return;
  if (disableDragIfFits && !shouldMove()) return;
  isDragging = true;
  // The locked axis is zeroed here, so it enters neither the move nor the momentum. At the default
  // momentumAmount of 35, a move of 100 adds 100 * 0.35 * 0.67 = 23.45 to the momentum.
  Engine::Vector3 d = AxisOnly(delta);
  // Recent moves weigh most, so a flick that slows before release glides less.
  momentum_ = momentum_ + (momentum_ + d * (0.01f * momentumAmount) - momentum_) * 0.67f;
  MoveRelative(d);
}

bool ScrollView::shouldMove() const {
  Bounds content, window;
  CollectBounds(transform(), {}, content);
  if (content.empty() || !WindowOf(gameObject(), window)) return false;
  if (movement != Movement::Vertical && content.xMax - content.xMin > window.xMax - window.xMin) return true;
  if (movement != Movement::Horizontal && content.yMax - content.yMin > window.yMax - window.yMin) return true;
  return false;
}

// Content is measured from this object's own origin, so moving the object leaves its bounds
// unchanged; the window is what shifts, through the clip offset. After MoveRelative by 30 upwards,
// a window from -100 to 100 reads as -130 to 70.
Engine::Vector3 ScrollView::ConstrainOffset() const {
  Bounds content, window;
  CollectBounds(transform(), {}, content);
  if (content.empty() || !WindowOf(gameObject(), window)) return {};
  Engine::Vector3 d;
  if (movement != Movement::Vertical) d.x = Constrain(content.xMin, content.xMax, window.xMin, window.xMax, false);
  if (movement != Movement::Horizontal) d.y = Constrain(content.yMin, content.yMax, window.yMin, window.yMax, true);
  return d;
}

bool ScrollView::RestrictWithinBounds() {
  Engine::Vector3 d = ConstrainOffset();
  // Rounding leftovers count as in place; otherwise they would start a spring and end the glide
  // each frame.
  if (std::abs(d.x) < 0.001f && std::abs(d.y) < 0.001f) return false;
  SpringPanel::Begin(gameObject(), transform()->localPosition() + d, 13);
  return true;
}

void ScrollView::Update() {
  if (pressed_) {
    // A held pointer loses its glide: only the moves just before release count.
    momentum_ = momentum_ * std::exp(-9 * Engine::Time::unscaledDeltaTime());
    return;
  }
  if (std::abs(momentum_.x) < 0.01f && std::abs(momentum_.y) < 0.01f) {
    momentum_ = {};
    return;
  }
  // Spent exponentially: the glide covers the whole momentum.
  float spend = 1 - std::exp(-9 * Engine::Time::unscaledDeltaTime());
  // The share left after a time t is exp(-9t) however the frames divide it. In a frame of 1/60 s
  // about 14 per cent is spent, so a momentum of 100 moves the content by about 13.9 and keeps
  // 86.1.
  Engine::Vector3 step = momentum_ * spend;
  momentum_ = momentum_ - step;
  MoveRelative(step);
  if (restrictWithinPanel && RestrictWithinBounds()) momentum_ = {};
}

void ScrollView::UpdatePosition() {
  // The callback is copied first, so it may replace onPositionUpdate while it runs.
  if (auto callback = onPositionUpdate) callback();
}

void Grid::Reposition() {
  int index = 0;
  Engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Engine::Transform* child = t->GetChild(i);
    if (hideInactive && !child->gameObject()->activeSelf()) continue;
    int along = maxPerLine > 0 ? index % maxPerLine : index;
    int line = maxPerLine > 0 ? index / maxPerLine : 0;
    int column = arrangement == Arrangement::Horizontal ? along : line;
    int row = arrangement == Arrangement::Horizontal ? line : along;
    Engine::Vector3 p = child->localPosition();
    child->SetLocalPosition({cellWidth * static_cast<float>(column), -cellHeight * static_cast<float>(row), p.z});
    // Skipped children do not advance the index, so they leave no empty cell.
    ++index;
  }
}

}  // namespace Veyrun::Ui
