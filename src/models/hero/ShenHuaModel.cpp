/*
 * Finds a hero's deification record by scanning the list from the front, with null for no match.
 */
#include "models/hero/ShenHuaModel.h"

#include "base/HotFix.h"

namespace Veyrun {

std::shared_ptr<ShenHuaVo> ShenHuaModel::GetShenHuaVo(int32_t heroId) const {
  VEYRUN_HOTFIX(&ShenHuaModel::GetShenHuaVo, this, heroId);
  for (const auto& vo : heros)
    if (vo->heroId == heroId) return vo;
  return nullptr;
}

}  // namespace Veyrun
