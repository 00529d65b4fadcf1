#include "base/HotFix.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/SceneEffects.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/objects/GameObject.h"

// The effect register: what makes a spawned effect follow battle speed, pause and skip.
namespace Veyrun {

SkillFxBase* BattleFxCenter::RegisterSpeedFx(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&BattleFxCenter::RegisterSpeedFx, this, obj);
  if (!obj) return nullptr;
  SkillFxBase* fx = obj->GetComponent<SkillFxBase>();
  if (!fx) fx = obj->AddComponent<DeleteEft>();
  ListSpeedFx(fx);
  return fx;
}

void BattleFxCenter::ListSpeedFx(SkillFxBase* fx) {
  VEYRUN_HOTFIX(&BattleFxCenter::ListSpeedFx, this, fx);
  fx->ChangeAniAndFxSpeed(BattleSpeed());
  // A pooled object that comes back is listed once, so the list stays bounded by live objects.
  const Engine::Ref<SkillFxBase> ref(fx);
  for (const auto& listed : allSkillFx)
    if (listed == ref) return;
  allSkillFx.push_back(ref);
}

void BattleFxCenter::AddFxObjToSkillFxList(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddFxObjToSkillFxList, this, obj);
  // Main-skill effects read the battle speed themselves.
  if (!obj || obj->GetComponent<MainSkillFx>()) return;
  RegisterSpeedFx(obj);
}

void BattleFxCenter::MakeNormalFxCanChangeSpeed(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&BattleFxCenter::MakeNormalFxCanChangeSpeed, this, obj);
  if (!ifUseModel) return;
  RegisterSpeedFx(obj);
}

}  // namespace Veyrun
