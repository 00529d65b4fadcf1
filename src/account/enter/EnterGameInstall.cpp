#include "account/enter/EnterGameInstall.h"

namespace Veyrun::Account {

void InstallEnterGame() {}

void UninstallEnterGame() {}

}  // namespace Veyrun::Account
