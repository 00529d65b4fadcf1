/*
 * Shows the shop of one game mode as a single list, with that mode's title, hint line and
 * currency. Init selects the shop and draws everything; afterwards each shop response calls
 * ShowView again, which rebuilds only the goods and the currency cell for the stored nowType.
 * Start fits the list and registers the listener, and OnDestroy removes it.
 */
#include "features/economy/shop/SingleShopPanel.h"

#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ShopDefine.h"
#include "features/economy/shop/SingleShopRows.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/CommonResourceCell.h"

namespace Veyrun {
namespace {

using P = SingleShopPanel;

// The shops of the modes, with their title sprite and hint group.
struct ModeShop {
  int32_t shopId;
  const char* title;
  // Points to the panel field holding this mode's hint, so ShowViewTip can switch the hints in a
  // loop instead of naming them.
  Engine::Ref<Engine::GameObject> P::*hint;
};
// A further mode shop needs its row here, a hint field in the panel and a Hint node in Describe.
constexpr ModeShop kModeShops[] = {
    {ShopDefine::CCShop, "DVCCC_01", &P::groupHuanLeBi},
    {ShopDefine::WUXIANShop, "", &P::groupWuXianBi},
    {ShopDefine::WEIMIANShop, "", &P::groupWeiMianZhan},
    {ShopDefine::SHUANGMIANShop, "", &P::groupShuangMian},
};

// Returns the address of a table row, which ShowViewTip compares by identity; null stands for a
// shop that is no mode shop.
const ModeShop* ModeOf(int32_t shopId) {
  for (const ModeShop& mode : kModeShops)
    if (mode.shopId == shopId) return &mode;
  return nullptr;
}

Prefab::Node Hint(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  // Hints start inactive, so none is visible until Init has picked a shop.
  return std::move(Node(name).At(0, 470).Add(Label().Size(600, 30)).Bind(field).Inactive());
}

}  // namespace

Prefab::Node SingleShopPanel::Describe() {
  VEYRUN_HOTFIX(&SingleShopPanel::Describe);
  using namespace Prefab;
  return Node("SingleShopPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "SingleShopPanel";
        panel.intPanelId = PANEL_ID::SingleShopPanel;
      }))
      .BindAt("scrollView", &P::scrollView)
      .Children({
          Node("BtnClose").At(300, 580).Add(Sprite().Size(60, 60)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("imgTitle").At(0, 580).Add(Sprite().Size(300, 60), &P::imgTitle),
          Node("commonResourceCell")
              .At(200, 520)
              .Add(Widget().Size(200, 40), &CommonResourceCell::widget)
              .Add(Script<CommonResourceCell>(), &P::commonResourceCell)
              .Children({
                  Node("Icon").At(-70, 0).Add(Texture().Size(40, 40), &CommonResourceCell::texIcon),
                  Node("Num").Add(Label().Size(100, 30), &CommonResourceCell::txtNum),
              }),
          Hint("groupHuanLeBi", &P::groupHuanLeBi),
          Hint("groupWuXianBi", &P::groupWuXianBi),
          Hint("groupWeiMianZhan", &P::groupWeiMianZhan),
          Hint("groupShuangMian", &P::groupShuangMian),
          Node("topPoint").At(0, 440).Bind(&P::topPoint),
          Node("btmPoint").At(0, -600).Bind(&P::btmPoint),
          EndlessListNode("scrollView", 680, 1040),
      });
}

// A shop outside the table gets an empty name, never a null pointer, which a std::string could not
// be built from.
std::string SingleShopPanel::GetShopTitleIcon(int32_t shopType) {
  VEYRUN_HOTFIX(&SingleShopPanel::GetShopTitleIcon, shopType);
  const ModeShop* mode = ModeOf(shopType);
  return mode ? mode->title : "";
}

