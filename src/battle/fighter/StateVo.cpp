/*
 * Creates the seven position and facing vectors at zero with the state, so those pointers are set
 * from the start, and holds the one setter for invisibility.
 */
#include "battle/fighter/StateVo.h"

#include "base/HotFix.h"

namespace Veyrun {

StateVo::StateVo()
    : findTargetPos(BattleV2::New(0.0f, 0.0f)),
      oldPos(BattleV2::New(0.0f, 0.0f)),
      nowPos(BattleV2::New(0.0f, 0.0f)),
      oldPosV2(BattleV2::New(0.0f, 0.0f)),
      newPosV2(BattleV2::New(0.0f, 0.0f)),
      nowForward(BattleV2::New(0.0f, 0.0f)),
      nowPosV2(BattleV2::New(0.0f, 0.0f)) {}

void StateVo::SetYinShenState(bool ys) {
  VEYRUN_HOTFIX(&StateVo::SetYinShenState, this, ys);
  _ifYinShen = ys;
}

}  // namespace Veyrun
