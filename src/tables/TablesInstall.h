#pragma once
// Puts the table layer under the entry object: GameMain then creates the one StaticDataPool.

#include "base/InstallScope.h"

namespace Veyrun::Tables {

InstallScope Install();

}  // namespace Veyrun::Tables
