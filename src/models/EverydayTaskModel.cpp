#include "models/EverydayTaskModel.h"

#include "base/HotFix.h"

namespace Veyrun {

bool EverydayTaskModel::Update(const Json& json) {
  VEYRUN_HOTFIX(&EverydayTaskModel::Update, this, json);
  return true;
}

void EverydayTaskModel::CheckOpen() { VEYRUN_HOTFIX(&EverydayTaskModel::CheckOpen, this); }

}  // namespace Veyrun
