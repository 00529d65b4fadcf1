#include "battle/services/SkillServices.h"

#include "base/SeamStandIn.h"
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
  Halos GetHalosByType(int32_t) override { return {}; }

 private:
  Executions executions_;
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

std::shared_ptr<BattleSkiUnitCenter> MakeEmptySkiUnitCenter() { return std::make_shared<EmptySkiUnitCenter>(); }
std::shared_ptr<BaseJudgerSkillCast> MakeIdleJudge() { return std::make_shared<IdleJudge>(); }

template class Seam<ISkillServices, EmptySkillServices>;

}  // namespace Veyrun
