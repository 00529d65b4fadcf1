/*
 * Plans a delayed shot at the cast and carries it out in two moments, firing and arrival. Create
 * only sets the frames; OnFrame checks the caster on the firing frame, then hits once on arrival
 * and stops.
 */
#include "battle/skills/executions/flight/SkillPaoJiPaoServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/skills/executions/ExecutionSteps.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillPaoJiPaoServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                 std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                 int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillPaoJiPaoServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  const int32_t n = ExecutionSteps::ShotAtLockPoint(*this);
  // The shot waits: createFrame is the firing frame; the start effect and passives wait too.
  createFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(effectVo->yanChiTime));
  // Cast on frame 100 with yanChiTime 30 and n 12, the shot fires on 130 and lands on 142. The
  // flight length is not worked out again after the delay.
  takeFrame = BattleMath::WrapAdd(createFrame, static_cast<int64_t>(n));
  endFrame = takeFrame;
}

void SkillPaoJiPaoServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillPaoJiPaoServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame) return;
  if (nowframe == createFrame) {
    // Asked on the firing frame alone, so a caster that stops channelling later does not hold back
    // the hit here.
    if (!ChannelSteps::CasterChannels(*this)) {
      ChannelSteps::End(*this, nowframe);
      return;
    }
    TianJiaJiBenTeXiao();
    ZhiXingJiNengKaiShiShiBeiDong();
  }
  // With n 0 the firing frame is also the arrival, and the start effect and passives still run
  // before the hit.
  if (nowframe >= takeFrame) {
    TakeTheSkillEffect();
    unitWorking = false;
  }
}

}  // namespace Veyrun
