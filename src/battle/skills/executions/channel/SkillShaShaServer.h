#pragma once
// The healing links (code 18): up to three allies, lowest health first, kept until they die
// or are full, healed every shuaXinTime frames until the end or the caster's death.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillShaShaServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;
  // After every link update; the view redraws its lines there.
  virtual void UpdateShaShaSkiFxLineList() {}
  // The link update over the skill's list of linked allies.
  void UpdateShaShaSkiTargets();
};

}  // namespace Veyrun
