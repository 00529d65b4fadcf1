#pragma once
// The channelled roar (code 17): each tick counts a stack; the lock moves to the nearest enemy
// when lost, before and after a tick, and the caster idles once no enemy is left.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillLongHouServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
  // After every re-lock; the view moves its effect there.
  virtual void ShuaXinLongHouMuBiaoFx() {}
};

}  // namespace Veyrun
