#include "models/DravikCCCModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool DravikCCCModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::Update, this, json);
  return true;
}

bool DravikCCCModel::UpdateReward(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::UpdateReward, this, json);
  return true;
}

}  // namespace Veyrun
