/*
 * Ties three deification screens to the code that builds them. Install registers each Describe
 * function under the path its prefab is looked up by: the page path comes from HeroPanel's own
 * page table, the confirm panel's from the panel catalogue, and the scene's from the scene ids.
 */
#include "ui/hero/deify/HeroShenHuaScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/deify/HeroShenHuaComponent.h"
#include "ui/hero/deify/HeroShenHuaJinJieConfirmPanel.h"
#include "ui/hero/deify/HeroShenHuaScene.h"

namespace Veyrun {

void HeroShenHuaScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&HeroShenHuaScreens::Install, scope);
  Prefab::Register(scope, HeroPanel::kPagePaths[HeroPanel::kShenHuaPage], HeroShenHuaComponent::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShenHuaJinJieConfirmPanel),
                   HeroShenHuaJinJieConfirmPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::HeroShenHuaScene), HeroShenHuaScene::Describe);
}

}  // namespace Veyrun
