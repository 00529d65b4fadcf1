/*
 * Redraws the line effects of two channelled skills from the logic's current targets. Each
 * refresher takes the kept effect object, finds its line component and hands it weak references to
 * the fighters; it does nothing while the effect or the data it needs is absent.
 */
#include "battle/view/executions/ChannelUnits.h"

#include <utility>

#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/view/effects/LineEffects.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

void SkillLongHouUnit::ShuaXinLongHouMuBiaoFx() {
  VEYRUN_HOTFIX(&SkillLongHouUnit::ShuaXinLongHouMuBiaoFx, this);
  Engine::GameObject* fx = effectUnitfxObj.Get();
  auto* line = fx ? fx->GetComponent<LineTunShiEffect>() : nullptr;
  BaseActive* target = targetData ? targetData->keyActor : nullptr;
  if (!line || !target) return;
  line->Create(ViewStyles::Held(*this, ownActive), ViewStyles::Held(*this, target));
}

void SkillShaShaUnit::TianJiaJiBenTeXiao() {
  VEYRUN_HOTFIX(&SkillShaShaUnit::TianJiaJiBenTeXiao, this);
  // Never a main-skill effect, so the fan object always comes back to be drawn.
  ViewStyles::StartKept(*this, *this, false, true, [](BaseSkillExecute& unit) {
    // The arrival hook is a plain function pointer and captures nothing, so it gets the unit as
    // its base type; the virtual call leads back to the override below.
    static_cast<SkillShaShaServer&>(unit).UpdateShaShaSkiFxLineList();
  });
}

void SkillShaShaUnit::UpdateShaShaSkiFxLineList() {
  VEYRUN_HOTFIX(&SkillShaShaUnit::UpdateShaShaSkiFxLineList, this);
  Engine::GameObject* fx = effectUnitfxObj.Get();
  auto* fan = fx ? fx->GetComponent<LineShaShaEffect>() : nullptr;
  if (!fan || !skillVo) return;
  // An empty ally list still reaches Create, so the fan is told that no one is linked.
  std::vector<std::weak_ptr<BaseActive>> linked;
  linked.reserve(skillVo->shaShaRemList.size());
  for (BaseActive* ally : skillVo->shaShaRemList) linked.push_back(ViewStyles::Held(*this, ally));
  fan->Create(ViewStyles::Held(*this, ownActive), std::move(linked));
}

}  // namespace Veyrun
