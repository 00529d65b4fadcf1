/*
 * Runs two purchase dialogs: one buys a single piece, the other a chosen quantity. In both, Create
 * stores a copy of the good, fills the cell and calls ShowView, which runs again on each shop
 * reply to refresh the cost and the purchase record. A click on the buy button checks limit and
 * balance before a confirm leads to Buy, which sends the packet and closes the dialog. In the
 * quantity dialog the step buttons go through WriteField to OnInputChange, where buyNum is
 * settled, so the field and the quantity stay in step.
 */
#include "features/economy/shop/ShopBuyPanels.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/defines/ShopDefine.h"
#include "core/packets/EconomyPackets.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/IResourceHoldings.h"
#include "features/economy/shop/ShopLimits.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/ShopModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/items/ItemFrames.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun {
namespace {

using Engine::Debug;

constexpr const char* kBuyZuanShiKey = "_ZiYuanShopBuyZuanShi_Confirm";
constexpr const char* kBuyJinBiKey = "_ZiYuanShopBuyJinBi_Confirm";
constexpr const auto& kQualityFrames = ItemFrames::kQualityFrames;

// Most pieces of a good that may be bought: its own number plus the shared raise, so 5 with a
// raise of 2 gives 7. It is widened before the addition so that the sum cannot overflow 32 bits.
int64_t Limit(const StaticShopVo& good) { return static_cast<int64_t>(good.buyNum) + ShopLimits::xianGouNumUp; }

int64_t Held(int32_t costType) { return HoldingsSeam::Get().GetResByType(costType); }

// Null when there is no model set or no shop model, so callers have to test the result.
std::shared_ptr<ShopBuyVo> Record(int32_t shopType, int32_t id) {
  const ModelSet* models = ModelSet::Current();
  const ShopModel* shop = models ? models->shopModel.get() : nullptr;
  return shop ? shop->GetShopBuyVo(shopType, id) : nullptr;
}

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

std::string NotEnough(int32_t costType) { return ShopDefine::GetResourceTxt(costType) + "不足。"; }

// The reward cell, the description and the quality frame; the name label is coloured by the
// caller, the two dialogs differ there. Returns the reward's quality.
int32_t ShowGood(const StaticShopVo& good, DropItem* cell, Ui::Label* desc, Ui::Sprite* frame) {
  if (cell) cell->Create(&good.item);
  if (desc) desc->text = good.desc;
  // Without a cell the quality counts as 0, which still picks the first frame.
  const int32_t quality = cell ? cell->color : 0;
  // A quality outside the frame table leaves the sprite as it was instead of reading past the
  // array.
  if (frame && quality >= 0 && quality < static_cast<int32_t>(std::size(kQualityFrames)))
    frame->spriteName = kQualityFrames[quality];
  return quality;
}

// The product is taken in 64 bits, as price times quantity can exceed 32.
void ShowCost(CommonNeedResource* cost, const StaticShopVo& good, int64_t pieces) {
  if (!cost) return;
  cost->Create({DropVo(good.costType, 0, static_cast<int64_t>(good.price) * pieces)}, true);
}

// Sends the purchase; false when there is no connection object to send it with.
bool SendBuy(const char* who, int32_t id, int32_t num) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError(std::string(who) + ": no entry object; the purchase of good " + std::to_string(id) +
                    " is not sent");
    return false;
  }
  ShopPacket packet;
  packet.operate = ShopPacket::BUY;
  packet.id = id;
  packet.num = num;
  main->Send(packet);
  return true;
}

// Both Start and Create ask for the listener, whichever runs first, and the `listening` flag keeps
// it from being added twice. Removal builds the callback anew from the same panel and method, so
// the two calls have to name the same pair.
template <class P>
void ListenShop(P* panel, bool& listening, bool on) {
  if (on == listening) return;
  listening = on;
  auto listener = CallBackFunctionWithObject::Make(panel, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_SHOP, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SHOP, listener);
}

Prefab::Node Backdrop() {
  using namespace Prefab;
  return std::move(
      Node("BtnCloseBg").Add(Widget().Size(720, 1280)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs));
}

