/*
 * Records an aura with its owner, source skill and shared parameters, and finds the owner's
 * fighter on demand by index. Both constructors leave that fighter unset; the first successful
 * lookup fills it.
 */
#include "battle/fighter/HaloVo.h"

#include <utility>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun {

HaloVo::HaloVo(std::shared_ptr<BattleRoleVo> roleVo, const PasSkiEftVo& spe, std::shared_ptr<BattleSkillVo> f_skiVo,
               BattleControl* battleControl)
    : ownVo(std::move(roleVo)),
      frmoeSkiVo(std::move(f_skiVo)),
      eftType(spe.skiLogType),
      eftParms(spe.skiParms),
      battleControl(battleControl) {}

HaloVo::HaloVo(std::shared_ptr<BattleRoleVo> roleVo, const BeiDongVo& bdVo, BattleControl* battleControl)
    : ownVo(std::move(roleVo)),
      frmoeSkiVo(bdVo.fromSkiVo),
      eftType(bdVo.beiDongType),
      eftParms(bdVo.skiParms),
      battleControl(battleControl) {}

// The kept pointer does not own the fighter and is returned without another check, so the fighter
// must outlive the use of this record.
BaseActive* HaloVo::ownActor() {
  VEYRUN_HOTFIX(&HaloVo::ownActor, this);
  if (_ownActor) return _ownActor;
  // Without an owner record or a running battle there is nobody to find.
  if (!ownVo || !battleControl || !battleControl->battleCenter) return nullptr;
  BattleCenter& centre = *battleControl->battleCenter;
  for (const std::shared_ptr<BaseActive>& actor : centre.GetAllActiveList()) {
    // Matching goes by index, not by record identity, so a fighter carrying another record object
    // with the same index is accepted.
    if (actor && actor->battleRoleVo && actor->battleRoleVo->index == ownVo->index) {
      _ownActor = actor.get();
      return _ownActor;
    }
  }
  // Reached when no listed fighter matches. A null result leaves the cache empty, so the next call
  // searches again.
  _ownActor = centre.GetZhuJueActiveByIndex(ownVo->index);
  return _ownActor;
}

}  // namespace Veyrun
