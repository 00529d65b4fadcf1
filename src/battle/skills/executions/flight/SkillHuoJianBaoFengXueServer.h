#pragma once
// The rocket and its area (code 15): a rocket from the caster to the lock point, then an area
// there that hits every shuaXinTime frames from the rocket's arrival until its end.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillHuoJianBaoFengXueServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
