/*
 * Ties the economy screens, their row templates and their scenes to the paths they are built from,
 * for the lifetime of an InstallScope. Each Install function covers one group and passes
 * Prefab::Register a path and a function that describes the prefab; the function is handed over,
 * not called. Panel paths come from PanelCatalogue, scene paths from SceneIds, and rows and
 * embedded components carry their own kPrefabPath. Some groups also put an answer into a seam,
 * through which other screens reach this feature without naming its classes.
 */
#include "features/economy/EconomyInstall.h"

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "features/economy/bag/BuyGoldPanel.h"
#include "features/economy/bag/ItemGetMethodPanel.h"
#include "features/economy/bag/ItemUsePanel.h"
#include "features/economy/bag/JumpGuidePanel.h"
#include "features/economy/bag/PackageBar.h"
#include "features/economy/bag/PackagePanel.h"
#include "features/economy/daily/CommentPanel.h"
#include "features/economy/daily/LingYuanGouPanel.h"
#include "features/economy/daily/MeiRiQianDaoPanel.h"
#include "features/economy/daily/MobileADPanel.h"
#include "features/economy/daily/QianDaoPanel.h"
#include "features/economy/offers/MeiRiChongZhi.h"
#include "features/economy/offers/QiYue.h"
#include "features/economy/offers/QiYueTipPanel.h"
#include "features/economy/offers/ShouChongLiBaoPanel.h"
#include "features/economy/offers/ShouChongLiBaoScene.h"
#include "features/economy/offers/ShouChongPanel.h"
#include "features/economy/offers/ShouChongScene.h"
#include "features/economy/offers/TeHuiBuyPanel.h"
#include "features/economy/offers/TeHuiChongZhi.h"
#include "features/economy/offers/TeHuiChongZhiCell.h"
#include "features/economy/pass/ZhanLingBar.h"
#include "features/economy/pass/ZhanLingBuyLevelPanel.h"
#include "features/economy/pass/ZhanLingChongZhiPanel.h"
#include "features/economy/pass/ZhanLingPanel.h"
#include "features/economy/pass/ZhanLingTaskBar.h"
#include "features/economy/pass/ZhanLingTaskPanel.h"
#include "features/economy/pay/CheckPaymentPanels.h"
#include "features/economy/pay/ChongZhiJieJing.h"
#include "features/economy/pay/ChongZhiMethodPanel.h"
#include "features/economy/pay/ChongZhiPanel.h"
#include "features/economy/pay/EventPackPanels.h"
#include "features/economy/pay/LeiChong.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopChenLiePinRows.h"
#include "features/economy/shop/ShopDaTiePanel.h"
#include "features/economy/shop/ShopPanel.h"
#include "features/economy/shop/ShopXianGouMenuBar.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/jump/IShopJumpSetUp.h"
#include "framework/ui/PanelCatalogue.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "ui/main/IRechargeSetUp.h"
#include "ui/main/prompts/IStartTipScreens.h"

namespace Veyrun::Economy {
namespace {

// A jump to a shop tab: the opened shop screen shows that tab.
class ShopJumpSetUp final : public IShopJumpSetUp {
 public:
  // Relies on the shop screen already being open, as the tab is set on its ShopPanel component. A
  // null object and an object without that component end the same way: the error is logged with
  // the tab number, and no tab is chosen.
  void InitType(Engine::GameObject* shop, int32_t type) override {
    auto* panel = shop ? shop->GetComponent<ShopPanel>() : nullptr;
    if (!panel) {
      Engine::Debug::LogError("ShopJumpSetUp: the opened screen is no shop screen; tab " + std::to_string(type) +
                              " is not chosen");
      return;
    }
    panel->InitType(type);
  }
};

}  // namespace

// The two dialogs are separate classes under separate ids. Register accepts any describing
// function for any path, so swapping the two would still compile and open the wrong dialog; the id
// and the class have to be kept paired by hand, here and in the groups below.
void InstallShopDialogs(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallShopDialogs, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel), ShopBuyPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopBuyPanel2), ShopBuyPanel2::Describe);
}

