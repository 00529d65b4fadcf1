#pragma once
// The channelled strikes (code 10): ticks while the caster channels; the caster idles in the
// frame its locked actor falls.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillZhengYiServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
