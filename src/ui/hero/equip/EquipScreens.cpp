/*
 * Ties the prefab path of each equipment screen to the function that describes its layout, within
 * the given install scope.
 */
#include "ui/hero/equip/EquipScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/equip/EquipAttBar.h"
#include "ui/hero/equip/EquipPanel.h"
#include "ui/hero/equip/HeroEquipComponent.h"
#include "ui/hero/equip/HeroEquipJinJieConfirmPanel.h"

namespace Veyrun {

void EquipScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&EquipScreens::Install, scope);
  // The path is taken from the detail screen's own page list, so index 1 must stay the equipment
  // page there.
  Prefab::Register(scope, HeroPanel::kPagePaths[1], HeroEquipComponent::Describe);
  // Panel paths are looked up by panel id, so the catalogue stays their one source.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::EquipPanel), EquipPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroEquipJinJieConfirmPanel),
                   HeroEquipJinJieConfirmPanel::Describe);
  Prefab::Register(scope, EquipAttBar::kPrefabPath, EquipAttBar::Describe);
}

}  // namespace Veyrun
