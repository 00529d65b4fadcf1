#include "models/ChengHaoModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool ChengHaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&ChengHaoModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
