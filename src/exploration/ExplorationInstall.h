#pragma once
// Installs the exploration layer: the exploration world's scene and the screens over it, undone
// when the returned scope ends.

#include "base/InstallScope.h"

namespace Veyrun::Exploration {

InstallScope Install();

}  // namespace Veyrun::Exploration
