#include "models/TanSuoModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool TanSuoModel::UpdateMap(const Json& json) {
  VEYRUN_HOTFIX(&TanSuoModel::UpdateMap, this, json);
  return true;
}

bool TanSuoModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&TanSuoModel::UpdateTask, this, json);
  return true;
}

void TanSuoModel::UpdateRoleLevel() { VEYRUN_HOTFIX(&TanSuoModel::UpdateRoleLevel, this); }

void TanSuoModel::CheckTaskFinish() { VEYRUN_HOTFIX(&TanSuoModel::CheckTaskFinish, this); }

}  // namespace Veyrun
