#include "models/WuJinTaskModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool WuJinTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WuJinTaskModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> WuJinTaskModel::responseRows{
    {1222, {MSG(wuJinTaskModel, WuJinTaskModel, Update)}},  // RESPONSE_ACTIVE_MANHUANG
};

}  // namespace Veyrun
