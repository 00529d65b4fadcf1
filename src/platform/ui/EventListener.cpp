/*
 * Delivers host events to the components of one object, with no hit testing and no passing on to
 * parents. Each event first checks that the object is reachable, then finds a receiver, then
 * copies the handler before calling it, since the handler may change the listener. Clicks and
 * presses consult the guide list while the tutorial's block is on; the other listener events are
 * dropped during the block, even for guide objects. The blocker, the click steps, the block flag
 * and the guide list are process-wide, so they outlast any one screen.
 */
#include "platform/ui/EventListener.h"

#include <string>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"

namespace Veyrun::Ui {
namespace {

std::function<bool()>& Blocker() {
  static std::function<bool()> blocker;
  return blocker;
}

ClickSteps& Steps() {
  static ClickSteps steps;
  return steps;
}

// The blocker is asked last, so it is not run for a null or inactive object.
bool Reachable(Engine::GameObject* object) { return object && object->activeInHierarchy() && !Events::Blocked(); }

// The listener for events other than clicks and presses, which the tutorial's block holds back.
EventListener* ListenerOf(Engine::GameObject* object) {
  return Reachable(object) && !EventListener::blockClick ? object->GetComponent<EventListener>() : nullptr;
}

// Headless hosts deliver to objects directly; an object with a collider takes clicks only while
// that collider is enabled.
bool ColliderAllows(Engine::GameObject* object) {
  auto* collider = object->GetComponent<Engine::Collider>();
  return !collider || collider->enabled;
}

// Changes the list even when the answer is false, so it must run once per event. The match is made
// before the cleanup: with two empty entries followed by A, a click on A is allowed and leaves one
// empty entry and A.
bool AllowedByGuide(Engine::GameObject* object) {
  auto& buttons = EventListener::guideBtns;
  bool allowed = false;
  for (const auto& b : buttons)
    if (b.Get() == object) allowed = true;
  // One stale entry per event, as the tutorial expects.
  for (auto it = buttons.begin(); it != buttons.end(); ++it)
    if (!it->Get()) {
      buttons.erase(it);
      break;
    }
  return allowed;
}

std::vector<Button*> EnabledButtons(Engine::GameObject* object) {
  // Only the buttons on this object, not those of its children.
  std::vector<Button*> buttons;
  for (Button* b : object->GetComponentsInChildren<Button>())
    if (b->gameObject() == object && b->isEnabled && b->enabled()) buttons.push_back(b);
  return buttons;
}

}  // namespace

bool EventListener::blockClick = false;
std::vector<Engine::Ref<Engine::GameObject>> EventListener::guideBtns;

// Handing back the old steps lets a caller put them back later.
ClickSteps Events::SetClickSteps(ClickSteps steps) { return std::exchange(Steps(), std::move(steps)); }

const ClickSteps& Events::clickSteps() { return Steps(); }

EventListener* EventListener::Get(Engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* listener = object->GetComponent<EventListener>()) return listener;
  return object->AddComponent<EventListener>();
}

void Events::SetBlocker(std::function<bool()> blocked) { Blocker() = std::move(blocked); }

bool Events::Blocked() {
  const auto& blocker = Blocker();
  return blocker && blocker();
}

bool Events::Click(Engine::GameObject* object) {
  if (!Reachable(object) || !ColliderAllows(object)) return false;
  auto* listener = object->GetComponent<EventListener>();
  // Copies: a handler may replace itself.
  EventListener::VoidDelegate handler = listener ? listener->onClick : nullptr;
  std::vector<Button*> buttons = EnabledButtons(object);
  Toggle* toggle = object->GetComponent<Toggle>();
  if (toggle && !toggle->enabled()) toggle = nullptr;
  // A click with no receiver ends here, before the feedback and before a guide entry can be
  // dropped.
  if (!handler && buttons.empty() && !toggle) return false;

  // Copies: a step may install others.
  ClickSteps steps = Steps();
  if (steps.feedback) steps.feedback(object);
  // Read once, after the feedback and before the handlers. If a handler ends the block, this click
  // still counts as blocked and its checks do not run.
  bool blocked = EventListener::blockClick;  // a handler may end the block
  // The feedback has already run, so a click the guide refuses is still heard or seen although the
  // result is false.
  if (blocked && !AllowedByGuide(object)) return false;
  if (handler) handler(object);
  // Invoke tests the enabled state again, so a button switched off by the listener's handler or by
  // an earlier button stays silent. One switched on by them was not collected and waits for the
  // next click.
  for (Button* b : buttons) b->Invoke();
  // A click cannot switch a grouped toggle off: clicking the chosen one leaves it on, so the group
  // keeps its choice.
  if (toggle) toggle->Set(toggle->group != 0 ? true : !toggle->value());
  if (!blocked && steps.checks) steps.checks(object);
  return true;
}

