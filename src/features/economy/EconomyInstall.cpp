#include "features/economy/EconomyInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/economy/daily/LingYuanGouPanel.h"
#include "features/economy/daily/MeiRiQianDaoPanel.h"
#include "features/economy/daily/QianDaoPanel.h"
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

void InstallDailyOffers(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDailyOffers, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::LingYuanGouPanel), LingYuanGouPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MeiRiQianDaoPanel), MeiRiQianDaoPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::QianDaoPanel), QianDaoPanel::Describe());
  // The day cells under their screens' folders.
  Prefab::Register(scope, MeiRiQianDaoCell::kPrefabPath, MeiRiQianDaoCell::Describe("MeiRiQianDaoCell"));
  Prefab::Register(scope, QianDaoCell::kPrefabPath, QianDaoCell::Describe("QianDaoCell", 0));
}

}  // namespace Veyrun::Economy
