#include "models/ShenYuanModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShenYuanModel::UpdateData(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateData, this, json);
  return true;
}

bool ShenYuanModel::UpdateGroup(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateGroup, this, json);
  return true;
}

bool ShenYuanModel::UpdateMemberFullData(const Json& json) {
  VEYRUN_HOTFIX(&ShenYuanModel::UpdateMemberFullData, this, json);
  return true;
}

void ShenYuanModel::CheckOpen() { VEYRUN_HOTFIX(&ShenYuanModel::CheckOpen, this); }

}  // namespace Veyrun
