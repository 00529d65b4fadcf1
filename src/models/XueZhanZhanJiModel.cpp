#include "models/XueZhanZhanJiModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool XueZhanZhanJiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanZhanJiModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
