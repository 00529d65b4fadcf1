#pragma once
// Start-up of the account screens inside the game: settings, rename, share, city menu.

namespace Veyrun::Account {

void InstallSettings();
void UninstallSettings();

}  // namespace Veyrun::Account
