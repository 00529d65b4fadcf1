// Registers the progress family's screens: the progress panel (15) with its rows, the map
// completion panels (122, 141), the progress tip (123), and the task review's map picker (125)
// with its rows.

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/progress/TanSuoHuiGuMapListPanel.h"
#include "exploration/ui/progress/TanSuoProgressBar.h"
#include "exploration/ui/progress/TanSuoProgressFinishPanel.h"
#include "exploration/ui/progress/TanSuoProgressMenuBar.h"
#include "exploration/ui/progress/TanSuoProgressPanel.h"
#include "exploration/ui/progress/TanSuoProgressTipPanel.h"
#include "exploration/ui/progress/TanSuoTaskHuiGuBar.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun {

// Ties each screen of the family to the function that describes it. Panels are keyed by the
// catalogue string for their id, list rows by the path constant of the class that owns it.
void ExplorationScreens::InstallTanSuoProgress(InstallScope& scope) {
  VEYRUN_HOTFIX(&ExplorationScreens::InstallTanSuoProgress, scope);
  // Looks up the key from the id, so a panel's name isn't repeated here and a new panel needs a
  // catalogue entry as well. It holds `scope` by reference, which is fine while it is used only
  // within this call.
  auto panel = [&scope](int32_t id, Prefab::Describer describe) {
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(describe));
  };
  panel(PANEL_ID::TanSuoProgressPanel, TanSuoProgressPanel::Describe);
  panel(PANEL_ID::TanSuoProgressFinishPanel, TanSuoProgressFinishPanel::Describe);
  panel(PANEL_ID::TanSuoProgressDiYuFinishPanel, TanSuoProgressDiYuFinishPanel::Describe);
  panel(PANEL_ID::TanSuoProgressTipPanel, TanSuoProgressTipPanel::Describe);
  panel(PANEL_ID::TanSuoHuiGuMapListPanel, TanSuoHuiGuMapListPanel::Describe);
  // The same constant is what TanSuoProgressPanel::ShowList passes to AddChild for each goal. Keep
  // both on kBarPath, or the list would ask for a path with no description behind it.
  Prefab::Register(scope, TanSuoProgressPanel::kBarPath, TanSuoProgressBar::Describe);
  Prefab::Register(scope, TanSuoProgressMenuBar::kPath, TanSuoProgressMenuBar::Describe);
  Prefab::Register(scope, TanSuoTaskHuiGuBar::kPath, TanSuoTaskHuiGuBar::Describe);
  Prefab::Register(scope, TanSuoHuiGuMapListBar::kPath, TanSuoHuiGuMapListBar::Describe);
}

}  // namespace Veyrun
