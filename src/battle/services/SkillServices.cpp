#include "battle/services/SkillServices.h"

#include "base/SeamStandIn.h"
#include "battle/core/BattleControl.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/EmptySkiUnitCenter.h"

namespace Veyrun {

class EmptySkillServices final : public ISkillServices {
 public:
  // Each call makes a separate centre, so battles do not share execution or halo lists.
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override { return MakeEmptySkiUnitCenter(); }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    auto judge = MakeIdleJudge();
    // Create runs before the judge is returned because the interface promises one already set up
    // for its fighter. The skill pointer is moved from here, so it must not be read afterwards.
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

void EmptySkiUnitCenter::WhenBattleStart() {
  // Both lists are emptied, as in the base's reset, but no test bench halo is added afterwards.
  executions_.clear();
  guangHuanList.clear();
}
void EmptySkiUnitCenter::AddGuangHuanWhenBattleStart(const Fighters&, BaseActive*, BaseActive*) {}
void EmptySkiUnitCenter::UpdateFrameScene(int64_t) {}
void EmptySkiUnitCenter::WhenBattleEnd() {
  executions_.clear();
  guangHuanList.clear();
}
void EmptySkiUnitCenter::ClearAllTagAboutThis(BaseActive*, bool) {}
void EmptySkiUnitCenter::CreateSkillByAfterJudge(BaseJudgerSkillCast*) {}
void EmptySkiUnitCenter::CreateSkillByEftIdWhenMainTake(BaseActive*, std::shared_ptr<SkiLockTargetData>,
                                                        std::shared_ptr<BattleSkillVo>, std::shared_ptr<BattleSkillVo>,
                                                        int32_t) {}
const std::vector<BaseActive*>& EmptySkiUnitCenter::MakeTakeOnlySkiEffect(BaseSkillExecute*, const PasSkiEftVo*,
                                                                          const std::vector<PasSkiEftVo>&, bool) {
  // The same constant empty list for every hit, so unlike the base's answer it is not replaced by
  // a later hit.
  return noTargets_;
}
void EmptySkiUnitCenter::CreateSkillByExcEftId(BaseActive*, std::shared_ptr<SkiLockTargetData>,
                                               std::shared_ptr<BattleSkillVo>, std::shared_ptr<BattleSkillVo>,
                                               int32_t) {}
void EmptySkiUnitCenter::CreateSkillByExcEffectVo(BaseActive*, std::shared_ptr<SkiLockTargetData>,
                                                  std::shared_ptr<BattleSkillVo>, std::shared_ptr<BattleSkillVo>,
                                                  const std::vector<const StaticEffectVo*>&) {}
BattleSkiUnitCenter::Executions& EmptySkiUnitCenter::GetAllSkillExecuteUnit() { return executions_; }
// Clearing is the whole answer: callers reuse their list between asks, so one arriving with 3
// executions from an earlier ask must leave with 0, or those would be taken for matches.
void EmptySkiUnitCenter::GetOKSkiEffectByAtkIndexInto(int32_t, int32_t, Executions& found) { found.clear(); }
bool EmptySkiUnitCenter::GetIfOneHeroHaveTuoShouJiNeng(int32_t) { return false; }
const BattleSkiUnitCenter::Halos& EmptySkiUnitCenter::GetHalosByType(int32_t) { return noHalos_; }

std::shared_ptr<BattleSkiUnitCenter> MakeEmptySkiUnitCenter() { return std::make_shared<EmptySkiUnitCenter>(); }
std::shared_ptr<BaseJudgerSkillCast> MakeIdleJudge() { return std::make_shared<IdleJudge>(); }

// The header declares this instantiation extern and only forward-declares EmptySkillServices, so
// the definition belongs here, after the class body.
template class Seam<ISkillServices, EmptySkillServices>;

}  // namespace Veyrun
