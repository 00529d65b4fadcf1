#pragma once
// The boomerang (code 5): out along the lock's forward and back, a hit on every frame;
// the forward turns on the middle frame.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillHuiXuanServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
