#include "models/QingYiModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool QingYiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QingYiModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> QingYiModel::responseRows{
    {1212, {MSG(qingYiModel, QingYiModel, Update)}},  // RESPONSE_QINGYI
};

}  // namespace Veyrun