bool Events::ClickPath(Engine::GameObject* root, std::string_view path) {
  if (!root) {
    Engine::Debug::LogError("Events.ClickPath: no root for " + std::string(path));
    return false;
  }
  Engine::Transform* target = root->transform()->Find(path);
  if (!target) {
    Engine::Debug::LogError("Events.ClickPath: nothing at " + std::string(path) + " under " + root->name());
    return false;
  }
  // False from here is not logged and means the object was found but the click was not delivered.
  return Click(target->gameObject());
}

bool Events::DoubleClick(Engine::GameObject* object) {
  auto* l = ListenerOf(object);
  if (!l || !l->onDoubleClick) return false;
  auto handler = l->onDoubleClick;
  handler(object);
  return true;
}

bool Events::Press(Engine::GameObject* object, bool pressed) {
  if (!Reachable(object) || !ColliderAllows(object)) return false;
  auto* l = object->GetComponent<EventListener>();
  // Tested before the guide list, so a press nobody handles drops no entry. A handled press and
  // the click after it are separate events and may each drop one.
  if (!l || !l->onPress) return false;
  auto handler = l->onPress;
  if (EventListener::blockClick && !AllowedByGuide(object)) return false;
  handler(object, pressed);
  return true;
}

bool Events::Hover(Engine::GameObject* object, bool over) {
  auto* l = ListenerOf(object);
  if (!l || !l->onHover) return false;
  auto handler = l->onHover;
  handler(object, over);
  return true;
}

bool Events::Select(Engine::GameObject* object, bool selected) {
  auto* l = ListenerOf(object);
  if (!l || !l->onSelect) return false;
  auto handler = l->onSelect;
  handler(object, selected);
  return true;
}

bool Events::Drag(Engine::GameObject* object, Engine::Vector2 delta) {
  if (!Reachable(object)) return false;
  bool delivered = false;
  // The scroll view is served before the listener and without looking at blockClick, so its offset
  // still changes during the tutorial's block.
  if (ScrollView* view = object->GetComponent<ScrollView>(); view && view->enabled()) {
    view->MoveBy(delta);
    delivered = true;
  }
  auto* l = ListenerOf(object);
  if (!l || !(l->onDragStart || l->onDrag || l->onDragEnd)) return delivered;
  // Copies: a handler may change the listener (or destroy nothing: destruction is deferred).
  auto start = l->onDragStart;
  auto move = l->onDrag;
  auto end = l->onDragEnd;
  // One call stands for a whole drag: start, move and end run together, and the listener gets them
  // even when the object has no scroll view.
  if (start) start(object);
  if (move) move(object, delta);
  if (end) end(object);
  return true;
}

bool Events::Type(Engine::GameObject* object, std::string_view text) {
  if (!Reachable(object)) return false;
  Input* input = object->GetComponent<Input>();
  if (!input || !input->enabled()) return false;
  // Going through Set applies the character limit and runs the change handlers. With a limit of 5,
  // typing "ef" after "abcd" stores "abcde"; the result is true even when the limit leaves the
  // text unchanged.
  input->Set(input->value() + std::string(text));
  return true;
}

bool Events::Scroll(Engine::GameObject* object, float delta) {
  auto* l = ListenerOf(object);
  if (!l || !l->onScroll) return false;
  auto handler = l->onScroll;
  handler(object, delta);
  return true;
}

}  // namespace Veyrun::Ui
