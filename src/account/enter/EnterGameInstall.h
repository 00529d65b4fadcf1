#pragma once
// Start-up of the enter-game screen, minors' limits and the real-name form: registers its screens and services.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallEnterGame(InstallScope& scope);

}  // namespace Veyrun::Account
