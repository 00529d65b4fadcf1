#include "models/WeiMianZhanLogModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanLogModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanLogModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
