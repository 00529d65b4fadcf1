#include "models/WeiMianZhanZhanJiModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool WeiMianZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&WeiMianZhanZhanJiModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
