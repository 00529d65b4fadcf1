/*
 * Accepts response 1223 through the row table below; Update returns true without reading the
 * message or changing the model.
 */
#include "models/XianShiDaZaoModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool XianShiDaZaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XianShiDaZaoModel::Update, this, json);
  return true;
}

const std::vector<ResponseTable::Row> XianShiDaZaoModel::responseRows{
    {1223, {MSG(xianShiDaZaoModel, XianShiDaZaoModel, Update)}},  // RESPONSE_XIANSHICLP
};

}  // namespace Veyrun
