#pragma once
// The shown battle's part of start-up: registers its prefabs and components, undone when the
// returned scope ends.

#include "base/InstallScope.h"

namespace Veyrun::BattleView {

InstallScope Install();

}  // namespace Veyrun::BattleView
