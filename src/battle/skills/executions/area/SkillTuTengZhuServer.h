#pragma once
// The totem (code 23): lives for a while and never hits by itself; each tick of a totem raised
// by an ultimate sets off every live totem of its caster, which applies its row once.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillTuTengZhuServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
  // Resonance: the row applied once from this totem, without passives, counting no hit.
  void TakeTheGongZhenXiaoGuo() override;
};

}  // namespace Veyrun
