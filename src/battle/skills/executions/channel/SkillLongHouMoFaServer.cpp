/*
 * Absorbs part of the damage that others pass in through ReturnXiShouDmg, rather than ticking.
 * Create takes the percent, radius and maximum from the caster's passive and stores them in the
 * skill; each absorbed hit adds to the running sum and to a list of amounts with their attackers.
 * Reaching the maximum clears longHouIfWorking, which OnFrame notices and uses to end the
 * execution. OnDestroy lets the base class finish first and then empties the skill's fields.
 */
#include "battle/skills/executions/channel/SkillLongHouMoFaServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/RemDmgVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/PasSkiEftDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using BattleMath::Div;
using BattleMath::ToInt32;

}  // namespace

void SkillLongHouMoFaServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                    std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                    int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillLongHouMoFaServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  ownActive = atkActor;
  battleControl = batControl;
  unitWorking = true;
  ifFengNu = false;
  skiEffectVo = effectVo;
  keYiChuFaBeiDong = chuFaBeiDong;
  targetData = SkillTool::GetSkillTargetBuyStaticSkillVo(atkActor, sendData.get(), effectVo->targetType,
                                                         effectVo->findTargetDis, *batControl);
  // Looked up before the skill is taken over, because the passive's parameters below are read
  // without a further null check.
  const std::shared_ptr<BeiDongVo> passive =
      atkActor->GetOnlyBeiDongByType(PasSkiEftDefine::AbsorbMagDmgWhenAtSkiContinueBelowPoint);
  // Either a failed lock or a missing passive leaves the execution inert, but the fault is logged
  // just when the lock itself was good.
  if (!targetData->ifOK || !passive) {
    // A table fault: the passive sizes the field.
    if (targetData->ifOK) LogRowFaultOnce("is an absorbing field on a caster without passive 1113; it does nothing");
    unitWorking = false;
    endFrame = 0;
    ownActive = nullptr;
    skillVo = nullptr;
    return;
  }
  skillVo = std::move(tmpSkiVo);
  createFrame = nowframe;
  RecordCast(nowframe);
  BattleSkillVo& skill = *skillVo;
  skill.tempXuLi = 0;
  nowSkiTarget = targetData->keyActor;
  *nowSkillForward = *atkActor->stateVo->nowForward;
  // The field's centre, fixed for its life.
  *startPos = *targetData->keyTagPos;
  *nowSkiPos = *targetData->keyTagPos;
  ChannelSteps::StartTimeline(*this, nowframe, false);
  takeFrame = nowframe;
  // Records and sum start empty, so nothing from an earlier use of the same skill object counts
  // towards this field's maximum.
  skill.remDmgLongHou.clear();
  // Attack × p2 cut to 32 bits (saturating beyond), then the percent.
  const double scaled = static_cast<double>(atkActor->actorLogAsb->GetShowAtk()) * passive->Parm(2);
  // With an attack of 1000 and a p2 of 50, scaled is 50000 and the maximum becomes 500.
  skill.longHouMaxAbsorbDmg = Div(ToInt32(scaled), int32_t{100});
  skill.longHouNowAbsorbDmg = 0;
  skill.longHouLingYuRadiu = ToInt32(passive->Parm(1));
  skill.longHouXiShouAbsPfb = passive->Parm(0);
  longHouIfWorking = true;
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillLongHouMoFaServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillLongHouMoFaServer::OnFrame, this, nowframe);
  if (!ChannelSteps::Stepping(*this, nowframe)) return;
  // Two ways out before the timeline runs down: the caster stops channelling, or the field is
  // full.
  if (!ChannelSteps::CasterChannels(*this) || !longHouIfWorking) ChannelSteps::End(*this, nowframe);
}

// Returns the amount absorbed from this hit, and 0 when the field does not apply. The caller's
// damage is not changed here; the attacker is stored along with the amount.
int64_t SkillLongHouMoFaServer::ReturnXiShouDmg(BaseActive* attack, BaseActive* target, int64_t endDamage) {
  VEYRUN_HOTFIX(&SkillLongHouMoFaServer::ReturnXiShouDmg, this, attack, target, endDamage);
  // Only the flag counts: an ended field absorbs until it is destroyed. Cleared at battle end
  // it is no longer listed; without its skill it holds nothing.
  if (!longHouIfWorking || !skillVo || !target) return 0;
  BattleSkillVo& skill = *skillVo;
  // The camp compared is the one stored in the skill, not the caster's camp at this moment.
  if (target->battleRoleVo->now_camp != skill.tempEft_actorCamp) return 0;
  if (BatTool::GetIfGreatToTwoV2(*target->stateVo->nowPosV2, *nowSkiPos, skill.longHouLingYuRadiu)) return 0;
  // At 30 percent a hit of 200 gives a share of 60.
  const int64_t share =
      Div(BattleMath::WrapMul(endDamage, static_cast<int64_t>(ToInt32(skill.longHouXiShouAbsPfb))), int64_t{100});
  const int64_t left = BattleMath::WrapSub(skill.longHouMaxAbsorbDmg, skill.longHouNowAbsorbDmg);
  // The comparison is strict: a share equal to what is left goes to the branch below, which
  // absorbs it in full and also closes the field.
  if (share < left) {
    skill.remDmgLongHou.emplace_back(share, attack);
    skill.longHouNowAbsorbDmg = BattleMath::WrapAdd(skill.longHouNowAbsorbDmg, share);
    return share;
  }
  // The last hit is cut to the remainder. With a maximum of 500 and 460 already absorbed, a share
  // of 60 is recorded and returned as 40.
  skill.remDmgLongHou.emplace_back(left, attack);
  skill.longHouNowAbsorbDmg = skill.longHouMaxAbsorbDmg;
  longHouIfWorking = false;
  return left;
}

void SkillLongHouMoFaServer::OnDestroy() {
  VEYRUN_HOTFIX(&SkillLongHouMoFaServer::OnDestroy, this);
  // An execution without a caster, such as one refused in Create, has nothing to undo and skips
  // the base call too.
  if (!ownActive) return;
  // Held locally so the fields can still be reset after the base call, whatever that does to
  // skillVo.
  const std::shared_ptr<BattleSkillVo> skill = skillVo;
  // The end passives read the records before they go.
  BaseSkillExecute::OnDestroy();
  // The skill object is shared and may outlive this execution, so the field's values are taken off
  // it.
  if (skill) {
    skill->remDmgLongHou.clear();
    skill->longHouXiShouAbsPfb = 0;
    skill->longHouMaxAbsorbDmg = 0;
    skill->longHouNowAbsorbDmg = 0;
    skill->longHouLingYuRadiu = 0;
  }
  longHouIfWorking = false;
}

}  // namespace Veyrun
