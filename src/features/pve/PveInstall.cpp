#include "features/pve/PveInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianListPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianMenuScene.h"
#include "features/pve/deification_trial/ShenHuaShiLianPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianResutPanel.h"
#include "features/pve/two_faced_boss/ShuangMianBossPanel.h"
#include "features/pve/two_faced_boss/ShuangMianBossScene.h"
#include "features/pve/two_faced_boss/ShuangMianShowRewardPanel.h"
#include "features/pve/two_faced_boss/ShuangMianYuGaoPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"

namespace Veyrun::Pve {

void InstallDamageBosses(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDamageBosses, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianListPanel), ShenHuaShiLianListPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianEnterPanel), ShenHuaShiLianEnterPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianPanel), ShenHuaShiLianPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShenHuaShiLianResutPanel), ShenHuaShiLianResutPanel::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShenHuaShiLianMenuScene), ShenHuaShiLianMenuScene::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShuangMianBossPanel), ShuangMianBossPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShuangMianYuGaoPanel), ShuangMianYuGaoPanel::Describe());
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShuangMianBossScene), ShuangMianBossScene::Describe());
  Prefab::Register(scope, path(PANEL_ID::ShuangMianShowRewardPanel), ShuangMianShowRewardPanel::Describe());
  Prefab::Register(scope, ShuangMianShowRewardBar::kPrefabPath, ShuangMianShowRewardBar::Describe());
}

}  // namespace Veyrun::Pve
