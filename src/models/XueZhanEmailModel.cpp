#include "models/XueZhanEmailModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool XueZhanEmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanEmailModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
