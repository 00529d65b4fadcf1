#pragma once
// Installs the framework: the entry object's pools, the script runtime and its package assets,
// the legacy bundle updater's scripts, the hot-fix list as an optional asset, the native bridge,
// the graphics settings, the download screen and the builder of described trees. Its parts may
// be installed alone, each into a scope of its own, by a test of that part.

#include "base/InstallScope.h"

namespace Veyrun::Framework {

InstallScope Install();

}  // namespace Veyrun::Framework
