#pragma once
// The economy screens, each registered until the scope ends.

namespace Veyrun {
class InstallScope;
}

namespace Veyrun::Economy {

// The two purchase dialogs of a shop good (47 and 48).
void InstallShopDialogs(InstallScope& scope);

// The crystal-spend confirms that suggest a crystal pack (1926, 150) and the events' limited
// packs (117, 116, 450).
void InstallEventPacks(InstallScope& scope);

}  // namespace Veyrun::Economy
