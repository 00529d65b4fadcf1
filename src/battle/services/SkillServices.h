#pragma once
// What the battle core asks of the skills library: a centre of running executions per battle
// and a cast judge per skill. Until the library installs itself, battles get an empty centre
// and judges that never fire.

#include <cstdint>
#include <memory>

#include "base/Seam.h"

namespace Veyrun {

class BaseActive;
class BaseJudgerSkillCast;
class BattleControl;
class BattleSkiUnitCenter;
class BattleSkillVo;

class ISkillServices {
 public:
  virtual ~ISkillServices() = default;
  virtual std::shared_ptr<BattleSkiUnitCenter> CreateSkiUnitCenter() = 0;
  // The judge of one non-passive skill, already created for the fighter; null for none.
  virtual std::shared_ptr<BaseJudgerSkillCast> CreateJudge(BaseActive* actor, std::shared_ptr<BattleSkillVo> skill,
                                                           int32_t index, BattleControl* battleControl) = 0;
};

// Creates the empty centre and the idle judges below.
class EmptySkillServices;
using SkillServicesSeam = Seam<ISkillServices, EmptySkillServices>;
extern template class Seam<ISkillServices, EmptySkillServices>;

// The empty centre (EmptySkiUnitCenter.h) and the judge that never fires, for battles without
// the skills library.
std::shared_ptr<BattleSkiUnitCenter> MakeEmptySkiUnitCenter();
std::shared_ptr<BaseJudgerSkillCast> MakeIdleJudge();

}  // namespace Veyrun
