#pragma once
// The economy screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Economy {

// The two purchase dialogs of a shop good (47 and 48).
void InstallShopDialogs(InstallScope& scope);

// The phone-number reward (143) and the store-review prompt (1093), which answers the victory
// panel's question whether to ask for a rating.
void InstallPhoneAndReview(InstallScope& scope);

// The zero-cost offer (162) and the two sign-in screens (457, 100) with their day cells.
void InstallDailyOffers(InstallScope& scope);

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

// The first-charge screen (443) with its backdrop scene (20), and the newbie-pack screen (151)
// with its hero scene (22).
void InstallFirstChargeAndNewbiePacks(InstallScope& scope);

// The daily recharge trail with its row template, the contracts with the contract reminder (304),
// and the prompt queue's answer that the reminder is the screen 304 it waits on.
void InstallTrailAndContracts(InstallScope& scope);

// The discount-pack screen (1044) with its pack rows, and the purchase dialog of a pack (2046).
void InstallDiscountPacks(InstallScope& scope);

// The battle pass: its screen (168) with the level rows, the tasks (171) with their rows, the
// level purchase (170) and the paid track (169).
void InstallBattlePass(InstallScope& scope);

// The where-to-get screen (88) with its source rows, which answers the resource check in place of
// the stand-in; the jump pointer (89); and the gold purchase under its own asset path.
void InstallWhereToGet(InstallScope& scope);

// The bag screen (1026) with its row template, and the item-use dialog (2003).
void InstallBag(InstallScope& scope);

}  // namespace Veyrun::Economy
