/*
 * Moves a hidden caster from target to target, with one strike at each stop. Create puts the
 * caster on the locked actor; from then on OnFrame strikes the present target, picks the next one
 * around the first and moves there, so each arrival is struck one interval later. longWangLockTag
 * keeps the search centred while nowSkiTarget changes, and longWangLianJi counts the jumps after
 * the first. OnDestroy must undo the hiding.
 */
#include "battle/skills/executions/channel/SkillLongWangServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/skills/executions/ExecutionSteps.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillLongWangServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                 std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                 int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillLongWangServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  BaseActive* locked = targetData->keyActor;
  // StandardStart can succeed without an actor, so this is checked before the pointer is used
  // below.
  if (!locked) {
    // The jumps start from an actor; a lock on a point alone has none.
    ExecutionSteps::InertWithoutActor(*this, "a jump");
    return;
  }
  nowSkiTarget = locked;
  longWangLockTag = locked;
  *startPos = *locked->stateVo->nowPosV2;
  *nowSkiPos = *locked->stateVo->nowPosV2;
  skillVo->longWangLianJi = 0;
  ChannelSteps::StartTimeline(*this, nowframe, false);
  // Hiding comes after all refusals, so a cast that returns early never leaves the caster
  // invisible from here.
  atkActor->ChangShangYinShen(true, true);
  atkActor->MoveLogicWhenShunYi(*locked->stateVo->nowPos, *nowSkillForward);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillLongWangServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillLongWangServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame) return;
  // Tested on each frame before the wait for takeFrame, so leaving the channel also ends the jumps
  // between two strikes.
  if (!ChannelSteps::CasterChannels(*this)) {
    ChannelSteps::End(*this, nowframe);
    return;
  }
  if (nowframe < takeFrame) return;
  // A target that died meanwhile takes no strike; the jump goes on all the same.
  if (nowSkiTarget->battleRoleVo->hp > 0) TakeTheSkillEffect();
  // The strike may have cleared the caster; everything below needs it.
  if (!ownActive) return;
  // Counted from this frame: a strike at frame 100 with a shuaXinTime of 12 puts the next at 112.
  takeFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(skiEffectVo->shuaXinTime));
  ownActive->stateVo->oldSkillEftTakeFrame = nowframe;
  // Around the first target where it last stood alive.
  if (longWangLockTag->battleRoleVo->hp > 0) *nowSkiPos = *longWangLockTag->stateVo->nowPosV2;
  // The search starts from nowSkiPos, which stops following once the first target is dead, so the
  // jumps can go on around that spot.
  BaseActive* next = BatTool::GetInLogicDisEquipCampRandom(*nowSkiPos, skiEffectVo->findTargetDis,
                                                           skillVo->tempEft_enemyCamp, *battleControl);
  targetData->keyActor = next;
  if (!next) {
    ChannelSteps::End(*this, nowframe);
    return;
  }
  nowSkiTarget = next;
  ownActive->MoveLogicWhenShunYi(*next->stateVo->nowPos, *nowSkillForward);
  skillVo->longWangLianJi = BattleMath::WrapAdd(skillVo->longWangLianJi, 1);
  // No effect is added for a strike that cannot come: with endFrame 110 and takeFrame 112 the
  // caster still moves, but nothing is shown.
  if (endFrame >= takeFrame) TianJiaJiBenTeXiao();
}

void SkillLongWangServer::OnDestroy() {
  VEYRUN_HOTFIX(&SkillLongWangServer::OnDestroy, this);
  if (!ownActive) return;
  // Both pointers are saved because they are needed after the base call.
  BaseActive* caster = ownActive;
  const std::shared_ptr<BattleSkillVo> skill = skillVo;
  // The end passives and the damage total see the jumps counted and the caster still hidden.
  BaseSkillExecute::OnDestroy();
  if (skill) skill->longWangLianJi = 0;
  // Paired with the hiding in Create; without it the caster would stay invisible.
  caster->ChangShangYinShen(false, true);
}

}  // namespace Veyrun
