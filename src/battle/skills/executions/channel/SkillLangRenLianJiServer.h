#pragma once
// The channelled blows (code 22): as code 10, and every tick's damage fills the caster's blood
// pool.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillLangRenLianJiServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
};

}  // namespace Veyrun
