/*
 * Connects the battle core to the real skill services by setting SkillServicesSeam through the
 * scope. The services object is one stateless static, built at first use and kept until the
 * program ends, so the pointer Install stores outlives the scope. It hands out a new centre or an
 * already created judge on each call.
 */
#include "battle/skills/SkillLibrary.h"

#include "base/InstallScope.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkillServices.h"

namespace Veyrun::Skills {
namespace {

class Services final : public ISkillServices {
 public:
  std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() override {
    return std::make_shared<BattleSkiUnitCenter>();
  }
  std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                   int32_t index, BattleControl* control) override {
    auto judge = std::make_shared<BaseJudgerSkillCast>();
    judge->Create(actor, std::move(skill), index, control);
    return judge;
  }
};

}  // namespace

ISkillServices& Real() {
  static Services services;
  return services;
}

void Install(InstallScope& scope) { scope.Set<SkillServicesSeam>(&Real()); }

}  // namespace Veyrun::Skills
