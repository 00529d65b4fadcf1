/*
 * Update has no step of its own besides the hook.
 */
#include "models/SystemOpenModel.h"

#include "base/HotFix.h"

namespace Veyrun {

void SystemOpenModel::Update() { VEYRUN_HOTFIX(&SystemOpenModel::Update, this); }

}  // namespace Veyrun
