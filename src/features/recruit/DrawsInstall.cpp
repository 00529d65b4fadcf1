#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/RecruitInstall.h"

namespace Veyrun::Recruit {

void InstallDraws(InstallScope& scope) { VEYRUN_HOTFIX(&InstallDraws, scope); }

}  // namespace Veyrun::Recruit
