/*
 * Runs queued actions one by one, moving on when the screen of the current step reports that it
 * closed. Add fills three parallel lists, StartAction runs the first action, and from then on each
 * matching PnClose event leads through OnPnClose to Next. Two cursors track progress:
 * callbackIndex is the next action to run, and typeIndex is the screen whose close is awaited.
 * With two steps, StartAction runs action 0, closing the first screen runs action 1, and the
 * component then destroys itself without waiting for the second screen.
 */
#include "framework/ui/PanelCloseActionQueue.h"

#include <typeinfo>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/BasePanel.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun {
namespace {

// Awake and OnDestroy both build their listener here, so the one removed names the same object and
// method as the one added.
CallBackFunctionWithObject PnCloseListener(PanelCloseActionQueue* queue) {
  return CallBackFunctionWithObject::Make(queue, &PanelCloseActionQueue::OnPnClose);
}

// The closing screen as PnClose carries it.
const BasePanel* ClosedPanel(const Payload& obj) {
  // The payload is matched by its exact stored type, so a plain pointer, a pointer to const and a
  // tracked reference each need their own test. Anything else gives null, as can a reference, and
  // the caller checks for it.
  if (auto* panel = obj.As<BasePanel*>()) return *panel;
  if (auto* panel = obj.As<const BasePanel*>()) return *panel;
  if (auto* ref = obj.As<Engine::Ref<BasePanel>>()) return ref->Get();
  return nullptr;
}

}  // namespace

void PanelCloseActionQueue::Awake() {
  VEYRUN_HOTFIX(&PanelCloseActionQueue::Awake, this);
  EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, PnCloseListener(this));
}

void PanelCloseActionQueue::OnDestroy() {
  VEYRUN_HOTFIX(&PanelCloseActionQueue::OnDestroy, this);
  // Next destroys this component when the chain ends, so removing the listener here keeps a later
  // PnClose from calling into a dead object.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, PnCloseListener(this));
}

// One call adds one entry to each list, and the same index in all three describes one step. Steps
// may also be added while the chain runs, including from inside an action.
void PanelCloseActionQueue::Add(ScreenClass type, Action callBack, Payload param) {
  VEYRUN_HOTFIX(&PanelCloseActionQueue::Add, this, type, callBack, param);
  pnTypeList.push_back(type);
  callBackList.push_back(std::move(callBack));
  paramList.push_back(std::move(param));
  ++Count;
}

void PanelCloseActionQueue::StartAction() {
  VEYRUN_HOTFIX(&PanelCloseActionQueue::StartAction, this);
  // The flag is never cleared, so a second call cannot run a step early.
  if (start) return;
  start = true;
  Next();
}

// Runs at most one action per call. With no steps queued it goes straight to the destroy line, so
// steps have to be added before StartAction.
void PanelCloseActionQueue::Next() {
  VEYRUN_HOTFIX(&PanelCloseActionQueue::Next, this);
  // Destruction may take effect only later, and a close event can still arrive in between; the
  // pending test keeps it from running a further step.
  if (!start || IsDestroyPending()) return;
  const int32_t steps = static_cast<int32_t>(callBackList.size());
  if (callbackIndex < steps) {
    // The cursor moves on before the action runs. If the action closes its own screen at once, the
    // nested Next then sees the following step and not this one again.
    const int32_t index = callbackIndex++;
    // The action may close screens (PnClose re-enters) or add steps: copy what it needs first.
    Action action = callBackList[index];
    Payload param = paramList[index];
    // An empty action is skipped, but its step still counts, since the cursor has already moved.
    if (action) action(param);
  }
  // The size is read again because the action may have added steps. If the last action adds one,
  // the component stays alive to run it.
  if (callbackIndex >= static_cast<int32_t>(callBackList.size())) Engine::Object::Destroy(this);
}

// Filters the close events of all screens down to the one the chain waits for. Closes before
// StartAction, or of other screens, are ignored and leave both cursors unchanged.
void PanelCloseActionQueue::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&PanelCloseActionQueue::OnPnClose, this, obj);
  if (!start || IsDestroyPending()) return;
  // After the last awaited screen typeIndex equals the list size, so it is checked before it is
  // used as an index.
  if (typeIndex < 0 || typeIndex >= static_cast<int32_t>(pnTypeList.size())) return;
  const BasePanel* panel = ClosedPanel(obj);
  const ScreenClass& awaited = pnTypeList[typeIndex];
  // Compares the object's dynamic class exactly, so a class derived from the awaited one does not
  // match. The null test has to come first, because typeid on a dereferenced null pointer throws.
  if (!panel || !awaited || std::type_index(typeid(*panel)) != *awaited) return;
  // Advanced before Next, whose action may close the following screen at once and re-enter this
  // method.
  ++typeIndex;
  Next();
}

void TipsPointManager::Start() { VEYRUN_HOTFIX(&TipsPointManager::Start, this); }

void TipsPointManager::Update() { VEYRUN_HOTFIX(&TipsPointManager::Update, this); }

}  // namespace Veyrun
