#include "models/ChouJiangModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool ChouJiangModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChouJiangModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> ChouJiangModel::responseRows{
    {1035, {MSG(choujiangModel, ChouJiangModel, Update)}},  // RESPONSE_CHOUJIANG
};

}  // namespace Veyrun
