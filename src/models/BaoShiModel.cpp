#include "models/BaoShiModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool BaoShiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BaoShiModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> BaoShiModel::responseRows{
    {1228, {MSG(baoshiModel, BaoShiModel, Update)}},  // RESPONSE_BAOSHI
};

}  // namespace Veyrun
