#pragma once
// The consent and announcement screens: their descriptions under their asset paths.

namespace Veyrun {
class InstallScope;
}  // namespace Veyrun

namespace Veyrun::Account {

// Part of Account::Install: undone when `scope` ends.
void InstallNotice(InstallScope& scope);

}  // namespace Veyrun::Account
