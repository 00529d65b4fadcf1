/*
 * Keeps a list of task markers that float over map cells, driven by game events between Start and
 * OnDestroy. An add request goes through OnAddCell and AddState to LoadState, which creates the
 * marker asynchronously, so the cell and this component are both looked up again when the load
 * ends. Only a marker that binds successfully enters states, the list that the fog check, the
 * removal and the late-frame placement work on. Asset handles are collected separately and stay
 * until OnDestroy.
 */
#include "exploration/ui/markers/TanSuoTaskStateComponent.h"

#include <algorithm>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {
namespace {

using C = TanSuoTaskStateComponent;
// Subscribe passes this one table for adding and for removing, so an entry added here is also
// undone on destruction.
constexpr EventSubscription<C> kSubscriptions[] = {
    {GameEventTypeDefine::TanSuoAddTaskState, &C::OnAddCell},
    {GameEventTypeDefine::TanSuoRemoveTaskState, &C::OnRemoveCell},
    {GameEventTypeDefine::StartChangeMap, &C::Clear},
    {GameEventTypeDefine::TanSuoLockView, &C::TanSuoLockView},
    {GameEventTypeDefine::TanSuoUpdateNowNode, &C::CheckFog},
};

// Built anew for the add and for the remove; both must name the same component and method.
FrameAction LateHook(C* component) { return FrameAction::Make(component, &C::OnLateFrame); }

constexpr float kMarkerScale = 0.5f;

}  // namespace

void TanSuoTaskStateComponent::InitCamera(Engine::Camera* cam) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::InitCamera, this, cam);
  // The camera is read when a marker finishes loading, not when it is requested, so a marker still
  // in flight takes the new one.
  nowCamera = cam;
}

void TanSuoTaskStateComponent::Start() {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::Start, this);
  Subscribe(true);
}

void TanSuoTaskStateComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::OnDestroy, this);
  Subscribe(false);
  // RemoveState and Clear destroy markers but leave their handles here, so the list grows by one
  // for each load that delivers a handle and is emptied at this point.
  Assets::ReleaseAll(assetHandles);
}

void TanSuoTaskStateComponent::Subscribe(bool on) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::Subscribe, this, on);
  // A repeated call with the same value returns here, which keeps the events and the late-frame
  // hook from being registered twice.
  if (on == subscribed_) return;
  subscribed_ = on;
  SubscribeAll(this, kSubscriptions, on);
  if (FrameCenterManager* late = FrameCenterManager::lateInstance) {
    if (on)
      late->AddListener(gameObject(), LateHook(this));
    else
      late->RemoveListener(gameObject(), LateHook(this));
  } else if (on) {
    Engine::Debug::LogError("TanSuoTaskStateComponent: no late-frame dispatcher; markers are never placed");
  }
}

Engine::Transform* TanSuoTaskStateComponent::MarkerParent() {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::MarkerParent, this);
  // Without a container the markers hang under this component's own object, and TanSuoLockView,
  // which switches only the container, does not hide them.
  Engine::GameObject* box = container.Get();
  return box ? box->transform() : transform();
}

void TanSuoTaskStateComponent::OnAddCell(const Payload& data) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::OnAddCell, this, data);
  const TanSuoAddTaskStateArgs* args = data.As<TanSuoAddTaskStateArgs>();
  if (!args) {
    Engine::Debug::LogError("TanSuoTaskStateComponent: a TanSuoAddTaskState payload that is no marker request; ignored");
    return;
  }
  // A cell that is already gone arrives as null; the marker is still loaded, then the bind step
  // refuses it and LoadState destroys it.
  AddState(args->cell.Get(), args->callback, args->state, args->subtype, args->level);
}

void TanSuoTaskStateComponent::AddState(TanSuo3DBaseCell* cell, std::function<void(TanSuoTaskState*)> callback,
                                        int32_t state, int32_t subtype, int32_t level) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::AddState, this, cell, callback, state, subtype, level);
  // The load can outlast the cell and the component, so the lambda holds tracked references and
  // resolves them on arrival instead of keeping raw pointers.
  Engine::Ref<TanSuo3DBaseCell> followed(cell);
  Engine::Ref<C> self(this);
  LoadState(
      [self, followed, state, subtype, level](TanSuoTaskState* marker) {
        C* component = self.Get();
        TanSuo3DBaseCell* target = followed.Get();
        if (!component || !target) return false;
        marker->Init(target, component->nowCamera.Get());
        marker->ChangeState(state, subtype, level, component->GeMiaoShaZhanLi(target));
        return true;
      },
      std::move(callback));
}

