#include "models/PayModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool PayModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&PayModel::Update, this, json);
  return true;
}

void PayModel::CheckReportPay() { VEYRUN_HOTFIX(&PayModel::CheckReportPay, this); }

}  // namespace Veyrun
