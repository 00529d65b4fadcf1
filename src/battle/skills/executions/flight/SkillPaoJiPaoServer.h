#pragma once
// The mortar (code 16): after yanChiTime frames, a shell from the caster to the lock point and
// one hit on its arrival, fired only when the caster still channels on the firing frame.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillPaoJiPaoServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
