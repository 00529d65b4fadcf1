/*
 * Keeps a totem alive on its own timeline and lets the totems of one caster act together. A due
 * tick in OnFrame collects the caster's totems from the unit center and calls
 * TakeTheGongZhenXiaoGuo on each, which applies that totem's own row. The tick of one totem thus
 * produces the effects of others, while each keeps its own takeFrame.
 */
#include "battle/skills/executions/area/SkillTuTengZhuServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/BlockPool.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

using BattleMath::WrapAdd;

namespace {
// The battleJudgeLv that a totem's skill must have for its ticks to set off the others.
constexpr int32_t kUltimate = 5;
}

void SkillTuTengZhuServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                  std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                  int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillTuTengZhuServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  ChannelSteps::StartTimeline(*this, nowframe, false);
  // Added after StartTimeline, which writes endFrame. Created at 100 with eftAllTime 200, no extra
  // channel frames and a totem bonus of 50, it ends at 350.
  endFrame = WrapAdd(endFrame, static_cast<int64_t>(atkActor->stateVo->aDaiTuTengExcTimeFm));
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillTuTengZhuServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillTuTengZhuServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame || nowframe < takeFrame) return;
  BaseActive* caster = ownActive;
  // Two such totems ticking in one frame each walk the full list: with three live totems that
  // makes six applications. A totem of another level applies nothing on its own tick but still
  // moves its timeline on below.
  if (skillVo->battleJudgeLv == kUltimate) {
    // Every live totem of the caster, this one included, in the order they were made; each hit
    // may make or end executions, so the walk keeps a list of its own.
    SpareVector<BattleSkiUnitCenter::Executions> totems;
    battleControl->battleSkiUnitCenter->GetOKSkiEffectByAtkIndexInto(caster->battleRoleVo->index,
                                                                     SkillDefine::Execute_TuTengZhu, *totems);
    for (const auto& totem : *totems) totem->TakeTheGongZhenXiaoGuo();
  }
  takeFrame = WrapAdd(nowframe, static_cast<int64_t>(skiEffectVo->shuaXinTime));
  caster->stateVo->oldSkillEftTakeFrame = nowframe;
}

void SkillTuTengZhuServer::TakeTheGongZhenXiaoGuo() {
  VEYRUN_HOTFIX(&SkillTuTengZhuServer::TakeTheGongZhenXiaoGuo, this);
  // The call comes from whichever totem is ticking and carries no frame, so the battle's current
  // frame is compared with this totem's own end. The end frame itself still counts.
  if (endFrame < battleControl->battleCenter->nowFrame) return;
  // Points into the row without copying it; null stands for a row that has no findParm.
  const PasSkiEftVo* find = skiEffectVo->findParm ? &*skiEffectVo->findParm : nullptr;
  battleControl->battleSkiUnitCenter->MakeTakeOnlySkiEffect(this, find, skiEffectVo->eftsParms, false);
}

}  // namespace Veyrun
