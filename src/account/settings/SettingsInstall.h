#pragma once
// Start-up of the account screens inside the game: settings, rename, share, city menu.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallSettings(InstallScope& scope);

}  // namespace Veyrun::Account
