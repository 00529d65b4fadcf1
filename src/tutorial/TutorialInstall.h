#pragma once
// Installs the tutorial layer (the guide engine, its mask and tips, the guide targets), undone
// when the returned scope ends.

#include "base/InstallScope.h"

namespace Veyrun::Tutorial {

InstallScope Install();

}  // namespace Veyrun::Tutorial
