/*
 * Registers the battle statistics screens: panels go through a small helper that turns an id into
 * its catalogue string, while the bars use their own path constants and the 3D scene installs
 * itself. Builds with VEYRUN_DEV_TOOLS also get a second set.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/result/ResultScreens.h"
#include "ui/battle/result/stats/BattleInfoPanel.h"
#include "ui/battle/result/stats/BattleInfoScene.h"
#include "ui/battle/result/stats/BattleLogPanels.h"
#include "ui/battle/result/stats/BattleLogShowDmgPanels.h"

namespace Veyrun {

void ResultScreens::InstallStatistics(InstallScope& scope) {
  VEYRUN_HOTFIX(&ResultScreens::InstallStatistics, scope);
  auto screen = [&scope](int32_t id, Prefab::Describer describe) {
    Prefab::Register(scope, PanelCatalogue::GetPanelString(id), std::move(describe));
  };
  screen(PANEL_ID::BattleLogPanel, BattleLogPanel::Describe);
  screen(PANEL_ID::BattleLogShowDmgPanel, BattleLogShowDmgPanel::Describe);
  screen(PANEL_ID::BattleInfoPanel, BattleInfoPanel::Describe);
  // This Describe takes a name, so a lambda supplies it; the development bar below shares the
  // function under another name and path.
  Prefab::Register(scope, BattleLogBar::kPrefabPath, [] { return BattleLogBar::Describe("BattleLogBar"); });
  BattleInfoScene::Install(scope);
#if VEYRUN_DEV_TOOLS
  screen(PANEL_ID::BattleCeShiLogPanel, BattleCeShiLogPanel::Describe);
  screen(PANEL_ID::BattleCeShiShowDmgPanel, BattleCeShiShowDmgPanel::Describe);
  Prefab::Register(scope, BattleLogBar::kCeShiPrefabPath, [] { return BattleLogBar::Describe("BattleCeShiLogBar"); });
#endif
}

}  // namespace Veyrun
