/*
 * Registers the enemy attribute panel and the test battle's result view for developer builds,
 * taking each name from the panel catalogue by id and passing Describe as the builder.
 */
#include "ui/battle/dev/BenchScreens.h"

#if VEYRUN_DEV_TOOLS

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/dev/BattleCeShiResPanel.h"
#include "ui/battle/dev/CeShiEnemySXPanel.h"

namespace Veyrun {

void BenchScreens::InstallResults(InstallScope& scope) {
  VEYRUN_HOTFIX(&BenchScreens::InstallResults, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CeShiEnemySXPanel), CeShiEnemySXPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BattleCeShiResPanel), BattleCeShiResPanel::Describe);
}

}  // namespace Veyrun

#endif
