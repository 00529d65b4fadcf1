#include "models/WeiMianZhanLogTimeModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanLogTimeModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanLogTimeModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
