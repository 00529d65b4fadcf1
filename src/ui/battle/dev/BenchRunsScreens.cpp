#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"

namespace Veyrun {

void BenchScreens::InstallRuns(InstallScope& scope) { VEYRUN_HOTFIX(&BenchScreens::InstallRuns, scope); }

}  // namespace Veyrun

#endif
