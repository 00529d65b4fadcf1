/*
 * Fills and clears the record of one passive and reads its parameters, with 0 standing in for a
 * missing one. The parameter list is shared with its source, so clearing a record merely lets go
 * of it.
 */
#include "battle/fighter/BeiDongVo.h"

#include <set>
#include <string>
#include <utility>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"
#include "tables/battle/PasSkiEftVo.h"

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

double BeiDongVo::ParmOf(const std::vector<double>* parms, size_t i, int32_t code) {
  if (parms && i < parms->size()) return (*parms)[i];
  // The rules assume complete rows; a short one is bad table data.
  static std::set<std::pair<const void*, int32_t>> logged;
  // The index is not part of the key: on a list of two, asking for parameter 2 logs, and asking
  // for 3 afterwards under the same code reads 0 silently.
  if (logged.insert({parms, code}).second) {
    Engine::Debug::LogError("battle: effect " + std::to_string(code) + " has no parameter " + std::to_string(i) +
                            " in its row; it reads 0");
  }
  return 0;
}

}  // namespace Veyrun
