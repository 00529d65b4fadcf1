/*
 * Accepts response 1018 through the row table below, where Update reports success without reading
 * or storing anything.
 */
#include "models/ZJWXBossModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ZJWXBossModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ZJWXBossModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ZJWXBossModel::responseRows{
    {1018, {MSG(zJWXBossModel, ZJWXBossModel, Update)}},  // RESPONSE_ZHONGJIBOSS
};

}  // namespace Veyrun
