/*
 * Answers response 1136 by reading key "a" into jieSuoList through one static layout; the row
 * table at the end routes that response to Update, whose result tells whether the message was
 * accepted.
 */
#include "models/social/BiaoQingModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/JsonLayout.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool BiaoQingModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&BiaoQingModel::Update, this, json);
  static const JsonLayout<BiaoQingModel> layout =
      JsonLayout<BiaoQingModel>().Int32List("a", &BiaoQingModel::jieSuoList);
  return Models::ReadWhole(layout, *this, json, "BiaoQingModel.Update", 1136);
}

const std::vector<ResponseTable::Row> BiaoQingModel::responseRows{
    {1136, {MSG(biaoQingModel, BiaoQingModel, Update)}},  // RESPONSE_BIAOQING
};

}  // namespace Veyrun
