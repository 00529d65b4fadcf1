#include "battle/fighter/BeiDongVo.h"

#include <utility>

#include "base/HotFix.h"
#include "tables/PasSkiEftVo.h"

namespace Veyrun {

BeiDongVo::BeiDongVo() = default;

BeiDongVo::BeiDongVo(std::shared_ptr<BattleSkillVo> vo, const PasSkiEftVo& eft)
    : fromSkiVo(std::move(vo)), beiDongType(eft.skiLogType), skiParms(eft.skiParms) {}

BeiDongVo::BeiDongVo(int32_t eftType, std::shared_ptr<const std::vector<double>> eftParms)
    : beiDongType(eftType), skiParms(std::move(eftParms)) {}

void BeiDongVo::OnClear() {
  VEYRUN_HOTFIX(&BeiDongVo::OnClear, this);
  fromSkiVo.reset();
  beiDongType = 0;
  skiParms.reset();
  useCiShu = 0;
  oldTakeEftTime = -9999;
}

}  // namespace Veyrun
