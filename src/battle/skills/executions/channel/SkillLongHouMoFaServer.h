#pragma once
// The absorbing field (code 13): while the caster channels, a share of the damage dealt to
// its allies around the lock point is absorbed up to a maximum and remembered with its
// attacker in the skill, for the end passives to strike back.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillLongHouMoFaServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
  void OnDestroy() override;
  int64_t ReturnXiShouDmg(BaseActive* attack, BaseActive* target, int64_t endDamage) override;

  // Still absorbing: set at creation, cleared once the maximum is reached and at the end.
  bool longHouIfWorking = false;
};

}  // namespace Veyrun
