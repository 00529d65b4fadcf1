#pragma once
// The three strikes (code 14): strikes numbered 1, 2 and 3 on three fixed frames (the row's
// yanChiTime, shuaXinTime and flySpeed after creation), each only while the caster channels.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillXueShiLianJiServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;

  int64_t takeTime1 = 0;
  int64_t takeTime2 = 0;
  int64_t takeTime3 = 0;
};

}  // namespace Veyrun
