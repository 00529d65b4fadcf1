// The small map (79), the map list (26) with its rows, and the map loading screen (4009).

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/maps/TanSuoMapListBars.h"
#include "exploration/ui/maps/TanSuoMapListPanel.h"
#include "exploration/ui/maps/TanSuoMapLoadingPanel.h"
#include "exploration/ui/maps/TanSuoSmallMapCell2.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

// Ties each path of the map screens to the function that describes its node tree. Panels are
// registered under the string PanelCatalogue gives for their id, so the id and the registration
// cannot drift apart.
void ExplorationScreens::InstallTanSuoMaps(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoMaps, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoSmallMapPanel2),
                   TanSuoSmallMapPanel2::Describe);
  // Cells and rows have no panel id and go by their own kPrefabPath.
  // TanSuoSmallMapPanel2::CreateCell asks for this same constant, so a change of the path reaches
  // both sides.
  Prefab::Register(scope, TanSuoSmallMapCell2::kPrefabPath, TanSuoSmallMapCell2::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoMapListPanel), TanSuoMapListPanel::Describe);
  Prefab::Register(scope, TanSuoMapListBar::kPrefabPath, TanSuoMapListBar::Describe);
  Prefab::Register(scope, TanSuoMapListDiYuBar::kPrefabPath, TanSuoMapListDiYuBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TanSuoMapLoadingPanel),
                   TanSuoMapLoadingPanel::Describe);
}

}  // namespace Veyrun
