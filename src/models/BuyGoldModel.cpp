/*
 * Copies two purchase counters from response 1021 into the model, using keys spelled like the
 * fields. The row table at the end routes that code to Update.
 */
#include "models/BuyGoldModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

bool BuyGoldModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BuyGoldModel::Update, this, json);
  static const JsonLayout<BuyGoldModel> layout = JsonLayout<BuyGoldModel>()
                                                     .Int32("buyTiLiTimes", &BuyGoldModel::buyTiLiTimes)
                                                     .Int32("buyGoldTimes", &BuyGoldModel::buyGoldTimes);
  std::string reason;
  // Both keys are required, so a message carrying only one counter is rejected and neither value
  // moves.
  if (layout.Read(*this, json, &reason)) return true;
  Engine::Debug::LogError("BuyGoldModel.Update: response 1021: " + reason + "; nothing changed");
  return false;
}

const std::vector<ResponseTable::Row> BuyGoldModel::responseRows{
    {1021, {MSG(buyGoldModel, BuyGoldModel, Update)}},  // RESPONSE_BUY_INFO
};

}  // namespace Veyrun
