#pragma once
// Installs the scenes layer (the battle scenes, the walkable maps, the cut-scene tracks and the
// render extras), undone when the returned scope ends.

#include "base/InstallScope.h"

namespace Veyrun::Scenes {

InstallScope Install();

}  // namespace Veyrun::Scenes
