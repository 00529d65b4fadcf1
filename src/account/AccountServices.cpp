#include "account/AccountServices.h"

namespace Veyrun::Account {

void Install() {}

void Uninstall() {}

}  // namespace Veyrun::Account