// The part both dialogs share: frame, reward cell, description, cost and buy button.
template <class P>
std::vector<Prefab::Node> GoodNodes() {
  using namespace Prefab;
  // Only the cell is placed here, without a binding; each dialog's Describe binds dropItem itself.
  // P must have imgColor, txtDesc, needResource and btnBuy as members.
  Node cell = DropItem::Describe("dropItem");
  cell.At(-180, 120);
  std::vector<Node> nodes;
  nodes.push_back(Backdrop());
  nodes.push_back(Node("bg").Add(Sprite().Size(600, 520)));
  nodes.push_back(Node("imgColor").At(-180, 120).Add(Sprite().Size(120, 120), &P::imgColor));
  nodes.push_back(std::move(cell));
  nodes.push_back(Node("txtDesc").At(60, 120).Add(Label().Size(320, 90), &P::txtDesc));
  nodes.push_back(Node("needResource")
                      .At(0, -110)
                      .Add(Widget().Size(300, 40))
                      .Add(CommonNeedResource::WithStandardCells(), &P::needResource));
  nodes.push_back(Node("btnBuy")
                      .At(0, -190)
                      .Add(Sprite().Size(200, 64))
                      .Add(BoxCollider({200, 64, 0}))
                      .Add(Prefab::Button())
                      .Bind(&P::btnBuy));
  return nodes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ShopBuyPanel

std::string ShopBuyPanel::DayKey(int32_t costType) {
  // Diamonds have a key of their own and all other cost types share the second one, so a day tag
  // set for diamond purchases does not silence the question for coins. The account and server
  // prefix keeps the tags of different accounts apart.
  VEYRUN_HOTFIX(&ShopBuyPanel::DayKey, costType);
  return GameMain::AccountServerKey() + (costType == ResourceType::DROP_ZUANSHI ? kBuyZuanShiKey : kBuyJinBiKey);
}

Prefab::Node ShopBuyPanel::Describe() {
  VEYRUN_HOTFIX(&ShopBuyPanel::Describe);
  using namespace Prefab;
  using P = ShopBuyPanel;
  return Node("ShopBuyPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShopBuyPanel";
        panel.intPanelId = PANEL_ID::ShopBuyPanel;
        panel.useDestroyTween = false;
      }))
      .BindAt("dropItem", &P::dropItem)
      .Children(GoodNodes<P>());
}

void ShopBuyPanel::Start() {
  VEYRUN_HOTFIX(&ShopBuyPanel::Start, this);
  BasePanel::Start();
  // The click handler holds a Ref and looks the panel up at each click, so it does nothing once
  // the Ref yields no panel.
  Engine::Ref<ShopBuyPanel> self(this);
  BindClick(btnBuy.Get(), [self](Engine::GameObject* clicked) {
    if (ShopBuyPanel* panel = self.Get()) panel->BtnClick(clicked);
  });
  ListenShop(this, listening_, true);
}

void ShopBuyPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShopBuyPanel::OnDestroy, this);
  ListenShop(this, listening_, false);
  BasePanel::OnDestroy();
}

void ShopBuyPanel::Create(int32_t shopType_, const StaticShopVo& good) {
  VEYRUN_HOTFIX(&ShopBuyPanel::Create, this, shopType_, good);
  shopType = shopType_;
  // The dialog keeps its own copy, so later clicks and replies do not depend on the caller's good
  // still being there.
  staticShopVo = std::make_shared<const StaticShopVo>(good);
  ListenShop(this, listening_, true);
  const int32_t quality = ShowGood(good, dropItem.Get(), txtDesc.Get(), imgColor.Get());
  if (Ui::Label* name = dropItem.Get() ? dropItem.Get()->txtName.Get() : nullptr) {
    // The rarity colour goes on the top of the gradient here, whereas the quantity dialog puts it
    // on the label colour itself.
    name->color = Engine::Color{};
    name->gradientTop = AITool::GetItemRareColor(quality);
  }
  ShowView();
}

// Serves as the shop reply's listener as well, and ignores the payload. A reply that arrives
// before Create finds no good and changes nothing.
void ShopBuyPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopBuyPanel::ShowView, this, unused);
  if (!staticShopVo) return;
  // Looked up for the day shop alone; while shopBuyVo is null, BtnClick skips the limit check.
  if (shopType == ShopDefine::DayShop) shopBuyVo = Record(ShopDefine::DayShop, staticShopVo->id);
  ShowCost(needResource.Get(), *staticShopVo, 1);
}

void ShopBuyPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ShopBuyPanel::BtnClick, this, btn);
  if (!btn || btn != btnBuy.Get() || !staticShopVo) return;
  const StaticShopVo& good = *staticShopVo;
  // With a limit of 7, a record of 6 still passes and one of 7 is refused.
  if (shopBuyVo && shopBuyVo->num >= Limit(good)) {
    Tip("购买次数不足。");
    return;
  }
  if (Held(good.costType) < good.price) {
    Tip(NotEnough(good.costType));
    return;
  }
  std::string text =
      "是否花费" + std::to_string(good.price) + ShopDefine::GetResourceTxt(good.costType) + "购买该物品？";
  UIManager* ui = UIManager::Instance();
  if (shopType == ShopDefine::DayShop) {
    const std::string key = DayKey(good.costType);
    // If the question was already settled for today, the purchase goes out at once. This comes
    // before the test for the UI manager because it opens no screen.
    if (TagConfirmPanel::AskedToday(key)) {
      Buy();
      return;
    }
    if (!ui) return;
    Engine::Ref<ShopBuyPanel> self(this);
    // The question screen arrives later, so the lambda carries copies of the text and key and a
    // Ref to the panel rather than a bare pointer.
    ui->CreateAsync(PANEL_ID::TagConfirmPanel, [self, text, key](Engine::GameObject* go) {
      auto* confirm = go ? go->GetComponent<TagConfirmPanel>() : nullptr;
      if (!confirm) {
        Debug::LogError("ShopBuyPanel: screen 103 is no day-tag question; nothing is bought");
        return;
      }
      confirm->Create(
          text,
          [self] {
            if (ShopBuyPanel* panel = self.Get()) panel->Buy();
          },
          nullptr, key, "取消", "确认");
    });
    return;
  }
  if (!ui) return;
  ConfirmRequest request;
  request.desc = std::move(text);
  request.OK = CallBackFunctionWithObject::Make(this, &ShopBuyPanel::Buy);
  request.exceptGuide = true;
  ui->CreateConfirmPanel(std::move(request));
}

// Sends exactly one piece. The good's id and the number are all that is filled in, with no price
// from the client.
void ShopBuyPanel::Buy(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopBuyPanel::Buy, this, unused);
  if (!staticShopVo) return;
  SendBuy("ShopBuyPanel", staticShopVo->id, 1);
  ClosePanel(this);
}

// ---------------------------------------------------------------------------------------------
// ShopBuyPanel2

Prefab::Node ShopBuyPanel2::Describe() {
  VEYRUN_HOTFIX(&ShopBuyPanel2::Describe);
  using namespace Prefab;
  using P = ShopBuyPanel2;
  std::vector<Node> nodes = GoodNodes<P>();
  const std::pair<const char*, Engine::Ref<Engine::GameObject> P::*> buttons[] = {
      {"btnMin", &P::btnMin}, {"btnMinus10", &P::btnMinus10}, {"btnMinus", &P::btnMinus},
      {"btnAdd", &P::btnAdd}, {"btnAdd10", &P::btnAdd10},     {"btnMax", &P::btnMax},
  };
  // The buttons land at -270, -180 and -90; the next step would reach 0, which jumps to 90, so the
  // rest stand at 90, 180 and 270 around the input field.
  float x = -270;
  for (const auto& [name, field] : buttons) {
    if (x == 0) x = 90;  // the field sits in the middle
    nodes.push_back(Node(name)
                        .At(x, -30)
                        .Add(Sprite().Size(70, 60))
                        .Add(BoxCollider({70, 60, 0}))
                        .Add(Prefab::Button())
                        .Bind(field));
    x += 90;
  }
  nodes.push_back(Node("inputNum").At(0, -30).Add(Sprite().Size(100, 60)).Add(Input("1", 10), &P::inputNum));
  return Node("ShopBuyPanel2")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShopBuyPanel2";
        panel.intPanelId = PANEL_ID::ShopBuyPanel2;
        panel.useDestroyTween = false;
      }))
      .BindAt("dropItem", &P::dropItem)
      .Children(std::move(nodes));
}

