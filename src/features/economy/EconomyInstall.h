#pragma once
// The economy screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Economy {

// The two purchase dialogs of a shop good (47 and 48).
void InstallShopDialogs(InstallScope& scope);
// The phone-number reward (143).
void InstallPhoneAndReview(InstallScope& scope);

}  // namespace Veyrun::Economy
