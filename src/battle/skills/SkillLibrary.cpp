#include "battle/skills/SkillLibrary.h"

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

void Install() {
  static Services services;
  SkillServicesSeam::Set(&services);
}

}  // namespace Veyrun::Skills
