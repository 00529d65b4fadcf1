/*
 * Reads the speed from the view centre's battle at each call, so nothing here caches a value.
 */
#include "battle/view/effects/PlaySpeed.h"

#include "battle/core/BattleControl.h"
#include "battle/view/BattleFxCenter.h"

namespace Veyrun {

float BattlePlaySpeed() {
  const BattleFxCenter* centre = BattleFxCenter::instance;
  if (!centre || !centre->battleControl) return 1;
  return centre->battleControl->batTool.pfbPlaySpeed;
}

}  // namespace Veyrun
