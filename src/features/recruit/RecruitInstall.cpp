/*
 * Registers the smithing screens, the smithing scene with its cells, and the timed event screens
 * with their rows, through three functions that share no state and can be called in any order.
 * Panels are keyed by the catalogue's string for their id, scenes by the scene string, and rows
 * and cells by a path constant of their own class. Most entries pass a class's Describe directly;
 * the two dialogs built on shared classes need a small lambda.
 */
#include "features/recruit/RecruitInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/recruit/events/Active15Bar.h"
#include "features/recruit/events/Active15Panel.h"
#include "features/recruit/events/Active30Panel.h"
#include "features/recruit/smithing/DaTieBuyPanel.h"
#include "features/recruit/smithing/DaTieHappyTimeCell.h"
#include "features/recruit/smithing/DaTieHappyTimeResultPanel.h"
#include "features/recruit/smithing/DaTieKuangShiCell.h"
#include "features/recruit/smithing/DaTiePanel.h"
#include "features/recruit/smithing/DaTieResultPanel.h"
#include "features/recruit/smithing/DaTieScene.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "ui/common/dialogs/ConfirmPanel.h"
#include "ui/common/dialogs/RulePanel.h"

namespace Veyrun::Recruit {

void InstallSmithingScreens(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallSmithingScreens, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTiePanel), DaTiePanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieHappyTimeResultPanel),
                   DaTieHappyTimeResultPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieResultPanel), DaTieResultPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieBuyPanel), DaTieBuyPanel::Describe);
  // RulePanel's description takes the id of the panel it stands for, so the lambda supplies it and
  // leaves a function without arguments to register.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieRulePanel),
                   [] { return RulePanel::Describe(PANEL_ID::DaTieRulePanel); });
  // The start question is the common confirm dialog under the smithing screens' own id.
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::DaTieConfirmPanel), [] {
    // The root gets its panel and script here, and WithDialogWidgets takes that node to complete
    // the dialog.
    return ConfirmPanel::WithDialogWidgets(Prefab::Node("DaTieConfirmPanel")
                                               .Add(Prefab::Panel(0))
                                               .Add(Prefab::Script<ConfirmPanel>([](ConfirmPanel& dialog) {
                                                 // The shared class serves several ids, so the name
                                                 // and id are set on this instance; both must agree
                                                 // with the id it is registered under.
                                                 dialog.panelIdString = "DaTieConfirmPanel";
                                                 dialog.intPanelId = PANEL_ID::DaTieConfirmPanel;
                                                 dialog.useDestroyTween = false;
                                               })));
  });
}

// Separate from the screens, so the scene and the two objects loaded by kAssetPath can be
// installed in a scope of their own.
void InstallSmithingScene(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallSmithingScene, scope);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::DaTieScene), DaTieScene::Describe);
  Prefab::Register(scope, DaTieKuangShiCell::kAssetPath, DaTieKuangShiCell::Describe);
  Prefab::Register(scope, DaTieHappyTimeCell::kAssetPath, DaTieHappyTimeCell::Describe);
}

void InstallTimedEvents(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTimedEvents, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::Active15Panel), Active15Panel::Describe);
  Prefab::Register(scope, Active15Bar::kPrefabPath, Active15Bar::Describe);
  Prefab::Register(scope, Active15ChongZhiBar::kPrefabPath, Active15ChongZhiBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::Active30Panel), Active30Panel::Describe);
  Prefab::Register(scope, Active30Bar::kPrefabPath, Active30Bar::Describe);
}

}  // namespace Veyrun::Recruit
