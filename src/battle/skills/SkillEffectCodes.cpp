// One effect entry of a hit on one target. The damage, heal and buff entries the plain skills
// use are here; the others of the code table come with their own rules and until then do
// nothing, like a code without a row.

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/SkillTakeEffect.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"
#include "tables/PasSkiEftVo.h"

namespace Veyrun {

void SkillTakeEffect::ExecutreEftToOneTag(BaseActive* eftTarget, const PasSkiEftVo& eftVo, int32_t wei) {
  VEYRUN_HOTFIX(&SkillTakeEffect::ExecutreEftToOneTag, this, eftTarget, eftVo, wei);
  (void)wei;
  const auto parm = [&](size_t i) { return BeiDongVo::ParmOf(eftVo.skiParms.get(), i, eftVo.skiLogType); };
  BattleControl& control = *battleControl;
  switch (eftVo.skiLogType) {
    case SkillDefine::SkiEft_PhyDmg:
    case SkillDefine::SkiEft_NewPhyDmg:
      SkillTool::HurtSettlement(ownActive, eftTarget, DmgTypeDefine::NewWuShang, parm(0), 0, skillVo.get(), false,
                                control);
      return;
    case SkillDefine::SkiEft_MagDmg:
    case SkillDefine::SkiEft_NewMagDmg:
      SkillTool::HurtSettlement(ownActive, eftTarget, DmgTypeDefine::NewFaShang, parm(0), 0, skillVo.get(), false,
                                control);
      return;
    case SkillDefine::SkiEft_ZhiLiaoByAtk:
      SkillTool::TreatSettlement(ownActive, eftTarget, 1, parm(0), 0, skillVo.get(), control);
      return;
    case SkillDefine::SkiEft_AddBuff:
      SkillTool::TongYongAddBuff(ownActive, eftTarget, parm(0), parm(1), parm(2), parm(3), 1, skillVo.get(), control);
      return;
    default: return;
  }
}

}  // namespace Veyrun
