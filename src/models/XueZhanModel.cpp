#include "models/XueZhanModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool XueZhanModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&XueZhanModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
