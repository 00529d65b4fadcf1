#pragma once
// Start-up of phone registration, password reset and visitor accounts: registers its screens and services.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallPhone(InstallScope& scope);

}  // namespace Veyrun::Account
