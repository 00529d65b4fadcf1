// The after-hit step and the damage records: the statistics of one settled hit and its line in
// the battle trace.

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "battle/core/BattleModel.h"
#include "battle/settlement/SettlementParts.h"
#include "battle/settlement/SkillTool.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "tables/SkillTables.h"

namespace Veyrun {

using Settlement::JudgeLv;
using Settlement::SkillId;

int32_t Settlement::SkillId(const BattleSkillVo* skill) {
  return skill && skill->staticSkillVo ? skill->staticSkillVo->id : 0;
}

void SkillTool::ExecuteWhenOneDmgEftEnd(BattleSkillVo* skillVo, BaseActive* attack, BaseActive* target, int32_t dmgType,
                                        int64_t endDmg, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::ExecuteWhenOneDmgEftEnd, skillVo, attack, target, dmgType, endDmg, battleControl);
}

void SkillTool::AddSendDmgData(BaseActive* attack, BaseActive* target, int64_t trueDmg, int64_t endDmg,
                               int64_t loseHuDun, BattleSkillVo* skillVo) {
  VEYRUN_HOTFIX(&SkillTool::AddSendDmgData, attack, target, trueDmg, endDmg, loseHuDun, skillVo);
  if (!attack || !target) return;
  BattleControl* control = attack->battleControl;
  BaseActive* credited = attack;
  if (attack->stateVo->isWhoZhaoHuanWuActor)
    credited = attack->stateVo->isWhoZhaoHuanWuActor;
  else if (attack->stateVo->isWhoKuiLeiActor)
    credited = attack->stateVo->isWhoKuiLeiActor;
  BattleModel* model = control ? control->battleModel.get() : nullptr;
  const auto save = [model](const BaseActive& who, int32_t type, int64_t parm) {
    const BattleRoleVo& vo = *who.battleRoleVo;
    if (model) model->SaveOnHitBattleInfo(vo.now_camp, vo.infoIndex, vo.infoHeroId, type, parm);
  };
  save(*credited, 8, trueDmg);
  save(*target, 1, trueDmg);
  save(*credited, 0, endDmg);
  save(*credited, 5, loseHuDun);
  const bool plain = JudgeLv(skillVo) == 1 && !skillVo->ifPuGongQiangHua;
  save(*credited, plain ? 3 : 4, trueDmg);
  save(*credited, plain ? 6 : 7, loseHuDun);
  save(*credited, plain ? 9 : 10, endDmg);
  EventCenter& events = EventCenter::instance();
  if (events.HasList(GameEventTypeDefine::CeShiShowDmgWhenBattle))
    events.CallEvent(GameEventTypeDefine::CeShiShowDmgWhenBattle);
  StateVo& ts = *target->stateVo;
  if (ts.state > StateDefine::TUJI && !ts.ifDiuShiShouDie) {
    ts.ifDiuShiShouDie = true;
    credited->ChangeLianSha();
    save(*credited, 12, 0);
  }
}

void SkillTool::AddDamageLog(BaseActive* attack, BaseActive* target, int32_t dmgType, int64_t endDmg,
                             BattleSkillVo* skillVo, BattleControl& battleControl) {
  VEYRUN_HOTFIX(&SkillTool::AddDamageLog, attack, target, dmgType, endDmg, skillVo, battleControl);
  (void)dmgType;
  if (!attack || !target) return;
  battleControl.trace().Add(battleControl.battleCenter->surplusFrame, " attackIndex:", attack->battleRoleVo->index,
                            " targetIndex:", target->battleRoleVo->index, " skillId:", SkillId(skillVo),
                            " damage:", endDmg, "\n");
}

}  // namespace Veyrun
