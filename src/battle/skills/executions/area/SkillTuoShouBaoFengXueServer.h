#pragma once
// The placed area (code 6): at the lock point, a hit every shuaXinTime frames from
// yanChiTime on until its end, whatever its caster does meanwhile.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillTuoShouBaoFengXueServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
