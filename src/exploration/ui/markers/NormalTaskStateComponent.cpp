/*
 * Turns marker requests that arrive as game events into task markers following the cells of a
 * small walkable map. Subscribing ties the events and a late-frame hook to handlers reached
 * through the base class. An add request is unpacked into AddState, which gives LoadState a setup
 * step to run on the marker once it exists.
 */
#include "exploration/ui/markers/NormalTaskStateComponent.h"

#include <utility>

#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun {
namespace {

using C = NormalTaskStateComponent;
using Base = TanSuoTaskStateComponent;
// The entries name base methods, but a pointer to a virtual member still dispatches to the
// override, so an add event reaches this class's OnAddCell.
constexpr EventSubscription<Base> kSubscriptions[] = {
    {GameEventTypeDefine::NormalAddTaskState, &Base::OnAddCell},
    {GameEventTypeDefine::NormalRemoveTaskState, &Base::OnRemoveCell},
    {GameEventTypeDefine::NormalClearTaskState, &Base::Clear},
    {GameEventTypeDefine::NormalLockView, &Base::TanSuoLockView},
    {GameEventTypeDefine::NormalUpdateNowNode, &Base::CheckFog},
};

FrameAction LateHook(Base* component) { return FrameAction::Make(component, &Base::OnLateFrame); }

}  // namespace

void NormalTaskStateComponent::Awake() {
  VEYRUN_HOTFIX(&NormalTaskStateComponent::Awake, this);
  // Listens from its creation: the small map may ask before the screen's first frame.
  Subscribe(true);
}

// Does not call the base Start; Awake has already subscribed.
void NormalTaskStateComponent::Start() { VEYRUN_HOTFIX(&NormalTaskStateComponent::Start, this); }

void NormalTaskStateComponent::Subscribe(bool on) {
  VEYRUN_HOTFIX(&NormalTaskStateComponent::Subscribe, this, on);
  // A repeated call with the same value does nothing, so no handler is registered twice or removed
  // twice.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(static_cast<Base*>(this), kSubscriptions, on);
  if (FrameCenterManager* late = FrameCenterManager::lateInstance) {
    if (on)
      late->AddListener(gameObject(), LateHook(this));
    else
      late->RemoveListener(gameObject(), LateHook(this));
  } else if (on) {
    Engine::Debug::LogError("NormalTaskStateComponent: no late-frame dispatcher; markers are never placed");
  }
}

void NormalTaskStateComponent::OnAddCell(const Payload& data) {
  VEYRUN_HOTFIX(&NormalTaskStateComponent::OnAddCell, this, data);
  const NormalAddTaskStateArgs* args = data.As<NormalAddTaskStateArgs>();
  if (!args) {
    Engine::Debug::LogError("NormalTaskStateComponent: a NormalAddTaskState payload that is no marker request; ignored");
    return;
  }
  AddState(args->cell.Get(), args->callback, args->state, args->subtype, args->level, args->anchor);
}

void NormalTaskStateComponent::AddState(NormalMapCell* cell, std::function<void(TanSuoTaskState*)> callback,
                                        int32_t state, int32_t subtype, int32_t level,
                                        const NormalTaskStateAnchor& anchor) {
  VEYRUN_HOTFIX(&NormalTaskStateComponent::AddState, this, cell, callback, state, subtype, level, anchor);
  // Tracked references, because the cell or this component may be gone when the setup step runs;
  // it then returns false and leaves the marker untouched.
  Engine::Ref<NormalMapCell> followed(cell);
  Engine::Ref<C> self(this);
  LoadState(
      [self, followed, state, subtype, level, anchor](TanSuoTaskState* marker) {
        C* component = self.Get();
        NormalMapCell* target = followed.Get();
        if (!component || !target) return false;
        // The camera is read from the component at this moment, not captured with the request, so
        // a camera changed during the load is the one used.
        marker->Init(target, component->nowCamera.Get(), anchor);
        marker->ChangeState(state, subtype, level, -1);
        return true;
      },
      std::move(callback));
}

}  // namespace Veyrun
