#pragma once
// Start-up of the account entry: platform-account login and the account screen: registers its screens and services.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallEntry(InstallScope& scope);

}  // namespace Veyrun::Account
