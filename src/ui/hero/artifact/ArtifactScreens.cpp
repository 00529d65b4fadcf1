/*
 * Ties each artifact prefab path to the static function that describes its node tree, with one
 * Prefab::Register call per pair, made under the caller's scope. The functions are handed over by
 * address, so no tree is built during Install. Paths are taken from the classes and catalogues
 * that own them and are not spelled out again here.
 */
#include "ui/hero/artifact/ArtifactScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/artifact/HeroShenQiComponent.h"
#include "ui/hero/artifact/HeroShenQiGetPanel.h"
#include "ui/hero/artifact/HeroShenQiGetScene.h"
#include "ui/hero/artifact/HeroShenQiJinJieConfirmPanel.h"
#include "ui/hero/artifact/HeroShenQiPanel.h"
#include "ui/hero/artifact/HeroShenQiScene.h"
#include "ui/hero/artifact/HeroShenQiSkillInfoPanel.h"
#include "ui/hero/artifact/ShenQiConfirmPanel.h"
#include "ui/hero/artifact/ShenQiTaskBar.h"
#include "ui/hero/artifact/ShenQiTaskPanel.h"
#include "ui/hero/artifact/ShenQiZhuanJiPanel.h"

namespace Veyrun {

void ArtifactScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&ArtifactScreens::Install, scope);
  // This page is a component inside the hero screen, so its path comes from HeroPanel's page table
  // and not from a panel id.
  Prefab::Register(scope, HeroPanel::kPagePaths[HeroPanel::kShenQiPage], HeroShenQiComponent::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShenQiJinJieConfirmPanel),
                   HeroShenQiJinJieConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShenQiZhuanJiPanel), ShenQiZhuanJiPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShenQiSkillInfoPanel),
                   HeroShenQiSkillInfoPanel::Describe);
  // Rows have no panel id either; their class holds the path.
  Prefab::Register(scope, HeroShenQiSkillInfoBar::kPrefabPath, HeroShenQiSkillInfoBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShenQiPanel), HeroShenQiPanel::Describe);
  // HeroShenQiPanel supplies two trees, its own and that of its row, under separate paths.
  Prefab::Register(scope, HeroShenQiPanel::kRowPath, HeroShenQiPanel::DescribeRow);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShenQiTaskPanel), ShenQiTaskPanel::Describe);
  Prefab::Register(scope, ShenQiTaskBar::kPrefabPath, ShenQiTaskBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShenQiConfirmPanel), ShenQiConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::HeroShenQiGetPanel), HeroShenQiGetPanel::Describe);
  // The 3D scenes are looked up by scene id, a different catalogue from the panels above.
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::HeroShenQiScene), HeroShenQiScene::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::HeroShenQiGetScene), HeroShenQiGetScene::Describe);
}

}  // namespace Veyrun
