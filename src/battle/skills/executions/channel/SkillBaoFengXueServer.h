#pragma once
// The channelled storm (code 4): a tick every shuaXinTime frames while the caster channels;
// rows aimed at the caster's own position (1005) tick where the caster stands that frame.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillBaoFengXueServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
