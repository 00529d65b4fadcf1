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

// The crystal pay road: the payment-method screen (1034), the pending-order check (5003, 5002)
// and the crystal tab's pack list, for the recharge screen to embed.
void InstallPayRoad(InstallScope& scope);

// The crystal-spend confirms that suggest a crystal pack (1926, 150) and the events' limited
// packs (117, 116, 450).
void InstallEventPacks(InstallScope& scope);

}  // namespace Veyrun::Economy
