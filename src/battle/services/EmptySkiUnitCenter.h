#pragma once
// A skill centre in which nothing runs: no executions, no halos, nothing cast. Battles without
// the skills library get one; stand-ins that need a few answers derive from it.

#include "battle/services/BattleSkiUnitCenter.h"

namespace Veyrun {

class EmptySkiUnitCenter : public BattleSkiUnitCenter {
 public:
  void WhenBattleStart() override;
  void AddGuangHuanWhenBattleStart(const Fighters& allHero, BaseActive* campA, BaseActive* campB) override;
  void UpdateFrameScene(int64_t nowFrame) override;
  void WhenBattleEnd() override;
  void ClearAllTagAboutThis(BaseActive* actor, bool ifYinShen) override;
  void CreateSkillByAfterJudge(BaseJudgerSkillCast* judgerBase) override;
  void CreateSkillByExcEftId(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                             std::shared_ptr<BattleSkillVo> skillVo, std::shared_ptr<BattleSkillVo> fromeSkiVo,
                             int32_t skiEftId) override;
  void CreateSkillByExcEffectVo(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                std::shared_ptr<BattleSkillVo> skillVo, std::shared_ptr<BattleSkillVo> fromeSkiVo,
                                const std::vector<const StaticEffectVo*>& skiEffectVos) override;
  void CreateSkillByEftIdWhenMainTake(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> targetData,
                                      std::shared_ptr<BattleSkillVo> skillVo, std::shared_ptr<BattleSkillVo> fromeSkiVo,
                                      int32_t skiEftId) override;
  const std::vector<BaseActive*>& MakeTakeOnlySkiEffect(BaseSkillExecute* skub, const PasSkiEftVo* fdVo,
                                                        const std::vector<PasSkiEftVo>& eftVos,
                                                        bool ifChuFaBeiDong) override;
  Executions& GetAllSkillExecuteUnit() override;
  void GetOKSkiEffectByAtkIndexInto(int32_t actorIndex, int32_t skiUnitType, Executions& found) override;
  bool GetIfOneHeroHaveTuoShouJiNeng(int32_t index) override;
  // Answers from noHalos_ whatever the code, so a halo put into the public guangHuanList does not
  // show up in this query.
  const Halos& GetHalosByType(int32_t type) override;

 protected:
  // Separate from the base's skillUnitBases. Entries that a caller or derived class adds stay
  // until the next battle start or end, since UpdateFrameScene neither steps nor removes them.
  Executions executions_;
  // Const, because callers receive a reference to this very object and every halo code shares it.
  const Halos noHalos_{};
  const std::vector<BaseActive*> noTargets_{};
};

}  // namespace Veyrun