void InstallRechargeScreen(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallRechargeScreen, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiPanel), ChongZhiPanel::Describe);
  // The row is a template and not a panel with an id, so it is registered under the path constant
  // of its own class.
  Prefab::Register(scope, LeiChongBar::kPrefabPath, LeiChongBar::Describe);
  // Replaces the stand-in's recorded answer with the screen's own.
  scope.Wrap<RechargeSetUpSeam, ChongZhiSetUp>();
}

void InstallPayRoad(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallPayRoad, scope);
  // Shortens the catalogue lookup for the panels only. The component at the end of this group is
  // not opened by id, so it bypasses the lookup and uses its own path.
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ChongZhiMethodPanel), ChongZhiMethodPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::CheckPaymentConfirmPanel), CheckPaymentConfirmPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::CheckPaymentPanel), CheckPaymentPanel::Describe);
  Prefab::Register(scope, ChongZhiJieJingComponent::kPrefabPath, ChongZhiJieJingComponent::Describe);
}

// All five are panels found by id, with no row templates and no seam. A further event pack needs
// its own PANEL_ID entry and a line here, or there is nothing registered under its path.
void InstallEventPacks(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallEventPacks, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::SpecialCZConfirmPanel),
                   SpecialCZConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShouChongLiBaoConfirmPanel),
                   ShouChongLiBaoConfirmPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiChenLiePinPanel),
                   ChongZhiChenLiePinPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiXianDingZhaoMuPanel),
                   ChongZhiXianDingZhaoMuPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ChongZhiXianShiDaZaoPanel),
                   ChongZhiXianShiDaZaoPanel::Describe);
}

void InstallDiscountPacks(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDiscountPacks, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TeHuiChongZhiPanel), TeHuiChongZhiPanel::Describe);
  // The pack row sits between two panels but is keyed by its own path, as the screen's list builds
  // it and no id opens it. The purchase dialog after it is a panel of its own, with its own id.
  Prefab::Register(scope, TeHuiChongZhiBar::kPrefabPath, TeHuiChongZhiBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::TeHuiBuyPanel), TeHuiBuyPanel::Describe);
}

void InstallShopScreen(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallShopScreen, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopPanel), ShopPanel::Describe);
  Prefab::Register(scope, ShopBar::kPrefabPath, ShopBar::Describe);
  Prefab::Register(scope, ShopXianGouMenuBar::kPrefabPath, ShopXianGouMenuBar::Describe);
  // In place of the recording stand-in while the scope lasts.
  static ShopJumpSetUp jumpSetUp;
  // The seam receives only an address, so the object is a function-local static: an ordinary local
  // would leave the seam pointing at a dead object as soon as this function returned. Later calls
  // reuse the same object, which is harmless because ShopJumpSetUp has no fields to carry over.
  scope.Set<ShopJumpSetUpSeam>(&jumpSetUp);
}

// Two shop screens, each followed by the row it lists. The screens go by panel id and the rows by
// class path, so a screen and its row are registered separately and both lines are needed for a
// filled list.
void InstallEventShops(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallEventShops, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::SingleShopPanel), SingleShopPanel::Describe);
  Prefab::Register(scope, SingleShopBar::kPrefabPath, SingleShopBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShopDaTiePanel), ShopDaTiePanel::Describe);
  Prefab::Register(scope, ShopChenLiePinBar::kPrefabPath, ShopChenLiePinBar::Describe);
}

void InstallDailyOffers(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallDailyOffers, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::LingYuanGouPanel), LingYuanGouPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MeiRiQianDaoPanel), MeiRiQianDaoPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::QianDaoPanel), QianDaoPanel::Describe);
  // The day cells under their screens' folders.
  Prefab::Register(scope, MeiRiQianDaoCell::kPrefabPath, [] { return MeiRiQianDaoCell::Describe("MeiRiQianDaoCell"); });
  // Both day cells need a lambda because their Describe takes arguments, while Register calls its
  // function with none. This one also fixes the second argument at 0 for the template.
  Prefab::Register(scope, QianDaoCell::kPrefabPath, [] { return QianDaoCell::Describe("QianDaoCell", 0); });
}

