#pragma once
// The jump (code 8): while it channels, the caster turns invisible, blinks onto its target and
// strikes, then blinks on to a random enemy near the first target; it reappears on the nearest
// free cell when the execution ends.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillLongWangServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
  void OnDestroy() override;

  // The actor first locked: the jumps stay around it.
  BaseActive* longWangLockTag = nullptr;
};

}  // namespace Veyrun
