#include "account/phone/PhoneInstall.h"

namespace Veyrun::Account {

void InstallPhone() {}

void UninstallPhone() {}

}  // namespace Veyrun::Account
