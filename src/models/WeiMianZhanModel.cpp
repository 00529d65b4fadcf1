#include "models/WeiMianZhanModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanModel::Update, this, json);
  return true;
}

void WeiMianZhanModel::SetTargetTime() { VEYRUN_HOTFIX(&WeiMianZhanModel::SetTargetTime, this); }

}  // namespace Veyrun
