#pragma once
// The economy screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Economy {

// The two purchase dialogs of a shop good (47 and 48).
void InstallShopDialogs(InstallScope& scope);
// The shop screen (46) with its rows, and the shop's answer to a jump that opens it on a tab.
void InstallShopScreen(InstallScope& scope);

// The shops of the modes' own currencies (149) and of the smithing coin (161), with their rows.
void InstallEventShops(InstallScope& scope);

}  // namespace Veyrun::Economy
