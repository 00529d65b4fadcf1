#include "models/ChenLiePinJueXingModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ChenLiePinJueXingModel::UpdateJueXing(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinJueXingModel::UpdateJueXing, this, json);
  return true;
}

bool ChenLiePinJueXingModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ChenLiePinJueXingModel::UpdateTask, this, json);
  return true;
}

}  // namespace Veyrun
