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

}  // namespace Veyrun::Economy
