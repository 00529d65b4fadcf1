/*
 * Adds a repeating hit and a passive to the moving circle. Each frame moves the circle, ticks if
 * due, refreshes the marks and then looks through the marked enemies for one that has lost enough
 * health. The marks come before the search, so an enemy that entered this frame can already be
 * chosen.
 */
#include "battle/skills/executions/area/SkillWYLZLYServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ExecutionSteps.h"
#include "battle/space/BattleV2.h"

namespace Veyrun {

SkillWYLZLYServer::SkillWYLZLYServer() : SkillLingYuServer(&StateVo::WYLZLYFromActor) {}

void SkillWYLZLYServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillWYLZLYServer::OnFrame, this, nowframe);
  if (!FollowCaster(nowframe)) return;
  // takeFrame starts at 0: the first tick is in the creation frame.
  ExecutionSteps::Tick(*this, nowframe);
  // ownActive is tested again after the tick, before the marking dereferences it. Without the
  // right to trigger passives the domain still hits but marks no one.
  if (!keYiChuFaBeiDong || !ownActive) return;
  MarkEnemies();
  LostHpExecution(nowframe);
}

void SkillWYLZLYServer::LostHpExecution(int64_t nowframe) {
  StateVo& caster = *ownActive->stateVo;
  const std::shared_ptr<BeiDongVo> passive = caster.beiDong1181;
  // The waiting time is kept in the caster's passive, not in the domain, so all domains of one
  // caster share it. Last used at 300 with a wait of 60, it is ready again at 360.
  if (!passive || nowframe < BattleMath::WrapAdd(passive->oldTakeEftTime, caster.beiDong1181CD)) return;
  BaseActive* chosen = nullptr;
  for (BaseActive* actor : allBJTargets) {
    if (actor->stateVo->WYLY_LostHpPfbCeng > caster.beiDong1181Value) {
      chosen = actor;
      break;
    }
  }
  if (!chosen) return;
  passive->oldTakeEftTime = nowframe;
  StateVo& marked = *chosen->stateVo;
  // One threshold is paid and the rest is kept: 250 against 100 leaves 150, the next use leaves
  // 50. Exactly 100 would not be enough, as the test is strictly greater.
  marked.WYLY_LostHpPfbCeng = BattleMath::WrapSub(marked.WYLY_LostHpPfbCeng, caster.beiDong1181Value);
  auto lock = SkiLockTargetData::New();
  lock->ifOK = true;
  lock->ifAOE = false;
  lock->keyActor = chosen;
  lock->keyTagPos->x = marked.nowPosV2->x;
  lock->keyTagPos->y = marked.nowPosV2->y;
  lock->keyTagFow->x = 0;
  lock->keyTagFow->y = 1;
  battleControl->battleSkiUnitCenter->CreateSkillByExcEftId(ownActive, lock, passive->fromSkiVo, passive->fromSkiVo,
                                                            BattleMath::ToInt32(passive->Parm(2)));
}

}  // namespace Veyrun
