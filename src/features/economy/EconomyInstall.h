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

// The recharge screen (1033) with its cumulative-recharge row, and its answer to the screens that
// open it at a tab.
void InstallRechargeScreen(InstallScope& scope);

// The crystal pay road: the payment-method screen (1034), the pending-order check (5003, 5002)
// and the crystal tab's pack list, for the recharge screen to embed.
void InstallPayRoad(InstallScope& scope);

// The crystal-spend confirms that suggest a crystal pack (1926, 150) and the events' limited
// packs (117, 116, 450).
void InstallEventPacks(InstallScope& scope);

// The battle pass: its screen (168) with the level rows, the tasks (171) with their rows, the
// level purchase (170) and the paid track (169).
void InstallBattlePass(InstallScope& scope);

}  // namespace Veyrun::Economy
