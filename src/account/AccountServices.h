#pragma once
// Installs the road into the game: the login server's service and the screens of the login scene.
// The returned scope's end puts every seam and prefab this library answers back as it was.

#include "base/InstallScope.h"

namespace Veyrun::Account {

// Prefab path of the maintenance notice (screen 1001).
inline constexpr const char* kServerStatePanelPath = "UI/SystemGongGaoPanel/ServerStatePanel";

InstallScope Install();

}  // namespace Veyrun::Account
