#pragma once
// The economy screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Economy {

// The two purchase dialogs of a shop good (47 and 48).
void InstallShopDialogs(InstallScope& scope);

// The recharge screen (1033) with its cumulative-recharge row, and its answer to the screens that
// open it at a tab.
void InstallRechargeScreen(InstallScope& scope);

}  // namespace Veyrun::Economy
