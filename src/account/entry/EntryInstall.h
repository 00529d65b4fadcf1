#pragma once
// Start-up of the account entry: platform-account login and the account screen: registers its screens and services.

namespace Veyrun::Account {

void InstallEntry();
void UninstallEntry();

}  // namespace Veyrun::Account
