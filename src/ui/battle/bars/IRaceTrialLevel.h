#pragma once
// The race trial's level being fought, as the level bar reads it (its floor label). The race
// trial's screen installs its answer; until it does the stand-in knows no level, unless a test
// names one.

#include <memory>

#include "base/Seam.h"

namespace Veyrun {

struct StaticShenGeShiLianVo;

class IRaceTrialLevel {
 public:
  virtual ~IRaceTrialLevel() = default;
  // The trial row being fought; null when none.
  virtual const StaticShenGeShiLianVo* NowBattle() = 0;
};

namespace StandIns {
class RaceTrialLevel final : public IRaceTrialLevel {
 public:
  std::shared_ptr<const StaticShenGeShiLianVo> nowBattle;
  const StaticShenGeShiLianVo* NowBattle() override { return nowBattle.get(); }
};
}  // namespace StandIns

using RaceTrialLevelSeam = Seam<IRaceTrialLevel, StandIns::RaceTrialLevel>;
extern template class Seam<IRaceTrialLevel, StandIns::RaceTrialLevel>;

}  // namespace Veyrun
