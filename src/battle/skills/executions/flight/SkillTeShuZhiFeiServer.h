#pragma once
// The straight flight from the lock point (code 9): as code 3, but starting half a unit
// behind the lock's point.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillTeShuZhiFeiServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
