#pragma once
// Puts the model layer under the state root: DataPool then builds these models at every login
// and dispatches each response code through their operations.

#include "base/InstallScope.h"

namespace Veyrun::Models {

InstallScope Install();

}  // namespace Veyrun::Models