void ShopBuyPanel2::Start() {
  VEYRUN_HOTFIX(&ShopBuyPanel2::Start, this);
  BasePanel::Start();
  Engine::Ref<ShopBuyPanel2> self(this);
  // The buy button and the six step buttons share one handler, and BtnClick tells them apart by
  // comparing objects.
  for (Engine::GameObject* button :
       {btnBuy.Get(), btnMin.Get(), btnMinus10.Get(), btnMinus.Get(), btnAdd.Get(), btnAdd10.Get(), btnMax.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (ShopBuyPanel2* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (Ui::Input* input = inputNum.Get())
    input->onChange.push_back([self](const std::string& text) {
      if (ShopBuyPanel2* panel = self.Get()) panel->OnInputChange(text);
    });
  ListenShop(this, listening_, true);
}

void ShopBuyPanel2::OnDestroy() {
  VEYRUN_HOTFIX(&ShopBuyPanel2::OnDestroy, this);
  ListenShop(this, listening_, false);
  BasePanel::OnDestroy();
}

void ShopBuyPanel2::Create(int32_t shopType_, const StaticShopVo& good) {
  VEYRUN_HOTFIX(&ShopBuyPanel2::Create, this, shopType_, good);
  shopType = shopType_;
  staticShopVo = std::make_shared<const StaticShopVo>(good);
  // Has to be reset before ShowView, which multiplies the price by it.
  buyNum = 1;
  ListenShop(this, listening_, true);
  const int32_t quality = ShowGood(good, dropItem.Get(), txtDesc.Get(), imgColor.Get());
  if (Ui::Label* name = dropItem.Get() ? dropItem.Get()->txtName.Get() : nullptr)
    name->color = AITool::GetItemRareColor(quality);
  ShowView();
}

// Run by Create, by shop replies and after every settled quantity, so the cost follows buyNum and
// hasBoughtNum follows the latest record. No record counts as nothing bought.
void ShopBuyPanel2::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopBuyPanel2::ShowView, this, unused);
  if (!staticShopVo) return;
  ShowCost(needResource.Get(), *staticShopVo, buyNum);
  shopBuyVo = Record(shopType, staticShopVo->id);
  hasBoughtNum = shopBuyVo ? shopBuyVo->num : 0;
}

// A limit of 10 with 4 bought leaves 6. The result can drop below zero when the record exceeds the
// limit, so callers compare with 1 rather than with 0.
int64_t ShopBuyPanel2::Remaining() const {
  VEYRUN_HOTFIX(&ShopBuyPanel2::Remaining, this);
  return staticShopVo ? Limit(*staticShopVo) - hasBoughtNum : 0;
}

int64_t ShopBuyPanel2::Affordable() const {
  VEYRUN_HOTFIX(&ShopBuyPanel2::Affordable, this);
  if (!staticShopVo) return 0;
  // A free good is never the bound; dividing by its price would be.
  if (staticShopVo->price <= 0) return std::numeric_limits<int32_t>::max();
  // Whole pieces only: 950 held at a price of 200 gives 4.
  return Held(staticShopVo->costType) / staticShopVo->price;
}

void ShopBuyPanel2::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&ShopBuyPanel2::BtnClick, this, btn);
  if (!btn || !staticShopVo) return;
  if (btn == btnBuy.Get()) {
    const StaticShopVo& good = *staticShopVo;
    if (Remaining() < 1) {
      Tip("商品已售罄");
      return;
    }
    // Computed in 64 bits: 50000 pieces at 50000 each make 2500000000, more than a 32-bit integer
    // holds.
    const int64_t cost = static_cast<int64_t>(good.price) * buyNum;
    if (Held(good.costType) < cost) {
      Tip(NotEnough(good.costType));
      return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ConfirmRequest request;
    request.desc = "是否花费" + std::to_string(cost) + ShopDefine::GetResourceTxt(good.costType) + "购买该物品";
    request.OK = CallBackFunctionWithObject::Make(this, &ShopBuyPanel2::Buy);
    request.exceptGuide = false;
    ui->CreateConfirmPanel(std::move(request));
    return;
  }
  const int64_t n = buyNum;
  const int64_t remaining = Remaining();
  const int64_t affordable = Affordable();
  int64_t next = n;
  if (btn == btnMin.Get()) {
    next = 1;
  } else if (btn == btnMinus.Get()) {
    next = std::max<int64_t>(n - 1, 1);
  } else if (btn == btnMinus10.Get()) {
    // Steps down to the ten below: 37 goes to 30, 30 to 20, and both 7 and 10 would reach 0 and
    // are raised to 1.
    next = std::max<int64_t>(n % 10 != 0 ? n - n % 10 : n - 10, 1);
  } else if (btn == btnAdd.Get()) {
    // May come out as 0 or less when nothing is left or affordable; OnInputChange then turns it
    // into 1.
    next = std::min({n + 1, remaining, affordable});
  } else if (btn == btnAdd10.Get()) {
    // Steps up to the next ten: 1 goes to 10, 37 to 40 and 40 to 50. The caps come after that, so
    // 37 with 38 affordable stops at 38.
    const int64_t up = n % 10 != 0 ? n + (10 - n % 10) : n + 10;
    next = std::max<int64_t>(std::min({up, affordable, remaining}), 1);
  } else if (btn == btnMax.Get()) {
    // With 4 affordable and 6 remaining this gives 4. Too small a balance still gives 1, and
    // BtnClick reports the shortage when buy is pressed.
    next = std::min(std::max<int64_t>(affordable, 1), remaining);
  } else {
    return;
  }
  WriteField(next);
}

