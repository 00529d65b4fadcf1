/*
 * Sets a judge up in two steps: the constructor makes only the lock data, and Create then binds
 * fighter, skill, index and battle, whose pointers are null until then.
 */
#include "battle/services/BaseJudgerSkillCast.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"

namespace Veyrun {

BaseJudgerSkillCast::BaseJudgerSkillCast() : targetData(std::make_shared<SkiLockTargetData>()) {}

void BaseJudgerSkillCast::Create(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill, int32_t index,
                                 BattleControl* control) {
  VEYRUN_HOTFIX(&BaseJudgerSkillCast::Create, this, actor, skill, index, control);
  ownActive = actor;
  // The judge shares ownership of the skill, but not of the fighter or battle.
  boundSkiVo = std::move(skill);
  mainSkiIndex = index;
  battleControl = control;
}

}  // namespace Veyrun
