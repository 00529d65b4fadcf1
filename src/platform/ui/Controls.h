#pragma once
// The toolkit's controls beside the button: toggles, text inputs, scroll views and grids. Each is
// the state a screen authors and reads; the host's events (EventListener.h) drive them.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/MathTypes.h"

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
class ScrollView final : public Engine::Behaviour {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  Movement movement = Movement::Vertical;
  Engine::Vector2 offset;
  // Set by the host while a finger holds the content.
  bool isDragging = false;
  void MoveBy(Engine::Vector2 delta);
  // Moves the object by `delta` and the clip offset of its panel by the opposite, so the content
  // seems to move by `delta` inside a still window.
  void MoveRelative(Engine::Vector3 delta);
  // Re-reads the content's extent after it changed; headless, it only tells the listener.
  void UpdatePosition();
  std::function<void()> onPositionUpdate;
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
