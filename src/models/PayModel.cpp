/*
 * Ties response 1054 to Update, which returns true without reading the message; CheckReportPay
 * consists of its VEYRUN_HOTFIX line alone.
 */
#include "models/PayModel.h"

#include "base/HotFix.h"
#include "models/ResponseRows.h"

namespace Veyrun {

bool PayModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PayModel::Update, this, json);
  return true;
}

void PayModel::CheckReportPay() { VEYRUN_HOTFIX(&PayModel::CheckReportPay, this); }

const std::vector<ResponseTable::Row> PayModel::responseRows{
    {1054, {MSG(payModel, PayModel, Update)}},  // RESPONSE_CHONGZHI
};

}  // namespace Veyrun
