#include "models/QianDaoModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool QianDaoModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&QianDaoModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