void SingleShopPanel::Init(int32_t nowType_) {
  VEYRUN_HOTFIX(&SingleShopPanel::Init, this, nowType_);
  // Stored first because ShowView reads the shop from this field, both here and on later
  // responses.
  nowType = nowType_;
  if (Ui::Sprite* title = imgTitle.Get()) title->spriteName = GetShopTitleIcon(nowType);
  ShowView();
  ShowViewTip(nowType);
}

void SingleShopPanel::ShowViewTip(int32_t shopType) {
  VEYRUN_HOTFIX(&SingleShopPanel::ShowViewTip, this, shopType);
  const ModeShop* shown = ModeOf(shopType);
  // Visits every hint, so the one of a previously shown shop is switched off. For a shop outside
  // the table `shown` is null, no row matches and all hints are hidden.
  for (const ModeShop& mode : kModeShops)
    if (Engine::GameObject* group = (this->*mode.hint).Get()) group->SetActive(&mode == shown);
}

// Collects the goods whose currency is known, points the currency cell at the right currency and
// refills the list. With no shop table the goods stay empty, and the list is refilled with no
// goods to show.
void SingleShopPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&SingleShopPanel::ShowView, this, unused);
  const StaticDataPool* tables = StaticDataPool::instance;
  std::vector<const StaticShopVo*> goods;
  if (tables && tables->staticShopPool) {
    for (const StaticShopVo* good : tables->staticShopPool->GetStaticDataVoByType(nowType)) {
      // Goods with an unknown cost type are dropped before the currency is chosen, so goods[0]
      // below has a currency the cell can be given.
      if (ShopDefine::IsShopCurrency(good->costType)) {
        goods.push_back(good);
        continue;
      }
      Engine::Debug::LogError("SingleShopPanel: Config/Shop good " + std::to_string(good->id) + " of shop " +
                              std::to_string(nowType) + " has cost type " + std::to_string(good->costType) +
                              ", no shop currency; not listed");
    }
  } else {
    Engine::Debug::LogError("SingleShopPanel: no shop table; shop " + std::to_string(nowType) + " lists nothing");
  }
  // A shop without goods leaves the currency shown as it was.
  if (!goods.empty())
    if (CommonResourceCell* currency = commonResourceCell.Get();
        currency && currency->resourceType != goods[0]->costType) {
      // The first listed good decides the currency for the whole screen; goods priced in another
      // one do not change the cell. When the type is unchanged, the redraw is skipped.
      currency->resourceType = goods[0]->costType;
      // The cell read its currency when it was enabled: draw it again.
      currency->Init();
      // Called directly to bring the amount up to date for the new currency without waiting for
      // the next role message.
      currency->OnRoleInfo({});
    }
  std::vector<Payload> rows;
  // Rows are moved into their payloads, so the temporary row list is not usable afterwards.
  for (ShopGoodsRow& row : ShopGoodLook::Rows(goods, nowType)) rows.push_back(Payload::Of(std::move(row)));
  ShopGoodLook::Refill(scrollView.Get(), SingleShopBar::kPrefabPath, std::move(rows), false);
}

void SingleShopPanel::Start() {
  VEYRUN_HOTFIX(&SingleShopPanel::Start, this);
  BasePanel::Start();
  // Fits the list between the two authored markers, which Describe places at 440 and -600, a span
  // of 1040 like the height given to the list node.
  ShopGoodLook::FitList(scrollView.Get(), topPoint.Get(), btmPoint.Get(), 0);
  // The flag keeps registration single and tells OnDestroy whether there is anything to remove; a
  // panel destroyed before Start never registered.
  if (!listening_) {
    listening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_SHOP, CallBackFunctionWithObject::Make(this, &P::ShowView));
  }
}

void SingleShopPanel::OnDestroy() {
  VEYRUN_HOTFIX(&SingleShopPanel::OnDestroy, this);
  // The listener refers to this panel by plain pointer, so it is removed before the base class
  // tears the panel down.
  if (listening_) {
    listening_ = false;
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SHOP,
                                           CallBackFunctionWithObject::Make(this, &P::ShowView));
  }
  BasePanel::OnDestroy();
}

}  // namespace Veyrun
