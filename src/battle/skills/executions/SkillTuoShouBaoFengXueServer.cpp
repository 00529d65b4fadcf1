/*
 * Builds the timeline of a repeating hit by hand and leaves the stepping to ExecutionSteps::Tick.
 * Create stamps the caster's last tick with the creation frame, then sets the first tick and the
 * end. OnFrame does not look at the caster's state, so nothing here stops the ticks when the
 * caster does something else.
 */
#include "battle/skills/executions/SkillTuoShouBaoFengXueServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ExecutionSteps.h"
#include "tables/SkillTables.h"

namespace Veyrun {

void SkillTuoShouBaoFengXueServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                          std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                          int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillTuoShouBaoFengXueServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe,
                chuFaBeiDong, batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  StateVo& caster = *atkActor->stateVo;
  caster.oldSkillEftTakeFrame = nowframe;
  takeFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(effectVo->yanChiTime));
  // The end frame itself still ticks. Created at 100 with yanChiTime 10, shuaXinTime 15,
  // eftAllTime 40 and no extra channel frames, it hits at 110, 125 and 140. The end is not raised
  // to takeFrame, so a delay longer than the whole life gives no hit.
  endFrame = BattleMath::WrapAdd(BattleMath::WrapAdd(nowframe, static_cast<int64_t>(effectVo->eftAllTime)),
                                 static_cast<int64_t>(caster.GetExcYinDaoShiJian));
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillTuoShouBaoFengXueServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillTuoShouBaoFengXueServer::OnFrame, this, nowframe);
  ExecutionSteps::Tick(*this, nowframe);
}

}  // namespace Veyrun
