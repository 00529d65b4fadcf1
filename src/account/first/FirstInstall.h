#pragma once
// The first screen's prefabs: its UI, the quality-test scene and the forced-update prompt.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallFirst(InstallScope& scope);

}  // namespace Veyrun::Account
