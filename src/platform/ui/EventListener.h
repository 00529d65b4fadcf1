#pragma once
// Pointer events of a UI object, and the host side that sends them. An event reaches an
// object's listener and its buttons only when the object is active in the hierarchy and no
// blocker holds input (the game blocks input while it loads with input blocked).
//
// A click or press also needs an enabled collider when the object has one, and a handler. While
// `blockClick` is on only the objects in `guideBtns` get clicks and presses (one empty entry of
// the list is dropped after each), and the listener's other pointer events are held back. The
// game fills the click steps: feedback (sound, effect) for every click that has a handler, and
// the checks that follow a click delivered outside the block.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Ui {

class EventListener final : public Engine::Behaviour {
 public:
  using VoidDelegate = std::function<void(Engine::GameObject*)>;
  using BoolDelegate = std::function<void(Engine::GameObject*, bool)>;
  using VectorDelegate = std::function<void(Engine::GameObject*, Engine::Vector2)>;
  using FloatDelegate = std::function<void(Engine::GameObject*, float)>;

  // The object's listener, added when it has none.
  static EventListener* Get(Engine::GameObject* object);

  VoidDelegate onClick;
  VoidDelegate onDoubleClick;
  BoolDelegate onHover;
  BoolDelegate onPress;
  BoolDelegate onSelect;
  VoidDelegate onDragStart;
  VectorDelegate onDrag;
  VoidDelegate onDragEnd;
  FloatDelegate onScroll;

  // Process-wide; the tutorial sets and clears them.
  static bool blockClick;
  static std::vector<Engine::Ref<Engine::GameObject>> guideBtns;
};

// What the game adds around a delivered click; either may be empty.
struct ClickSteps {
  // Before the handler, for every click that reaches one, blocked by the tutorial or not.
  std::function<void(Engine::GameObject*)> feedback;
  // After the handler of a click delivered outside the tutorial's block.
  std::function<void(Engine::GameObject*)> checks;
};

class Events {
 public:
  // True while input is held; one blocker at a time (null: none).
  static void SetBlocker(std::function<bool()> blocked);
  static bool Blocked();
  // Returns the steps it replaces.
  static ClickSteps SetClickSteps(ClickSteps steps);
  static const ClickSteps& clickSteps();

  // Each returns whether the event was delivered.
  // Buttons of the object and its listener; a toggle on it switches (Controls.h).
  static bool Click(Engine::GameObject* object);
  // The object at `path` under `root` ("a/b/c"); false when there is none.
  static bool ClickPath(Engine::GameObject* root, std::string_view path);
  static bool DoubleClick(Engine::GameObject* object);
  static bool Press(Engine::GameObject* object, bool pressed);
  static bool Hover(Engine::GameObject* object, bool over);
  static bool Select(Engine::GameObject* object, bool selected);
  // A scroll view on the object moves by `delta`; the listener gets start, move, end.
  static bool Drag(Engine::GameObject* object, Engine::Vector2 delta);
  // Appends `text` to the object's input.
  static bool Type(Engine::GameObject* object, std::string_view text);
  static bool Scroll(Engine::GameObject* object, float delta);
};

}  // namespace Veyrun::Ui
