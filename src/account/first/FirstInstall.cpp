#include "account/first/FirstInstall.h"

#include "account/first/CheckUpdatePanel.h"
#include "account/first/FirstPanel.h"
#include "account/first/FirstPanelUI.h"
#include "framework/effects/QualityTestComponent.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {

void InstallFirst() {
  Prefab::Register(FirstPanelUI::kPrefabPath, FirstPanelUI::Describe());
  Prefab::Register(FirstPanel::kQualityTestPath,
                   Prefab::Node("QualityTest").Add(Prefab::Script<QualityTestComponent>()));
  Prefab::Register(PanelCatalogue::GetPanelString(PANEL_ID::CheckUpdatePanel), CheckUpdatePanel::Describe());
}

void UninstallFirst() {
  Assets::PrefabRegistry::Unregister(PanelCatalogue::GetPanelString(PANEL_ID::CheckUpdatePanel));
  Assets::PrefabRegistry::Unregister(FirstPanel::kQualityTestPath);
  Assets::PrefabRegistry::Unregister(FirstPanelUI::kPrefabPath);
}

}  // namespace Veyrun::Account
