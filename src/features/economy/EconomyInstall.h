#pragma once
// The economy screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Economy {

// The two purchase dialogs of a shop good (47 and 48).
void InstallShopDialogs(InstallScope& scope);
// The zero-cost offer (162) and the two sign-in screens (457, 100) with their day cells.
void InstallDailyOffers(InstallScope& scope);

}  // namespace Veyrun::Economy
