/*
 * Looks up an equipment record by linear scan and returns shared ownership, so it can outlive the
 * list.
 */
#include "models/hero/EquipModel.h"

#include "base/HotFix.h"

namespace Veyrun {

std::shared_ptr<EquipVo> EquipModel::GetEquipVoByIndex(int32_t index) const {
  VEYRUN_HOTFIX(&EquipModel::GetEquipVoByIndex, this, index);
  for (const std::shared_ptr<EquipVo>& vo : equips)
    if (vo->index == index) return vo;
  return nullptr;
}

}  // namespace Veyrun
