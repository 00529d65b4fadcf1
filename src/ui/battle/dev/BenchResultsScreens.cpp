#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"

namespace Veyrun {

void BenchScreens::InstallResults(InstallScope& scope) { VEYRUN_HOTFIX(&BenchScreens::InstallResults, scope); }

}  // namespace Veyrun

#endif
