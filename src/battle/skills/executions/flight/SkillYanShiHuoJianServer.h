#pragma once
// The delayed rocket (code 12): its own lock on the caster's facing; a delay spent
// channelling, then a straight flight with a hit on every frame after its start.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillYanShiHuoJianServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
