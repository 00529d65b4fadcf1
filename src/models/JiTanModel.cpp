/*
 * Accepts message 1019 by returning true; the JSON is not examined, so malformed input passes too.
 */
#include "models/JiTanModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool JiTanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&JiTanModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> JiTanModel::responseRows{
    {1019, {MSG(jiTanModel, JiTanModel, Update)}},  // RESPONSE_YINGLING
};

}  // namespace Veyrun
