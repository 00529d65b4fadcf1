#include "models/ZuDuiModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ZuDuiModel::UpdateJtList(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateJtList, this, json);
  return true;
}

bool ZuDuiModel::UpdateJunTuanInfo(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateJunTuanInfo, this, json);
  return true;
}

bool ZuDuiModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ZuDuiModel::UpdateTask, this, json);
  return true;
}

}  // namespace Veyrun
