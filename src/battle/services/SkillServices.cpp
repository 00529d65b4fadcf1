#include "battle/services/SkillServices.h"

#include "base/SeamStandIn.h"
#include "battle/core/BattleControl.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BattleSkiUnitCenter.h"

namespace Veyrun {
namespace {

class EmptySkiUnitCenter final : public BattleSkiUnitCenter {
 public:
  void WhenBattleStart() override {
    executions_.clear();
    guangHuanList.clear();
  }
  void AddGuangHuanWhenBattleStart(const Fighters&, BaseActive*, BaseActive*) override {}
  void UpdateFrameScene(int64_t) override {}
  void WhenBattleEnd() override {
    executions_.clear();
    guangHuanList.clear();
  }
  void ClearAllTagAboutThis(BaseActive*, bool) override {}
  void CreateSkillByExcEftId(BaseActive*, std::shared_ptr<SkiLockTargetData>, std::shared_ptr<BattleSkillVo>,
                             std::shared_ptr<BattleSkillVo>, int32_t) override {}
  void CreateSkillByExcEffectVo(BaseActive*, std::shared_ptr<SkiLockTargetData>, std::shared_ptr<BattleSkillVo>,
                                std::shared_ptr<BattleSkillVo>, const std::vector<const StaticEffectVo*>&) override {}
  Executions& GetAllSkillExecuteUnit() override { return executions_; }
  Executions GetOKSkiEffectByAtkIndex(int32_t, int32_t) override { return {}; }
  bool GetIfOneHeroHaveTuoShouJiNeng(int32_t) override { return false; }
  const Halos& GetHalosByType(int32_t) override { return noHalos_; }

 private:
  Executions executions_;
  const Halos noHalos_;
};

}  // namespace

class EmptySkillServices final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return MakeEmptySkiUnitCenter(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    auto judge = MakeIdleJudge();
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

const BattleSkiUnitCenter::Halos& HalosOfType(const BattleControl* control, int32_t type) {
  static const BattleSkiUnitCenter::Halos none;
  if (!control || !control->battleSkiUnitCenter) return none;
  return control->battleSkiUnitCenter->GetHalosByType(type);
}

std::shared_ptr<BattleSkiUnitCenter> MakeEmptySkiUnitCenter() { return std::make_shared<EmptySkiUnitCenter>(); }
std::shared_ptr<BaseJudgerSkillCast> MakeIdleJudge() { return std::make_shared<IdleJudge>(); }

template class Seam<ISkillServices, EmptySkillServices>;

}  // namespace Veyrun
