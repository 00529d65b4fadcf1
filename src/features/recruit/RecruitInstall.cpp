#include "features/recruit/RecruitInstall.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/events/Active15Bar.h"
#include "features/recruit/events/Active15Panel.h"
#include "features/recruit/events/Active30Panel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Recruit {

void InstallTimedEvents(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTimedEvents, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::Active15Panel), Active15Panel::Describe());
  Prefab::Register(scope, Active15Bar::kPrefabPath, Active15Bar::Describe());
  Prefab::Register(scope, Active15ChongZhiBar::kPrefabPath, Active15ChongZhiBar::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::Active30Panel), Active30Panel::Describe());
  Prefab::Register(scope, Active30Bar::kPrefabPath, Active30Bar::Describe());
}

}  // namespace Veyrun::Recruit
