#pragma once
// Installs the road into the game: the login server's service and the screens of the login scene.

namespace Veyrun::Account {

// Prefab path of the maintenance notice (screen 1001).
inline constexpr const char* kServerStatePanelPath = "UI/SystemGongGaoPanel/ServerStatePanel";

void Install();
// Puts every seam this library answers back to its stand-in.
void Uninstall();

}  // namespace Veyrun::Account
