#include "battle/fighter/StateVo.h"

#include "base/HotFix.h"

namespace Veyrun {

StateVo::StateVo()
    : findTargetPos(std::make_shared<BattleV2>(0.0f, 0.0f)),
      oldPos(std::make_shared<BattleV2>(0.0f, 0.0f)),
      nowPos(std::make_shared<BattleV2>(0.0f, 0.0f)),
      oldPosV2(std::make_shared<BattleV2>(0.0f, 0.0f)),
      newPosV2(std::make_shared<BattleV2>(0.0f, 0.0f)),
      nowForward(std::make_shared<BattleV2>(0.0f, 0.0f)),
      nowPosV2(std::make_shared<BattleV2>(0.0f, 0.0f)) {}

void StateVo::SetYinShenState(bool ys) {
  VEYRUN_HOTFIX(&StateVo::SetYinShenState, this, ys);
  _ifYinShen = ys;
}

}  // namespace Veyrun
