#include "features/economy/EconomyInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/economy/pay/CheckPaymentPanels.h"
#include "features/economy/pay/ChongZhiJieJing.h"
#include "features/economy/pay/ChongZhiMethodPanel.h"
#include "features/economy/pay/ChongZhiPanel.h"
#include "features/economy/pay/EventPackPanels.h"
#include "features/economy/pay/LeiChong.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "ui/main/IRechargeSetUp.h"

namespace Veyrun::Economy {

void InstallShopDialogs(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallShopDialogs, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel), ShopBuyPanel::Describe());
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel2), ShopBuyPanel2::Describe());
}

void InstallRechargeScreen(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallRechargeScreen, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiPanel), ChongZhiPanel::Describe());
  Prefab::Register(scope, LeiChongBar::kPrefabPath, LeiChongBar::Describe());
  // Replaces the stand-in's recorded answer with the screen's own.
  scope.Wrap<RechargeSetUpSeam, ChongZhiSetUp>();
}

void InstallPayRoad(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallPayRoad, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChongZhiMethodPanel), ChongZhiMethodPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::CheckPaymentConfirmPanel), CheckPaymentConfirmPanel::Describe());
  Prefab::Register(scope, path(PANEL_ID::CheckPaymentPanel), CheckPaymentPanel::Describe());
  Prefab::Register(scope, ChongZhiJieJingComponent::kPrefabPath, ChongZhiJieJingComponent::Describe());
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
