#pragma once
// The grab (code 7): holds its key actor for the channel and ticks on it; a failed grab, the
// grabbed actor rushing or reviving, or the caster leaving the channel ends it.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillAmuLianJiServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
  void OnDestroy() override;
  void ClearFxWhenBattleEnd() override;
};

}  // namespace Veyrun