void InstallPhoneAndReview(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallPhoneAndReview, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::MobileADPanel), MobileADPanel::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::CommentPanel), CommentPanel::Describe);
  // The trigger is given the same scope as the prefabs, and goes in after the prompt's own panel
  // has been registered, so the panel can already be built when the trigger is first asked.
  CommentPanel::InstallTrigger(scope);
}

// Each screen is paired with a 3D scene. Scene ids and panel ids are separate sets of numbers with
// separate lookups, so a Scenes value goes through SceneIds::GetSceneString and must not be passed
// to the panel catalogue.
void InstallFirstChargeAndNewbiePacks(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallFirstChargeAndNewbiePacks, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShouChongPanel), ShouChongPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShouChongScene), ShouChongScene::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ShouChongLiBaoPanel), ShouChongLiBaoPanel::Describe);
  Prefab::Register(scope, SceneIds::GetSceneString(Scenes::ShouChongLiBaoScene), ShouChongLiBaoScene::Describe);
}

void InstallTrailAndContracts(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallTrailAndContracts, scope);
  // The two components and the trail's row use their class paths, because they are embedded in
  // another screen; of this group only the contract reminder is a panel with an id.
  Prefab::Register(scope, MeiRiChongZhiComponent::kPrefabPath, MeiRiChongZhiComponent::Describe);
  Prefab::Register(scope, MeiRiChongZhiBar::kPrefabPath, MeiRiChongZhiBar::Describe);
  Prefab::Register(scope, QiYueComponent::kPrefabPath, QiYueComponent::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::QiYueTipPanel), QiYueTipPanel::Describe);
  // The prompt queue waits on the reminder by its class; the other answers stay as they were.
  scope.Wrap<StartTipScreensSeam, QiYueStartTipScreens>();
}

// Four panels and two row templates. Each row is registered next to the screen that lists it: the
// level rows after the main screen, the task rows after the task screen. The level purchase and
// the paid track have no template of their own here.
void InstallBattlePass(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallBattlePass, scope);
  const auto path = [](int32_t id) { return PanelCatalogue::GetPanelString(id); };
  Prefab::Register(scope, path(PANEL_ID::ZhanLingPanel), ZhanLingPanel::Describe);
  Prefab::Register(scope, ZhanLingBar::kPrefabPath, ZhanLingBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhanLingTaskPanel), ZhanLingTaskPanel::Describe);
  Prefab::Register(scope, ZhanLingTaskBar::kPrefabPath, ZhanLingTaskBar::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhanLingBuyLevelPanel), ZhanLingBuyLevelPanel::Describe);
  Prefab::Register(scope, path(PANEL_ID::ZhanLingChongZhiPanel), ZhanLingChongZhiPanel::Describe);
}

void InstallWhereToGet(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallWhereToGet, scope);
  // This screen does its own installation, since it brings more than one prefab: it also has
  // source rows and an answer to the resource check. Changes to those belong in
  // ItemGetMethodPanel::Install, not here.
  ItemGetMethodPanel::Install(scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::JumpGuidePanel), JumpGuidePanel::Describe);
  // Although it is a panel, the gold purchase is registered under its own path constant and not
  // under a catalogue entry, so code that opens it has to use that same constant.
  Prefab::Register(scope, BuyGoldPanel::kPrefabPath, BuyGoldPanel::Describe);
}

// The bag's row template goes by its class path, while the bag and the item-use dialog go by panel
// id, which lets the dialog be opened separately from the bag.
void InstallBag(InstallScope& scope) {
  VEYRUN_HOTFIX(&InstallBag, scope);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::PackagePanel), PackagePanel::Describe);
  Prefab::Register(scope, PackageBar::kPrefabPath, PackageBar::Describe);
  Prefab::Register(scope, PanelCatalogue::GetPanelString(PANEL_ID::ItemUsePanel), ItemUsePanel::Describe);
}

}  // namespace Veyrun::Economy
