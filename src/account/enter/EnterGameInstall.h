#pragma once
// Start-up of the enter-game screen, minors' limits and the real-name form: registers its screens and services.

namespace Veyrun::Account {

void InstallEnterGame();
void UninstallEnterGame();

}  // namespace Veyrun::Account
