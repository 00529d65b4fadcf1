#include "models/WeiMianZhanEmailModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanEmailModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
