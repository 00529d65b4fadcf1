/*
 * Ties response 1038 to Update, which has no step between its VEYRUN_HOTFIX line and returning
 * true.
 */
#include "models/QianDaoModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool QianDaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QianDaoModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> QianDaoModel::responseRows{
    {1038, {MSG(qianDaoModel, QianDaoModel, Update)}},  // RESPONSE_QIANDAO
};

}  // namespace Veyrun