// Leaves buyNum to OnInputChange, reached through the field's change event or, where no event
// would come, by a direct call.
void ShopBuyPanel2::WriteField(int64_t value) {
  VEYRUN_HOTFIX(&ShopBuyPanel2::WriteField, this, value);
  const std::string text = std::to_string(value);
  Ui::Input* input = inputNum.Get();
  // Writing the same text raises no change, yet the quantity must still be settled.
  if (!input || input->value() == text) {
    OnInputChange(text);
    return;
  }
  input->Set(text);
}

void ShopBuyPanel2::OnInputChange(const std::string& text) {
  VEYRUN_HOTFIX(&ShopBuyPanel2::OnInputChange, this, text);
  if (!staticShopVo) return;
  int64_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // The whole text must be a number: "12a" stops before its end and "" fails to parse, so both
  // count as 0 and end up as 1.
  auto [end, error] = std::from_chars(first, last, value);
  // A number too long for 64 bits keeps its direction: a negative one becomes 0, a positive one
  // the largest value, which is then cut to the limit.
  if (error == std::errc::result_out_of_range)
    value = !text.empty() && text.front() == '-' ? 0 : std::numeric_limits<int64_t>::max();
  else if (error != std::errc() || end != last)
    value = 0;  // not a number
  const int64_t limit = Limit(*staticShopVo);
  // A running guide step holds the quantity at 1 whatever is typed. The last condition catches a
  // limit below 1, which could not be written back as a quantity.
  if (value < 1 || GuideSeam::Get().HasCurrentStep() || (value > limit && limit < 1)) {
    // The quantity follows the field, so the dialog never buys more than it shows.
    buyNum = 1;
    // Set raises another change event, so it is skipped when the field already reads "1";
    // otherwise this branch could call itself without end.
    if (Ui::Input* input = inputNum.Get(); input && input->value() != "1") input->Set("1");
    ShowView();
    return;
  }
  if (value <= limit) {
    // The limit is a 64-bit sum and may lie above what buyNum can hold, hence the cut to the
    // 32-bit maximum.
    buyNum = static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
    ShowView();
    return;
  }
  // With a limit of 7, typing 50 writes 7 into the field, and the change that follows sets buyNum
  // in the branch above.
  WriteField(limit);
}

// Takes buyNum as it stands when the confirm is answered, not as it was when the question opened.
void ShopBuyPanel2::Buy(const Payload& unused) {
  VEYRUN_HOTFIX(&ShopBuyPanel2::Buy, this, unused);
  if (!staticShopVo) return;
  SendBuy("ShopBuyPanel2", staticShopVo->id, buyNum);
  ClosePanel(this);
}

}  // namespace Veyrun
