#pragma once
// The whirlwind (code 11): ticks at the caster's position while it channels; the caster may
// move meanwhile, and no longer once the execution is gone.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillXuanFengZhanServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
  void OnDestroy() override;
};

}  // namespace Veyrun
