#include "features/economy/EconomyInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/economy/pay/EventPackPanels.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"

namespace Veyrun::Economy {

void InstallShopDialogs(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallShopDialogs, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel), ShopBuyPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel2), ShopBuyPanel2::Describe());
}

void InstallEventPacks(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallEventPacks, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::SpecialCZConfirmPanel),
                   SpecialCZConfirmPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShouChongLiBaoConfirmPanel),
                   ShouChongLiBaoConfirmPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiChenLiePinPanel),
                   ChongZhiChenLiePinPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiXianDingZhaoMuPanel),
                   ChongZhiXianDingZhaoMuPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiXianShiDaZaoPanel),
                   ChongZhiXianShiDaZaoPanel::Describe());
}

}  // namespace Veyrun::Economy
