/*
 * Links asset paths to the functions that describe their layouts, taking the path from
 * PanelCatalogue for the three panels and from the cell's own constant for the level-up cell.
 */
#include "ui/hero/mainskill/MainSkillUpScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/mainskill/MainSkillLevelUpCell.h"
#include "ui/hero/mainskill/MainSkillUpConfirmPanel.h"
#include "ui/hero/mainskill/MainSkillUpPanel.h"
#include "ui/hero/mainskill/MainSkillUpResultPanel.h"

namespace Veyrun {

void MainSkillUpScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainSkillUpScreens::Install, scope);
  // Describe is handed over as a function and not called here. The path is looked up by panel id,
  // so this key follows the catalogue if an entry there changes.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainSkillUpPanel), MainSkillUpPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainSkillUpConfirmPanel),
                   MainSkillUpConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainSkillUpResultPanel),
                   MainSkillUpResultPanel::Describe);
  // Placed nowhere yet; registered so a screen can.
  Prefab::Register(scope, MainSkillLevelUpCell::kPrefabPath, MainSkillLevelUpCell::Describe);
}

}  // namespace Veyrun
