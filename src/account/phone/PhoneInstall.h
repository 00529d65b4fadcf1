#pragma once
// Start-up of phone registration, password reset and visitor accounts: registers its screens and services.

namespace Veyrun::Account {

void InstallPhone();
void UninstallPhone();

}  // namespace Veyrun::Account
