#include "models/ChouJiangModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ChouJiangModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChouJiangModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
