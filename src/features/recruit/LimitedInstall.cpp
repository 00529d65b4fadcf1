/*
 * Registers the screens of the limited recruitment event, the row of its replacement screen and
 * its 3D scene, so that they can be found by path while the scope lasts. The registrations do not
 * depend on one another.
 */
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/RecruitInstall.h"
#include "features/recruit/XianDingZhaoMuChangePanel.h"
#include "features/recruit/XianDingZhaoMuPanel.h"
#include "features/recruit/XianDingZhaoMuResultPanel.h"
#include "features/recruit/XianDingZhaoMuScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"

namespace Veyrun::Recruit {

void InstallLimited(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallLimited, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::XianDingZhaoMuPanel), XianDingZhaoMuPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::XianDingZhaoMuResultPanel),
                   XianDingZhaoMuResultPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::XianDingZhaoMuRulePanel),
                   XianDingZhaoMuRulePanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::XianDingZhaoMuChangePanel),
                   XianDingZhaoMuChangePanel::Describe);
  // The list row is found by its own path constant; the replacement screen passes this same
  // kPrefabPath when it refills its list, so the two must stay the same.
  Prefab::Register(scope, XianDingZhaoMuChangeBar::kPrefabPath, XianDingZhaoMuChangeBar::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::XianDingZhaoMuScene), XianDingZhaoMuScene::Describe);
}

}  // namespace Veyrun::Recruit
