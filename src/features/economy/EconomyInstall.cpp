#include "features/economy/EconomyInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopChenLiePinRows.h"
#include "features/economy/shop/ShopDaTiePanel.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Economy {

void InstallShopDialogs(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallShopDialogs, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel), ShopBuyPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel2), ShopBuyPanel2::Describe());
}

void InstallShopScreen(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallShopScreen, scope);
  Prefab::Register(scope, ShopBar::kPrefabPath, ShopBar::Describe());
}

void InstallEventShops(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallEventShops, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::SingleShopPanel), SingleShopPanel::Describe());
  Prefab::Register(scope, SingleShopBar::kPrefabPath, SingleShopBar::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopDaTiePanel), ShopDaTiePanel::Describe());
  Prefab::Register(scope, ShopChenLiePinBar::kPrefabPath, ShopChenLiePinBar::Describe());
}

}  // namespace Veyrun::Economy
