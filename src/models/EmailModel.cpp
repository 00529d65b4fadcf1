#include "models/EmailModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool EmailModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EmailModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
