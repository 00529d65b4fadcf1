/*
 * Copies the two purchase counters of response 1021 into the model through one layout.
 */
#include "models/economy/BuyGoldModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool BuyGoldModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BuyGoldModel::Update, this, json);
  // Built on the first call and reused afterwards; a new counter needs a field in the class and a
  // matching key here, and nothing else in Update changes.
  static const JsonLayout<BuyGoldModel> layout = JsonLayout<BuyGoldModel>()
                                                     .Int32("buyTiLiTimes", &BuyGoldModel::buyTiLiTimes)
                                                     .Int32("buyGoldTimes", &BuyGoldModel::buyGoldTimes);
  return Models::ReadWhole(layout, *this, json, "BuyGoldModel.Update", 1021);
}

const std::vector<ResponseTable::Row> BuyGoldModel::responseRows{
    {1021, {MSG(buyGoldModel, BuyGoldModel, Update)}},  // RESPONSE_BUY_INFO
};

}  // namespace Veyrun
