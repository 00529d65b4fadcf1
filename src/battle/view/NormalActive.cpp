#include "battle/view/NormalActive.h"

#include <algorithm>

#include "base/HotFix.h"
#include "battle/core/DetMath.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/ConfigActive.h"
#include "core/defines/BattleDefine.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Veyrun {
namespace {

constexpr float kRadToDeg = 57.29577951308232f;

// The rotation that looks along `forward` with +y up (a turn about the up axis).
Engine::Quaternion LookAlong(Engine::Vector3 forward) {
  if (forward.x == 0 && forward.z == 0) return Engine::Quaternion::identity();
  return Engine::Quaternion::Euler(0, DetMath::Atan2f(forward.x, forward.z) * kRadToDeg, 0);
}

Engine::Vector3 WorldOf(const Engine::Ref<Engine::Transform>& anchor, Engine::Vector3 fallback) {
  return anchor ? anchor->position() : fallback;
}

}  // namespace

bool NormalActive::WithModel() const { return ifuseModel && baseConfig; }

Engine::Vector3 NormalActive::LogicPosition() const {
  return stateVo && stateVo->nowPosV2 ? BatTool::GetV3ByV2(*stateVo->nowPosV2) : Engine::Vector3{};
}

void NormalActive::AddGameObjectPfb(Engine::GameObject* heroObj) {
  VEYRUN_HOTFIX(&NormalActive::AddGameObjectPfb, this, heroObj);
  modelLoadFinish = true;
  if (!heroObj) return;
  modelObject = heroObj;
  ConfigActive* config = heroObj->GetComponent<ConfigActive>();
  if (!config) config = heroObj->GetComponentInChildren<ConfigActive>(true);
  baseConfig = config;
  if (!config) Engine::Debug::LogError("NormalActive726模型没有Config");
  ifuseModel = true;
  hpBarHeight = GetActivePosV3ByType(2).y;
  if (config && config->outPoint) model_r = std::max(config->outPoint->localPosition().z, 0.5f);
  if (config && config->tsBody) modelCenterTrs = config->tsBody->parent();
  tempShiJiPos = LogicPosition();
  heroObj->transform()->SetLocalPosition(tempShiJiPos);
  HpBarInit();
  UpdateHpBarPos();
  if (stateVo && stateVo->nowForward) pfbForward = {stateVo->nowForward->x, 0, stateVo->nowForward->y};
  nowModelQuate = LookAlong(pfbForward);
  MakeChangeRotate();
  BattleFxCenter* centre = BattleFxCenter::instance;
  if (config && centre) {
    if (!config->kuiLeiChaoFengMusic.empty()) centre->GetAduioWhenInBattleNoSpeed(config->kuiLeiChaoFengMusic);
    if (battleRoleVo && battleRoleVo->ifKLZHW) centre->AddKuiLeiZhaoHuanFx(config);
  }
  ChangeAniSpeed(centre ? centre->BattleSpeed() : 1);
}

void NormalActive::UpdateFrameLogic(int64_t nowFrame) {
  VEYRUN_HOTFIX(&NormalActive::UpdateFrameLogic, this, nowFrame);
  BaseActive::UpdateFrameLogic(nowFrame);
  if (!WithModel() || !modelObject) return;
  if (stateVo->state == StateDefine::REVIVE) return;
  if (stateVo->state == StateDefine::WRECKAGE) {
    modelObject->SetActive(false);
    return;
  }
  if (stateVo->ifYinShen()) return;
  if (!ifBeZhuaBu) tempShiJiPos = LogicPosition();
}

void NormalActive::NormalActiveUpdate() {
  VEYRUN_HOTFIX(&NormalActive::NormalActiveUpdate, this);
  if (!WithModel() || !modelObject) return;
  Engine::Transform* root = modelObject->transform();
  const Engine::Vector3 now = root->localPosition();
  root->SetLocalPosition(now + (tempShiJiPos - now) * 0.5f);
}

void NormalActive::HeroAniChange(int32_t type, const std::string& str) {
  VEYRUN_HOTFIX(&NormalActive::HeroAniChange, this, type, str);
  BaseActive::HeroAniChange(type, str);
  oldAniType = type;
}

void NormalActive::ChangeAniSpeed(float sp) {
  VEYRUN_HOTFIX(&NormalActive::ChangeAniSpeed, this, sp);
  BaseActive::ChangeAniSpeed(sp);
  remNowUseSpeed = sp;
}

void NormalActive::SetNormalActiveNoUseModel() {
  VEYRUN_HOTFIX(&NormalActive::SetNormalActiveNoUseModel, this);
  if (stateVo && stateVo->state < StateDefine::DYING) {
    HeroAniChange(1, "");
    HeroAniChange(0, "");
  }
  EndHealHpBarState();
  ifuseModel = false;
}

void NormalActive::MakeChangeRotate() {
  VEYRUN_HOTFIX(&NormalActive::MakeChangeRotate, this);
  if (modelCenterTrs) modelCenterTrs->SetLocalRotation(nowModelQuate);
}

// The head bar's heal state comes with the bar itself.

ConfigActive* NormalActive::GetConfigActive() const {
  VEYRUN_HOTFIX(&NormalActive::GetConfigActive, this);
  return WithModel() ? baseConfig.Get() : nullptr;
}

Engine::Vector3 NormalActive::GetActivePosV3ByType(int32_t pos_type) const {
  VEYRUN_HOTFIX(&NormalActive::GetActivePosV3ByType, this, pos_type);
  const Engine::Vector3 logic = LogicPosition();
  if (!WithModel()) return logic;
  const ConfigActive& c = *baseConfig;
  switch (pos_type) {
    case 0: return WorldOf(c.tsBottom, logic);
    case 1: return WorldOf(c.tsBody, logic);
    case 2: return WorldOf(c.tsTop, logic);
    case 3: return c.hitPoints.empty() ? logic : WorldOf(c.hitPoints.front(), logic);
    case 4: return c.tsShouWang ? c.tsShouWang->position() : WorldOf(c.tsTop, logic);
    case 5: return WorldOf(c.tsWuQi, logic);
    case 6: return WorldOf(c.outPoint, logic);
    default: return logic;
  }
}

Engine::Transform* NormalActive::GetFxTrsByPosType(int32_t pos_type) const {
  VEYRUN_HOTFIX(&NormalActive::GetFxTrsByPosType, this, pos_type);
  if (!WithModel()) return nullptr;
  const ConfigActive& c = *baseConfig;
  switch (pos_type) {
    case 0: return c.tsBottom.Get();
    case 4: return c.tsShouWang.Get();
    case 5: return c.tsWuQi.Get();
    case 7: return c.transform();
    default: return c.tsBody.Get();
  }
}

Engine::GameObject* NormalActive::GetObjPfbByType(int32_t fx_type) const {
  VEYRUN_HOTFIX(&NormalActive::GetObjPfbByType, this, fx_type);
  if (!ifuseModel) return nullptr;
  if (!baseConfig) {
    Engine::Debug::LogError("NormalActive726模型没有Config");
    return nullptr;
  }
  switch (fx_type) {
    case 0: return baseConfig->bulletObject.Get();
    case 1: return baseConfig->baoDianObject.Get();
    case 2: return baseConfig->fuHuoFxObject.Get();
    case 3: return baseConfig->deadPerObj.Get();
    default: return nullptr;
  }
}

}  // namespace Veyrun
