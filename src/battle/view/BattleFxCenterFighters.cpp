/*
 * Builds fighters for the battle and gives them their models. A fighter is created and listed
 * first, and its model follows later through LoadFighterModel unless the caller hands over a ready
 * object. The load tries the fighter's own model, then one fixed fallback, and AttachLoadedModel
 * puts the result on the fighter. AddNormalActorByVoToBattle also joins the fighter to the battle
 * centre and asks for a start check when the load ends, while GetNormalActiveByBattleRoleVo leaves
 * the fighter to its caller.
 */
#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/NormalActive.h"
#include "battle/view/ViewAssetPaths.h"
#include "framework/tools/Tools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

// Presented fighters and their models.
namespace Veyrun {
namespace {

constexpr const char* kModelRoot = "Model/ZhanDouHeros/";
constexpr const char* kFallbackModel = "Model/ZhanDouHeros/hero003";

// Local rotation is relative to the parent, so callers set the parent before turning the model.
void FaceBackward(Engine::GameObject* model) {
  model->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 180, 0));
}

}  // namespace

void BattleFxCenter::AddActiveByPfbAndVoToBattleCenter(Engine::GameObject* heroPfb,
                                                       std::shared_ptr<BattleRoleVo> tempVo) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddActiveByPfbAndVoToBattleCenter, this, heroPfb, tempVo);
  if (heroPfb) {
    heroPfb->transform()->SetParent(mainFxTrs.Get(), true);
    if (tempVo && tempVo->initCamp == 2) FaceBackward(heroPfb);
  }
  auto fighter = std::make_shared<NormalActive>();
  fighter->Create(tempVo, battleControl.Get());
  fighter->AddGameObjectPfb(heroPfb);
  allNormalActive.push_back(fighter);
  if (battleControl && battleControl->battleCenter) battleControl->battleCenter->AddBaseActiveWhenBefore(fighter);
}

void BattleFxCenter::AddNormalActorByVoToBattle(std::shared_ptr<BattleRoleVo> tempVo) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddNormalActorByVoToBattle, this, tempVo);
  auto fighter = std::make_shared<NormalActive>();
  fighter->Create(tempVo, battleControl.Get());
  allNormalActive.push_back(fighter);
  if (battleControl && battleControl->battleCenter) battleControl->battleCenter->AddBaseActiveWhenBefore(fighter);
  LoadFighterModel(fighter, true, false);
}

std::shared_ptr<BaseActive> BattleFxCenter::GetNormalActiveByBattleRoleVo(std::shared_ptr<BattleRoleVo> tempVo) {
  VEYRUN_HOTFIX(&BattleFxCenter::GetNormalActiveByBattleRoleVo, this, tempVo);
  // Without models a plain BaseActive is returned; it is not listed in allNormalActive and loads
  // nothing.
  if (!ifUseModel) {
    auto plain = std::make_shared<BaseActive>();
    plain->Create(tempVo, battleControl.Get());
    return plain;
  }
  auto fighter = std::make_shared<NormalActive>();
  fighter->Create(tempVo, battleControl.Get());
  allNormalActive.push_back(fighter);
  LoadFighterModel(fighter, false, false);
  return fighter;
}

// The fallback flag limits the tries to two: a call with false may call again with true, and a
// call with true never retries. battleRoleVo must already be set, as it is read at once. A model
// named hero012 gives Model/ZhanDouHeros/hero012, then hero003 if that fails.
void BattleFxCenter::LoadFighterModel(const std::shared_ptr<NormalActive>& fighter, bool startCheck, bool fallback) {
  const BattleRoleVo& vo = *fighter->battleRoleVo;
  const std::string url = fallback ? kFallbackModel : kModelRoot + vo.model;
  if (!ViewAssetPaths::Safe(url)) {
    // A refused path loads nothing; the fallback is a fixed, safe path.
    if (!fallback) return LoadFighterModel(fighter, startCheck, true);
    fighter->modelLoadFinish = true;
    return;
  }
  const Engine::Vector3 at = vo.initPosV2 ? BatTool::GetVector3ByV2Int(*vo.initPosV2) : Engine::Vector3{};
  Engine::Ref<BattleFxCenter> self(this);
  // The weak pointer keeps a pending load from holding the fighter alive; the callback locks it to
  // learn whether the fighter still exists.
  std::weak_ptr<NormalActive> weak = fighter;
  Tools::CreateGameObjectAsync2(
      url, transform(), at, Engine::Vector3::one(),
      [self, weak, startCheck, fallback, url](Engine::GameObject* model, Assets::AssetHandlePtr handle) {
        BattleFxCenter* centre = self.Get();
        std::shared_ptr<NormalActive> who = weak.lock();
        if (!centre || !who) {
          // Too late: the copy goes and the handle is released, nothing else.
          if (model) Engine::Object::Destroy(model);
          if (handle) handle->Release();
          return;
        }
        if (!model) {
          if (!fallback) return centre->LoadFighterModel(who, startCheck, true);
          // Neither model came: the fighter plays on without one, so the start does not wait for it.
          Engine::Debug::LogError("BattleFxCenter: no model for \"" + url + "\"; the fighter plays without one");
          // Set before the start check below, so that the check can count this fighter as done.
          who->modelLoadFinish = true;
          if (startCheck && centre->battleControl) centre->battleControl->WhenNoModelTryStartBat();
          return;
        }
        if (centre->assetHandleList && handle) centre->assetHandleList->push_back(std::move(handle));
        // Formation fighters always face their side; summons only on the fallback path.
        centre->AttachLoadedModel(who, model, startCheck || fallback, startCheck);
      });
}

// The model was loaded under this centre's own transform and moves to mainFxTrs here. A camp 2
// summon with its own model comes with turnCamp2 false and is not turned; on the fallback model it
// is. The model is attached before the start check, so the check finds the fighter complete.
void BattleFxCenter::AttachLoadedModel(const std::shared_ptr<NormalActive>& fighter, Engine::GameObject* model,
                                       bool turnCamp2, bool startCheck) {
  model->transform()->SetParent(mainFxTrs.Get(), true);
  if (turnCamp2 && fighter->battleRoleVo->initCamp == 2) FaceBackward(model);
  fighter->AddGameObjectPfb(model);
  if (startCheck && battleControl) battleControl->WhenNoModelTryStartBat();
}

}  // namespace Veyrun
