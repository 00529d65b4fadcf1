#pragma once
// The channelled barrage (code 20): its own lock on the caster's current enemy, re-locked on
// the nearest enemy before a tick once lost; never triggers passives.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillAnDongNiServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
