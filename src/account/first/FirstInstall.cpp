#include "account/first/FirstInstall.h"

#include "account/first/CheckUpdatePanel.h"
#include "account/first/FirstPanel.h"
#include "account/first/FirstPanelUI.h"
#include "base/InstallScope.h"
#include "framework/effects/QualityTestComponent.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Account {

void InstallFirst(InstallScope& scope) {
  Prefab::Register(scope, FirstPanelUI::kPrefabPath, FirstPanelUI::Describe());
  Prefab::Register(scope, FirstPanel::kQualityTestPath,
                   Prefab::Node("QualityTest").Add(Prefab::Script<QualityTestComponent>()));
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CheckUpdatePanel), CheckUpdatePanel::Describe());
}

}  // namespace Veyrun::Account
