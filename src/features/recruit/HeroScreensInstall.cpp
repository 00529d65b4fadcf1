#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/RecruitInstall.h"

namespace Veyrun::Recruit {

void InstallHeroScreens(InstallScope& scope) { VEYRUN_HOTFIX(&InstallHeroScreens, scope); }

}  // namespace Veyrun::Recruit
