#pragma once
// The consent and announcement screens: their descriptions under their asset paths.

namespace Veyrun::Account {

void InstallNotice();
void UninstallNotice();

}  // namespace Veyrun::Account
