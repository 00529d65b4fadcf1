#include "models/DravikCCCModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool DravikCCCModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::Update, this, json);
  return true;
}

bool DravikCCCModel::UpdateReward(const Json& json) {
  VEYRUN_HOTFIX(&DravikCCCModel::UpdateReward, this, json);
  return true;
}

const std::vector<ResponseTable::Row> DravikCCCModel::responseRows{
    {1142, {MSG(dravikCCCModel, DravikCCCModel, Update)}},  // RESPONSE_CAICAI
};

}  // namespace Veyrun
