/*
 * Applies response 1019 to three scalar fields through one key layout; the table at the end binds
 * the code to that reader, and nothing else is derived, cleared or reset here.
 */
#include "models/hero/JiTanModel.h"

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "models/MessageReads.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool JiTanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&JiTanModel::Update, this, json);
  using M = JiTanModel;
  static const JsonLayout<M> layout =
      JsonLayout<M>().Int32("a", &M::yinglingNum).Int32("b", &M::openNum).Flag01("c", &M::open);
  return Models::ReadWhole(layout, *this, json, "JiTanModel.Update", 1019);
}

const std::vector<ResponseTable::Row> JiTanModel::responseRows{
    {1019, {MSG(jiTanModel, JiTanModel, Update)}},  // RESPONSE_YINGLING
};

}  // namespace Veyrun
