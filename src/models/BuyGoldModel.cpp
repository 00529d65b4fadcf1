#include "models/BuyGoldModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool BuyGoldModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BuyGoldModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> BuyGoldModel::responseRows{
    {1021, {MSG(buyGoldModel, BuyGoldModel, Update)}},  // RESPONSE_BUY_INFO
};

}  // namespace Veyrun
