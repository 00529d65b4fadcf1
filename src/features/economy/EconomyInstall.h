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

}  // namespace Veyrun::Economy
