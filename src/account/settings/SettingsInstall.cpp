#include "account/settings/SettingsInstall.h"

namespace Veyrun::Account {

void InstallSettings() {}

void UninstallSettings() {}

}  // namespace Veyrun::Account
