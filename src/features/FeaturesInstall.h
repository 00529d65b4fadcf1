#pragma once
// Installs the features layer (recruitment, the economy, collections, the competitive and the
// PvE modes), undone when the returned scope ends.

#include "base/InstallScope.h"

namespace Veyrun::Features {

InstallScope Install();

}  // namespace Veyrun::Features
