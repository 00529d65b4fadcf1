#include "features/economy/EconomyInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/economy/daily/CommentPanel.h"
#include "features/economy/daily/MobileADPanel.h"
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

void InstallPhoneAndReview(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallPhoneAndReview, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MobileADPanel), MobileADPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CommentPanel), CommentPanel::Describe());
  CommentPanel::InstallTrigger(scope);
}

}  // namespace Veyrun::Economy
