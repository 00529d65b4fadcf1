#include "base/HotFix.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/effects/SceneEffects.h"
#include "framework/effects/LifetimeEffects.h"
#include "framework/effects/SkillFxBase.h"
#include "platform/engine/GameObject.h"

// The effect register: what makes a spawned effect follow battle speed, pause and skip.
namespace Veyrun {

namespace {

// The object's effect base, or a timed removal added when it has none, set to the battle's
// speed and listed once: a pooled object comes back on every reuse, and listing it per use would
// grow the register without bound.
void RegisterEffect(BattleFxCenter& centre, Engine::GameObject& obj) {
  SkillFxBase* fx = obj.GetComponent<SkillFxBase>();
  if (!fx) fx = obj.AddComponent<DeleteEft>();
  fx->ChangeAniAndFxSpeed(centre.BattleSpeed());
  for (const Engine::Ref<SkillFxBase>& listed : centre.allSkillFx)
    if (listed.Get() == fx) return;
  centre.allSkillFx.emplace_back(fx);
}

}  // namespace

void BattleFxCenter::AddFxObjToSkillFxList(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&BattleFxCenter::AddFxObjToSkillFxList, this, obj);
  // Main-skill effects read the battle speed themselves.
  if (!obj || obj->GetComponent<MainSkillFx>()) return;
  RegisterEffect(*this, *obj);
}

void BattleFxCenter::MakeNormalFxCanChangeSpeed(Engine::GameObject* obj) {
  VEYRUN_HOTFIX(&BattleFxCenter::MakeNormalFxCanChangeSpeed, this, obj);
  if (!ifUseModel || !obj) return;
  RegisterEffect(*this, *obj);
}

}  // namespace Veyrun
