#include "models/QingYiModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool QingYiModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QingYiModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
