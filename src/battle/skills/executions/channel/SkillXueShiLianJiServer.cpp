/*
 * Delivers up to three strikes at fixed frames instead of a repeating tick. Create works out the
 * three frames and the end from the row without using ChannelSteps::StartTimeline; OnFrame
 * compares the current frame with them, stores the strike number on the caster and applies the
 * effect.
 */
#include "battle/skills/executions/channel/SkillXueShiLianJiServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

using BattleMath::WrapAdd;

void SkillXueShiLianJiServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                     std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                     int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillXueShiLianJiServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  // The row's three timing columns are the three offsets; the speed column is not defaulted.
  takeTime1 = WrapAdd(nowframe, static_cast<int64_t>(effectVo->yanChiTime));
  // Each offset counts from the cast, not from the strike before: a cast at frame 100 with columns
  // 5, 12 and 20 strikes at 105, 112 and 120.
  takeTime2 = WrapAdd(nowframe, static_cast<int64_t>(effectVo->shuaXinTime));
  takeTime3 = WrapAdd(nowframe, static_cast<int64_t>(effectVo->flySpeed));
  StateVo& caster = *atkActor->stateVo;
  caster.oldSkillEftTakeFrame = 0;
  ifQiangGuanZiJi = true;
  // The caster's extra time lengthens the window but moves no strike: 30 in the row plus 10 extra
  // end a cast from frame 100 at 140.
  endFrame = WrapAdd(WrapAdd(nowframe, static_cast<int64_t>(effectVo->eftAllTime)),
                     static_cast<int64_t>(caster.GetExcYinDaoShiJian));
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillXueShiLianJiServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillXueShiLianJiServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame) return;
  if (!ChannelSteps::CasterChannels(*this)) {
    ChannelSteps::End(*this, nowframe);
    return;
  }
  // Equal offsets give the lower number, once.
  int32_t strike = 0;
  // An exact match, so a strike happens only if OnFrame runs on that very frame; a skipped frame
  // is not made up for, and an offset past endFrame never strikes.
  if (nowframe == takeTime1)
    strike = 1;
  else if (nowframe == takeTime2)
    strike = 2;
  else if (nowframe == takeTime3)
    strike = 3;
  else
    return;
  // Stored before the effect is applied, so the number is already in place while the strike is
  // worked out.
  ownActive->stateVo->xueShiDaoShu = strike;
  TakeTheSkillEffect();
  TianJiaJiBenTeXiao();
}

}  // namespace Veyrun
