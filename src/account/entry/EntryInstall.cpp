#include "account/entry/EntryInstall.h"

#include "account/entry/LoginPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "platform/assets/PrefabRegistry.h"

namespace Veyrun::Account {

void InstallEntry() { Prefab::Register(PanelCatalogue::GetPanelString(PANEL_ID::LoginPanel), LoginPanel::Describe()); }

void UninstallEntry() { Assets::PrefabRegistry::Unregister(PanelCatalogue::GetPanelString(PANEL_ID::LoginPanel)); }

}  // namespace Veyrun::Account
