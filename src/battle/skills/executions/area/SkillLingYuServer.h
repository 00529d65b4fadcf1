#pragma once
// What the two domains share: a circle that moves with its caster until its end and marks every
// living, visible enemy inside it in one field of the enemy's state (which field is the
// domain's kind), unmarking those that leave and, at the end, all it marked.

#include <vector>

#include "battle/services/BaseSkillExecute.h"

namespace Veyrun {

class StateVo;

class SkillLingYuServer : public BaseSkillExecute {
 public:
  // Never fails: its own lock on the caster; the judge's lock is not used.
  void Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
              bool chuFaBeiDong, BattleControl* batControl) override;
  // Unmarks what it marked, then the base's end.
  void OnDestroy() override;

  // From the row's findTargetDis.
  int32_t lingyuRadiu = 0;
  // Marked and not yet unmarked, in marking order.
  std::vector<BaseActive*> allBJTargets;

 protected:
  using Mark = BaseActive* StateVo::*;
  explicit SkillLingYuServer(Mark mark);
  ~SkillLingYuServer() override;

  // The start of a frame: the end once past endFrame or with the caster down, else the circle
  // moved onto the caster. False when the domain does not act this frame.
  bool FollowCaster(int64_t nowframe);
  // Marks the enemies inside that carry no mark of this kind; unmarks those outside whose mark
  // has the caster's battle index.
  void MarkEnemies();

 private:
  Mark mark_;
};

}  // namespace Veyrun
