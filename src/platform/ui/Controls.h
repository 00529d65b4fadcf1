#pragma once
// The toolkit's controls beside the button: toggles, text inputs, scroll views and grids. Each is
// the state a screen authors and reads; the host's events (EventListener.h) drive them.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Ui {

// On or off. Toggles of one non-zero group under one parent are a choice of one: switching one
// on switches the others off. A click switches a grouped toggle on and flips a lone one.
class Toggle final : public Engine::Behaviour {
 public:
  int group = 0;
  bool value() const { return value_; }
  // Authored start value: no change handlers run.
  void SetStartValue(bool on) { value_ = on; }
  // Runs the change handlers when the value changes.
  void Set(bool on);
  std::vector<std::function<void(bool)>> onChange;

 private:
  bool value_ = false;
};

// Text typed by the player; `characterLimit` counts UTF-8 characters (0: no limit).
class Input final : public Engine::Behaviour {
 public:
  int characterLimit = 0;
  const std::string& value() const { return value_; }
  // Cut to the limit; the change handlers run when the text changes.
  void Set(std::string text);
  std::vector<std::function<void(const std::string&)>> onChange;

 private:
  std::string value_;
};

// Content moved by drags along its movement's axes; `offset` is how far it has moved.
//
// Pointer drags (Press, Drag, release) move the object and the clip offset of its panel in
// opposite directions (MoveRelative). A released drag glides on: the momentum gathered while
// dragging (`momentumAmount` per cent of each move) is spent over the following frames of real
// time. With `restrictWithinPanel` a content past the window's edge springs back within it on
// release through the object's SpringPanel; with `disableDragIfFits` a content that fits its
// window is not dragged. Content bounds are those of the active widgets below the object.
class ScrollView final : public Engine::Behaviour {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Vertical;
  Engine::Vector2 offset;
  // True from the first move of a held pointer to its release.
  bool isDragging = false;
  float momentumAmount = 35;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  void MoveBy(Engine::Vector2 delta);
  // The pointer goes down on (true) or up from (false) the content.
  void Press(bool pressed);
  // The held pointer moved by `delta`; nothing without a press.
  void Drag(Engine::Vector2 delta);
  // Whether the content is larger than the window along a moving axis.
  bool shouldMove() const;
  // The move of the content that brings it within the window (zero when it is).
  Engine::Vector3 ConstrainOffset() const;
  // Springs the content back within the window; false when it already was.
  bool RestrictWithinBounds();
  Engine::Vector3 currentMomentum() const { return momentum_; }
  void Update() override;
  // Moves the object by `delta` and the clip offset of its panel by the opposite, so the content
  // seems to move by `delta` inside a still window.
  void MoveRelative(Engine::Vector3 delta);
  // Re-reads the content's extent after it changed; headless, it only tells the listener.
  void UpdatePosition();
  std::function<void()> onPositionUpdate;

 private:
  Engine::Vector3 AxisOnly(Engine::Vector2 delta) const;
  bool pressed_ = false;
  Engine::Vector3 momentum_;
};

// Lays its children out in cells, in child order: along a row (Horizontal) or a column
// (Vertical), `maxPerLine` to a line (0: one line), from (0, 0) rightwards and downwards.
class Grid final : public Engine::Behaviour {
 public:
  enum class Arrangement { Horizontal, Vertical };
  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;
  bool hideInactive = true;
  void Reposition();
};

}  // namespace Veyrun::Ui
