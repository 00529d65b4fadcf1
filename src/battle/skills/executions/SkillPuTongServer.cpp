/*
 * Runs a skill that hits once: Create fixes the hit frame and the end frame, and OnFrame compares
 * the current frame with them. The hit is tested before the end, so both can fall in one call. A
 * start refused by StandardStart leaves before any frame is set.
 */
#include "battle/skills/executions/SkillPuTongServer.h"

#include <algorithm>

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillPuTongServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                               std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                               int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillPuTongServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  ifQiangGuanZiJi = false;
  takeFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(effectVo->yanChiTime));
  // The end is never earlier than the hit. Created at 100 with yanChiTime 10 and eftAllTime 5, it
  // hits at 110 and ends at max(110, 105) = 110.
  endFrame = std::max(takeFrame, BattleMath::WrapAdd(nowframe, static_cast<int64_t>(effectVo->eftAllTime)));
  TianJiaJiBenTeXiao();
  AfterStartEffect();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillPuTongServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillPuTongServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame) return;
  // Equality keeps this to a single hit, but it also means that a step which skips takeFrame never
  // hits.
  if (nowframe == takeFrame) TakeTheSkillEffect();
  if (nowframe >= endFrame) unitWorking = false;
}

}  // namespace Veyrun
