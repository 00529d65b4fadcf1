#pragma once
// Installs the screens' library: the common UI (its prefabs, the reward display and the UI
// toolkit's click steps, frame hooks and fonts), undone when the returned scope ends.

#include "base/InstallScope.h"

namespace Veyrun::UiLayer {

InstallScope Install();

}  // namespace Veyrun::UiLayer
