/*
 * Ties each prefab path of this screen family to the function that builds its node tree. Panel
 * paths come from PanelCatalogue and the scene path from SceneIds, so an id and its registration
 * share one source.
 */
#include "ui/hero/maincharacter/MainCharactorScreens.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/SeamStandIn.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "ui/hero/maincharacter/IMainCharactorNeighbours.h"
#include "ui/hero/maincharacter/MainCharactorPanel.h"
#include "ui/hero/maincharacter/MainCharactorScene.h"
#include "ui/hero/maincharacter/MainWeiJieSystemOpenIcon.h"
#include "ui/hero/maincharacter/MainWeiJieUpResultPanel.h"
#include "ui/hero/maincharacter/MainWeiJieUpSkillInfoPanel.h"
#include "ui/hero/maincharacter/OpenSystemTipPanel.h"
#include "ui/hero/maincharacter/WeiJieTargetTipPanel.h"

namespace Veyrun {

void MainCharactorScreens::Install(InstallScope& scope) {
  VEYRUN_HOTFIX(&MainCharactorScreens::Install, scope);
  // Describe is handed over as a function and not called, so no node tree is built during Install.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainCharactorPanel), MainCharactorPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::MainCharactorScene), MainCharactorScene::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainWeiJieUpResultPanel),
                   MainWeiJieUpResultPanel::Describe);
  // The icon uses its own path constant, the same one MainWeiJieUpResultPanel passes to
  // LoadTemplate; both must stay equal for the icons to be found.
  Prefab::Register(scope, MainWeiJieSystemOpenIcon::kPrefabPath, MainWeiJieSystemOpenIcon::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MainWeiJieUpSkillInfoPanel),
                   MainWeiJieUpSkillInfoPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::OpenSystemTipPanel), OpenSystemTipPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::WeiJieTargetTipPanel),
                   WeiJieTargetTipPanel::Describe);
}

// Explicit instantiation: the seam's members for this pair of types are generated in this
// translation unit.
template class Seam<IMainCharactorNeighbours, StandIns::MainCharactorNeighbours>;

}  // namespace Veyrun
