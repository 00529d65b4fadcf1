// Settlement steps whose rules belong to the after-hit effects, heals, buff adds and damage
// records. They do nothing yet and draw nothing; the damage path already calls them at their
// moments, so filling them changes no caller.

#include "base/HotFix.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"

namespace Veyrun {

void SkillTool::ExecuteWhenOneDmgEftEnd(BattleSkillVo* skillVo, BaseActive* attack, BaseActive* target, int32_t dmgType,
                                        int64_t endDmg, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::ExecuteWhenOneDmgEftEnd, skillVo, attack, target, dmgType, endDmg, battleControl);
}

void SkillTool::TongYongAddBuff(BaseActive* A, BaseActive* B, double bId, double time, double gaiLv, double xiShu,
                                int32_t addNum, BattleSkillVo* fromVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::TongYongAddBuff, A, B, bId, time, gaiLv, xiShu, addNum, fromVo, battleControl);
}

void SkillTool::TreatSettlement(BaseActive* t_attack, BaseActive* t_target, int32_t recType, double xiShu,
                                int64_t initNum, BattleSkillVo* fromVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::TreatSettlement, t_attack, t_target, recType, xiShu, initNum, fromVo, battleControl);
}

void SkillTool::AddSendDmgData(BaseActive* attack, BaseActive* target, int64_t trueDmg, int64_t endDmg,
                               int64_t loseHuDun, BattleSkillVo* skillVo) {
  VEYRUN_HOTFIX(&SkillTool::AddSendDmgData, attack, target, trueDmg, endDmg, loseHuDun, skillVo);
}

void SkillTool::AddDamageLog(BaseActive* attack, BaseActive* target, int32_t dmgType, int64_t endDmg,
                             BattleSkillVo* skillVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::AddDamageLog, attack, target, dmgType, endDmg, skillVo, battleControl);
}

}  // namespace Veyrun
