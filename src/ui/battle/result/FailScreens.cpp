/*
 * Registers the result screens for a lost battle and for the MVP setting, pairing a path with the
 * static function that describes the node tree.
 */
#include "ui/battle/result/ResultScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/battle/result/BattleFailPanel.h"
#include "ui/battle/result/BattleMVPSettingPanel.h"
#include "ui/battle/result/BattleResultPanel.h"

namespace Veyrun {

void ResultScreens::InstallFail(InstallScope& scope) {
  VEYRUN_HOTFIX(&ResultScreens::InstallFail, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BattleFailPanel), BattleFailPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BattleResultPanel), BattleResultPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::BattleMVPSettingPanel),
                   BattleMVPSettingPanel::Describe);
  // The bar is not looked up by panel id like the three panels above; it brings its own path
  // constant.
  Prefab::Register(scope, BattleMVPSettingBar::kPrefabPath, BattleMVPSettingBar::Describe);
}

}  // namespace Veyrun
