#include "models/ShouLingZhanModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ShouLingZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanModel::Update, this, json);
  return true;
}

bool ShouLingZhanModel::UpdateBossData(const Json& json) {
  VEYRUN_HOTFIX(&ShouLingZhanModel::UpdateBossData, this, json);
  return true;
}

}  // namespace Veyrun
