#pragma once
// The projectile (code 2): one hit when it reaches the locked actor, needFrame frames
// after creation, with the caster's position of that frame.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillZiDanServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