void TanSuoTaskStateComponent::LoadState(std::function<bool(TanSuoTaskState*)> bind,
                                         std::function<void(TanSuoTaskState*)> callback) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::LoadState, this, bind, callback);
  Engine::Ref<C> self(this);
  Tools::CreateGameObjectAsync2(
      TanSuoTaskState::kPrefabPath, MarkerParent(), Engine::Vector3::zero(),
      {kMarkerScale, kMarkerScale, kMarkerScale},
      [self, bind = std::move(bind), callback = std::move(callback)](Engine::GameObject* go,
                                                                     Assets::AssetHandlePtr handle) {
        C* component = self.Get();
        // The handle is dealt with before the marker is judged, so it is kept even if the marker
        // is then dropped. With the component gone, nobody would release it later, hence the
        // direct Release.
        if (handle) {
          if (component)
            component->assetHandles.push_back(std::move(handle));
          else
            handle->Release();
        }
        TanSuoTaskState* marker = go ? go->GetComponent<TanSuoTaskState>() : nullptr;
        if (go && !marker)
          Engine::Debug::LogError(std::string("TanSuoTaskStateComponent: the template \"") +
                                  TanSuoTaskState::kPrefabPath + "\" has no TanSuoTaskState; no marker");
        // A cell that left the map while its marker loaded asks for no removal: nothing is kept.
        if (!marker || !component || !bind(marker)) {
          if (go) Engine::Object::Destroy(go);
          return;
        }
        // The callback runs before the marker joins states, so a RemoveState made from inside it
        // would not find the marker and would do nothing.
        if (callback) callback(marker);
        component->states.emplace_back(marker);
      });
}

void TanSuoTaskStateComponent::OnRemoveCell(const Payload& marker) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::OnRemoveCell, this, marker);
  const auto* ref = marker.As<Engine::Ref<TanSuoTaskState>>();
  if (!ref) {
    Engine::Debug::LogError("TanSuoTaskStateComponent: a remove-marker payload that is no marker; ignored");
    return;
  }
  RemoveState(ref->Get());
}

void TanSuoTaskStateComponent::RemoveState(TanSuoTaskState* marker) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::RemoveState, this, marker);
  if (!marker) return;
  auto it = std::find_if(states.begin(), states.end(),
                         [marker](const Engine::Ref<TanSuoTaskState>& held) { return held.Get() == marker; });
  // Another screen's marker is not ours to destroy.
  if (it == states.end()) return;
  // The entry goes first; the raw pointer in marker does not depend on it and is still used for
  // the destroy.
  states.erase(it);
  Engine::Object::Destroy(marker->gameObject());
}

void TanSuoTaskStateComponent::Clear(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::Clear, this, obj);
  // Markers still loading are not in states yet and are untouched by this; on arrival they are
  // kept if their cell still exists.
  for (const Engine::Ref<TanSuoTaskState>& ref : states)
    if (TanSuoTaskState* marker = ref.Get()) Engine::Object::Destroy(marker->gameObject());
  states.clear();
}

void TanSuoTaskStateComponent::TanSuoLockView(const Payload& flag) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::TanSuoLockView, this, flag);
  if (!flag.Is<bool>()) {
    Engine::Debug::LogError("TanSuoTaskStateComponent: a lock-view payload that is no boolean; ignored");
    return;
  }
  // The flag is inverted: locked (true) makes the container inactive, unlocked (false) shows it
  // again.
  if (Engine::GameObject* box = container.Get()) box->SetActive(!flag.AsBool());
}

void TanSuoTaskStateComponent::CheckFog(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::CheckFog, this, obj);
  for (const Engine::Ref<TanSuoTaskState>& ref : states)
    if (TanSuoTaskState* marker = ref.Get()) marker->CheckFog();
}

int32_t TanSuoTaskStateComponent::GeMiaoShaZhanLi(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::GeMiaoShaZhanLi, this, cell);
  // -1 stands for no value: a null cell, a cell that is neither NPC nor enemy, or one whose table
  // row is missing. The NPC test comes first and decides alone if both tests would hold.
  if (!cell) return -1;
  if (cell->IsNPCCell()) {
    const StaticTanSuoTaskVo* task = cell->MiaoShaTaskRow();
    return task ? task->miaoshaZhanLi : -1;
  }
  if (cell->IsEnemyCell()) {
    const StaticTanSuoEnemyVo* enemy = cell->MiaoShaEnemyRow();
    return enemy ? enemy->miaoshaZhanLi : -1;
  }
  return -1;
}

void TanSuoTaskStateComponent::OnLateFrame() {
  VEYRUN_HOTFIX(&TanSuoTaskStateComponent::OnLateFrame, this);
  // A marker destroyed with its parent reads empty and leaves the list.
  std::erase_if(states, [](const Engine::Ref<TanSuoTaskState>& ref) { return !ref; });
  // Walks by index and rereads the size each pass, so a list that changed during CheckFollow would
  // not leave an invalid iterator behind.
  for (size_t i = 0; i < states.size(); ++i)
    if (TanSuoTaskState* marker = states[i].Get()) marker->CheckFollow();
}

}  // namespace Veyrun
