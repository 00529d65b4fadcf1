#include "models/BiaoQingModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool BiaoQingModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BiaoQingModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> BiaoQingModel::responseRows{
    {1136, {MSG(biaoQingModel, BiaoQingModel, Update)}},  // RESPONSE_BIAOQING
};

}  // namespace Veyrun
