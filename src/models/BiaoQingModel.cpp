/*
 * Reads the integer list under key "a" of response 1136 into the model. The row table at the end
 * routes that code to Update.
 */
#include "models/BiaoQingModel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/ResponseRows.h"
#include "platform/engine/Debug.h"

namespace Veyrun {

bool BiaoQingModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BiaoQingModel::Update, this, json);
  static const JsonLayout<BiaoQingModel> layout =
      JsonLayout<BiaoQingModel>().Int32List("a", &BiaoQingModel::jieSuoList);
  std::string reason;
  // The layout writes into the model itself and relies on Read changing nothing when it fails,
  // which is what the log message promises.
  if (layout.Read(*this, json, &reason)) return true;
  Engine::Debug::LogError("BiaoQingModel.Update: response 1136: " + reason + "; nothing changed");
  return false;
}

const std::vector<ResponseTable::Row> BiaoQingModel::responseRows{
    {1136, {MSG(biaoQingModel, BiaoQingModel, Update)}},  // RESPONSE_BIAOQING
};

}  // namespace Veyrun
