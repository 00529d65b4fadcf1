#pragma once
// The plain execution (code 1, and every code without a class of its own): one hit
// yanChiTime frames after creation; it stays alive until eftAllTime when that is later.

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class SkillPuTongServer : public BaseSkillExecute {
 public:
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  void OnFrame(int64_t nowframe) override;

 protected:
  // The view's step between the start effect and the start passives; nothing in the logic.
  virtual void AfterStartEffect() {}
};

}  // namespace Veyrun
