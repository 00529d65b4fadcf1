#pragma once
// The straight flight (code 3): from half a unit ahead of the caster along the lock's
// forward, a hit on every frame from creation to needFrame, the last at its end point.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillZhiFeiServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
