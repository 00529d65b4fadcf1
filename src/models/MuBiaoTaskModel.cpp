#include "models/MuBiaoTaskModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool MuBiaoTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&MuBiaoTaskModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> MuBiaoTaskModel::responseRows{
    {1218, {MSG(muBiaoTaskModel, MuBiaoTaskModel, Update)}},  // RESPONSE_MUBIAOTASK
};

}  // namespace Veyrun
