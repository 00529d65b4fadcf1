#include "models/ZhanLingModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ZhanLingModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ZhanLingModel::Update, this, json);
  return true;
}

void ZhanLingModel::CheckClickTip() { VEYRUN_HOTFIX(&ZhanLingModel::CheckClickTip, this); }

const std::vector<ResponseTable::Row> ZhanLingModel::responseRows{
    {1225, {MSG(zhanLingModel, ZhanLingModel, Update)}},  // RESPONSE_ZHANLING
};

}  // namespace Veyrun
