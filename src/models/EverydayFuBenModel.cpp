#include "models/EverydayFuBenModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool EverydayFuBenModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EverydayFuBenModel::Update, this, json);
  return true;
}

}  // namespace Veyrun
