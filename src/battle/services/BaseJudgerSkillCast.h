#pragma once
// The cast judge of one non-passive skill of one fighter: decides when the skill starts and
// walks the fighter through its phases. The skills library provides the judges; a battle
// without it gets judges that never fire.

#include <cstdint>
#include <memory>

#include "battle/services/SkiLockTargetData.h"

namespace Veyrun {

class BaseActive;
class BattleControl;
class BattleSkillVo;

class BaseJudgerSkillCast {
 public:
  BaseJudgerSkillCast();
  virtual ~BaseJudgerSkillCast() = default;

  virtual void Create(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill, int32_t index,
                      BattleControl* battleControl);
  // Tries to start the skill.
  virtual bool MakeSkillJudge(int64_t nowFrame) = 0;
  virtual void WhenActorInQianYao(int64_t nowFrame) = 0;
  virtual void WhenActorInXuLi(int64_t nowFrame) = 0;
  virtual void WhenActorInYinDao(int64_t nowFrame) = 0;
  virtual void WhenActorInHouYao(int64_t nowFrame) = 0;
  virtual void MakeJudgeInterrupt() = 0;
  virtual void MakeKeyTargetLost(BaseActive* target) = 0;
  // The skill triggered by its owner's death.
  virtual bool ExeWhenActorDead() = 0;
  // The instant cast of a main player's main skill: false only when already used.
  virtual bool ZhiJieShengXiao() = 0;
  virtual void ClearAllRemFxWhenDead() {}

  BaseActive* ownActive = nullptr;
  std::shared_ptr<BattleSkillVo> boundSkiVo;
  std::shared_ptr<SkiLockTargetData> targetData;
  int32_t mainSkiIndex = 0;
  BattleControl* battleControl = nullptr;
};

// A judge that never fires and whose phases do nothing: what a battle gets without the skills
// library, and the base of judges that answer only some of the questions.
class IdleJudge : public BaseJudgerSkillCast {
 public:
  bool MakeSkillJudge(int64_t) override { return false; }
  void WhenActorInQianYao(int64_t) override {}
  void WhenActorInXuLi(int64_t) override {}
  void WhenActorInYinDao(int64_t) override {}
  void WhenActorInHouYao(int64_t) override {}
  void MakeJudgeInterrupt() override {}
  void MakeKeyTargetLost(BaseActive*) override {}
  bool ExeWhenActorDead() override { return false; }
  bool ZhiJieShengXiao() override { return false; }
};

}  // namespace Veyrun
