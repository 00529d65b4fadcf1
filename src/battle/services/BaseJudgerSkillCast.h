#pragma once
// The cast judge of one non-passive skill of one fighter: decides when the skill starts, locks
// its target, takes its anger and walks the fighter through wind-up, charge, channel or
// recovery, asking the battle's skill centre for the executions at release. The bodies live in
// src/battle/skills; the view judge derives from it and only adds animation, effects and sound.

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
  // Tries to start the skill now; true when the cast has started.
  virtual bool MakeSkillJudge(int64_t nowFrame);
  virtual void WhenActorInQianYao(int64_t nowFrame);
  virtual void WhenActorInXuLi(int64_t nowFrame);
  virtual void WhenActorInYinDao(int64_t nowFrame);
  virtual void WhenActorInHouYao(int64_t nowFrame);
  // Release: the executions, then channel or recovery (and a normal attack's repeat check).
  virtual void StartToSkillHouYaoOrYinDao(int64_t nowFrame);
  // Whether the lock is still usable; clears it when not.
  virtual bool MakeMuBiaoAnQuan();
  virtual void MakeJudgeInterrupt();
  virtual void DaDuanWhenStateQianYao();
  virtual void DaDuanWhenStateXuLi();
  virtual void DaDuanWhenStateYinDao();
  virtual void MakeKeyTargetLost(BaseActive* target);
  // The skill triggered by its owner's death: false only when already used.
  virtual bool ExeWhenActorDead();
  // The instant cast of a main player's main skill: false only when already used.
  virtual bool ZhiJieShengXiao();
  void MakeJudgeClearRemberFxAndMic() { EndAniFxMicWhenBeDaDuan(); }

  // View hooks; the two middle ones also switch the invisibility of passive 1160.
  virtual void ClearAllRemFxWhenDead() {}
  virtual void KaiShiQianYaoAniAddFx();
  virtual void EndAniFxMicWhenBeDaDuan();
  virtual void EndXuLiAniAndFxMic() {}

  BaseActive* ownActive = nullptr;
  std::shared_ptr<BattleSkillVo> boundSkiVo;
  std::shared_ptr<SkiLockTargetData> targetData;
  int32_t mainSkiIndex = 0;
  BattleControl* battleControl = nullptr;

 private:
  // Level 1 only: a repeat attack after the release, by passive 1024, 1076 or the own chance.
  void TryFengNu(int64_t nowFrame);
  // The refund and reset of a cancelled cast.
  void CancelCast(bool refund);
  int32_t Level() const;
  bool ForAllies(int32_t from) const;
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
  void StartToSkillHouYaoOrYinDao(int64_t) override {}
  bool MakeMuBiaoAnQuan() override { return false; }
  void MakeJudgeInterrupt() override {}
  void DaDuanWhenStateQianYao() override {}
  void DaDuanWhenStateXuLi() override {}
  void DaDuanWhenStateYinDao() override {}
  void MakeKeyTargetLost(BaseActive*) override {}
  bool ExeWhenActorDead() override { return false; }
  bool ZhiJieShengXiao() override { return false; }
  void KaiShiQianYaoAniAddFx() override {}
  void EndAniFxMicWhenBeDaDuan() override {}
};

}  // namespace Veyrun
