#include "battle/fighter/BattleRoleVo.h"

#include <cmath>

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "core/defines/AttributeDefine.h"

namespace Veyrun {

int32_t BattleRoleVo::GetShuXingAtk() const {
  VEYRUN_HOTFIX(&BattleRoleVo::GetShuXingAtk, this);
  double sum = 0;
  for (const AttributeVo& attribute : atbVoList) {
    if (attribute.attLogic == AttributeDefine::Core_Attack) sum += attribute.attValue;
  }
  // Rounded half to even, as every rounding of the battle.
  return BattleMath::ToInt32(std::nearbyint(sum * 10)) / 10;
}

}  // namespace Veyrun
