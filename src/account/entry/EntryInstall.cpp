#include "account/entry/EntryInstall.h"

namespace Veyrun::Account {

void InstallEntry() {}

void UninstallEntry() {}

}  // namespace Veyrun::Account
