#pragma once
// Installs the road into the game: the login server's service and the screens of the login scene.

namespace Veyrun::Account {

void Install();
// Puts every seam this library answers back to its stand-in.
void Uninstall();

}  // namespace Veyrun::Account
