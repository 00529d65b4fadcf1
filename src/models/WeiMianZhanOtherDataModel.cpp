#include "models/WeiMianZhanOtherDataModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanOtherDataModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanOtherDataModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
