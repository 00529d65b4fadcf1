/*
 * Loads an ore's model and later removes the ore in one of two ways. OnHit reports the strike,
 * spawns the hit effect and removes the cell after a short delay; OnBurned fades the model through
 * the material changer and removes it when the fade is over. OnRemove picks between them by the
 * hited flag, so a struck ore is not faded as well. The removal timer and the fade hook are
 * registered under the cell's game object, and OnDestroy takes both back.
 */
#include "features/recruit/smithing/DaTieKuangShiCell.h"

#include <utility>

#include "base/BoundCallback.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "features/recruit/smithing/DaTieScene.h"
#include "framework/assets/HeldAssets.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun {

namespace {
using C = DaTieKuangShiCell;

// StartDestroy adds the hook and OnDestroy removes it through this one builder, so both calls name
// the same cell and method.
FrameAction FadeHook(C* cell) { return FrameAction::Make(cell, &C::Fade); }
}  // namespace

Prefab::Node DaTieKuangShiCell::Describe() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::Describe);
  using namespace Prefab;
  return std::move(Node("DaTieKuangShiCell")
                       .Add(Script<C>())
                       .Add(Prefab::BoxCollider({1.2f, 1.2f, 1.2f}))
                       .Add(Script<MatPropChanger>(), &C::propChanger)
                       .Children({std::move(Node("tsModel").Bind(&C::tsModel))}));
}

void DaTieKuangShiCell::Awake() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::Awake, this);
  // The scene's tap detector only sees this layer.
  const int layer = DaTieScene::ObjectLayer();
  if (layer >= 0 && gameObject()) gameObject()->SetLayer(layer);
}

void DaTieKuangShiCell::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::OnDestroy, this);
  for (Assets::AssetHandlePtr& handle : assetHandles) HeldAssets::Release(handle);
  assetHandles.clear();
  // Clears a removal timer that has not fired yet, so it cannot call into a destroyed cell.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FadeHook(this));
}

void DaTieKuangShiCell::Init(const StaticDaTieOddsVo* vo) {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::Init, this, vo);
  // Stored before the early return because OnHit reads it later. A null kind leaves the cell as a
  // bare collider.
  staticDaTieOddsVo = vo;
  if (!vo || !tsModel) return;
  Engine::Ref<C> self(this);
  Tools::CreateGameObjectAsync2(vo->ModelAsset(), tsModel.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject* made, Assets::AssetHandlePtr handle) {
                                  C* cell = self.Get();
                                  if (!cell || !made) {
                                    if (made) Engine::Object::Destroy(made);
                                    return HeldAssets::Release(handle);
                                  }
                                  // Gives the changer the model that Fade works on.
                                  if (MatPropChanger* changer = cell->propChanger.Get()) changer->SetObject(made);
                                  cell->assetHandles.push_back(std::move(handle));
                                });
}

void DaTieKuangShiCell::OnHit() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::OnHit, this);
  // The callback runs first, so it still sees hited as false; from the next line on OnRemove
  // leaves this ore alone.
  if (onHit) onHit(*this);
  hited = true;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::DestroyObj), destroyHitDelay, {}, gameObject());
  Engine::Transform* own = transform();
  Engine::Transform* parent = own ? own->parent() : nullptr;
  // An ore without a kind gets no effect, but its removal timer is already set above.
  if (!parent || !staticDaTieOddsVo) return;
  Engine::Ref<C> self(this);
  // Made beside the ore at the same local position, so the effect is not destroyed together with
  // the ore.
  Tools::CreateGameObjectAsync2(staticDaTieOddsVo->Effect3DAsset(), parent, own->localPosition(),
                                Engine::Vector3::one(), [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (C* cell = self.Get())
                                    cell->assetHandles.push_back(std::move(handle));
                                  else
                                    HeldAssets::Release(handle);
                                });
}

void DaTieKuangShiCell::OnBurned() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::OnBurned, this);
  // The timer and the fade share destroyDelay, so the object goes at about the moment its alpha
  // reaches 0.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &C::DestroyObj), destroyDelay, {}, gameObject());
  StartDestroy();
}

void DaTieKuangShiCell::OnRemove() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::OnRemove, this);
  if (hited) return;
  OnBurned();
}

void DaTieKuangShiCell::StartDestroy() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::StartDestroy, this);
  startLerpTime = Engine::Time::time();
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->AddListener(gameObject(), FadeHook(this));
}

void DaTieKuangShiCell::Fade() {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::Fade, this);
  MatPropChanger* changer = propChanger.Get();
  if (!changer) return;
  // With a delay of 0.3, 0.15 seconds in gives 0.5 spent and alpha 0.5. A delay of zero or less
  // counts as fully spent, which avoids the division and hides the ore at once.
  const float spent = destroyDelay > 0 ? (Engine::Time::time() - startLerpTime) / destroyDelay : 1.0f;
  changer->SetFloat(kAlpha, 1.0f - spent);
}

void DaTieKuangShiCell::DestroyObj(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTieKuangShiCell::DestroyObj, this, unused);
  if (Engine::GameObject* own = gameObject()) Engine::Object::Destroy(own);
}

}  // namespace Veyrun
