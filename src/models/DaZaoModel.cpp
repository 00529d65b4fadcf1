#include "models/DaZaoModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool DaZaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&DaZaoModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> DaZaoModel::responseRows{
    {1205, {MSG(daZaoModel, DaZaoModel, Update)}},  // RESPONSE_DAZAOGUAN
};

}  // namespace Veyrun
