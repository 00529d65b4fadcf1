#pragma once
// Installs the main-screen layer: the red-dot state and the screens around the game's features,
// undone when the returned scope ends.

#include "base/InstallScope.h"

namespace Veyrun::UiMain {

InstallScope Install();

}  // namespace Veyrun::UiMain
