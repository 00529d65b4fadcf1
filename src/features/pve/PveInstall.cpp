#include "features/pve/PveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/tower/WuJinGuaJiPanel.h"
#include "features/pve/tower/WuJinPanel.h"
#include "features/pve/tower/WuJinPanel2.h"
#include "features/pve/tower/WuJinResultPanel.h"
#include "features/pve/tower/WuJinStartTipScreens.h"
#include "features/pve/tower/WuJinTaskPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"

namespace Veyrun::Pve {

void InstallTower(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTower, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::WuJinPanel), WuJinPanel2::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::WuJinScene), WuJinScene::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinGuaJiPanel), WuJinGuaJiPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinJiaSuPanel), WuJinJiaSuPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::WuJinResultPanel), WuJinResultPanel::Describe());
  for (int32_t id :
       {PANEL_ID::WuJinUpdateRecode1Panel, PANEL_ID::WuJinUpdateRecode2Panel, PANEL_ID::WuJinUpdateRecode3Panel})
    Prefab::Register(scope, path(id), WuJinUpdateRecodePanel::Describe(id));
  // The floor-list form: no panel id loads it.
  Prefab::Register(scope, WuJinPanel::kPrefabPath, WuJinPanel::Describe());
  Prefab::Register(scope, WuJinBigBar::kSmallPath, WuJinBigBar::Describe(true));
  Prefab::Register(scope, WuJinBigBar::kBigPath, WuJinBigBar::Describe(false));
  Prefab::Register(scope, path(PANEL_ID::WuJinTaskPanel), WuJinTaskPanel::Describe());
  Prefab::Register(scope, WuJinTaskBar::kPrefabPath, WuJinTaskBar::Describe());
  scope.Wrap<StartTipScreensSeam, WuJinStartTipScreens>();
}

}  // namespace Veyrun::Pve
