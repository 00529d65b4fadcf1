#include "models/ShenQiModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShenQiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShenQiModel::Update, this, json);
  return true;
}

bool ShenQiModel::UpdateTask(const Json& json) {
  VEYRUN_HOTFIX(&ShenQiModel::UpdateTask, this, json);
  return true;
}

}  // namespace Veyrun
