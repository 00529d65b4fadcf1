/*
 * Sells hammers for diamonds or crystals, with a count the player types or steps with buttons.
 * Create sets the currency, ShowStatic works out the daily limit from the price table, and
 * ShowView derives the price, the text and the suggested recharge from the count and the model.
 * Typed text and most button steps meet in OnInputChange, which settles the count and redraws.
 * Buying checks the limit and then the balance, asks for confirmation if that is switched on,
 * sends the packet and closes the panel. Create has to run before the figures mean anything, since
 * both the limit and the currency come from it.
 */
#include "features/recruit/smithing/DaTieBuyPanel.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/common/CrystalBuyParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/events/DaTieModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using P = DaTieBuyPanel;

constexpr float kGuideDelay = 0.1f;

// Null while the static tables or the price table are not loaded. The limit then stays 0 and the
// price stays 0.
const StaticDaTieBuyPool* Prices() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticDaTieBuyPool.get() : nullptr;
}

}  // namespace

Prefab::Node DaTieBuyPanel::Describe() {
  VEYRUN_HOTFIX(&DaTieBuyPanel::Describe);
  using namespace Prefab;
  return Node("DaTieBuyPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "DaTieBuyPanel";
        panel.intPanelId = PANEL_ID::DaTieBuyPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Widget().Size(1280, 720))
              .Add(BoxCollider({1280, 720, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("bg").Add(Sprite().Size(960, 600)),
          Node("txtDesc").At(0, 220).Add(Label().Size(800, 60).FontSize(26), &P::txtDesc),
          CrystalBuyParts::StepButton("btnMin", &P::btnMin, -300, 130),
          CrystalBuyParts::StepButton("btnMinus10", &P::btnMinus10, -210, 130),
          CrystalBuyParts::StepButton("btnMinus", &P::btnMinus, -120, 130),
          Node("inputNum").At(0, 130).Add(Sprite().Size(120, 60)).Add(Input("1", 10), &P::inputNum),
          CrystalBuyParts::StepButton("btnAdd", &P::btnAdd, 120, 130),
          CrystalBuyParts::StepButton("btnAdd10", &P::btnAdd10, 210, 130),
          CrystalBuyParts::StepButton("btnMax", &P::btnMax, 300, 130),
          Node("groupJieJing")
              .Bind(&P::groupJieJing)
              .Children({
                  CrystalBuyParts::RechargeBars(&P::barList, kRechargeRows, -40),
              }),
          Node("btnBuy")
              .At(0, -240)
              .Add(Sprite().Size(200, 64))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnBuy),
      });
}

void DaTieBuyPanel::Start() {
  VEYRUN_HOTFIX(&DaTieBuyPanel::Start, this);
  BasePanel::Start();
  // The handlers capture this reference instead of `this`, so a click or input change that arrives
  // after the panel is destroyed finds null and does nothing.
  Engine::Ref<P> self(this);
  // The seven buttons share one handler; BtnClick tells them apart by comparing the clicked
  // object.
  for (const Engine::Ref<Engine::GameObject>& button : {btnBuy, btnMax, btnMin, btnAdd, btnMinus, btnAdd10, btnMinus10})
    BindClick(button.Get(), [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  Listen(true);
  if (Ui::Input* input = inputNum.Get())
    input->onChange.push_back([self](const std::string& text) {
      if (P* panel = self.Get()) panel->OnInputChange(text);
    });
}

// Timers are dropped by game object, the same key BtnClick registers the delayed guide under, so
// ShowGuide does not fire on a closed panel.
void DaTieBuyPanel::OnDestroy() {
  VEYRUN_HOTFIX(&DaTieBuyPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void DaTieBuyPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::Listen, this, on);
  // Repeated calls with the same value stop here, which keeps one listener at most on the
  // response.
  if (on == listening_) return;
  listening_ = on;
  auto listener = CallBackFunctionWithObject::Make(this, &P::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_DATIE, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_DATIE, listener);
}

// The order matters: ShowView caps the price at the limit ShowStatic finds, so calling it first
// would use a limit of 0 and show a price of 0.
void DaTieBuyPanel::Create(int32_t type_) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::Create, this, type_);
  type = type_;
  ShowStatic();
  ShowView();
}

// Takes the daily limit from the table itself: it is the number of purchases priced without a gap,
// counting from 1. It starts again from 0 on each call, so a missing table leaves nothing to buy.
void DaTieBuyPanel::ShowStatic() {
  VEYRUN_HOTFIX(&DaTieBuyPanel::ShowStatic, this);
  const StaticDaTieBuyPool* prices = Prices();
  totalMaxTime = 0;
  if (!prices) {
    Debug::LogError("DaTieBuyPanel: no Config/DaTie table; no hammer can be bought");
    return;
  }
  const int32_t rows =
      static_cast<int32_t>(std::min<size_t>(prices->datapool.size(), std::numeric_limits<int32_t>::max()));
  while (totalMaxTime < rows && prices->GetData(totalMaxTime + 1)) ++totalMaxTime;
  if (totalMaxTime < rows)
    Debug::LogError("DaTieBuyPanel: Config/DaTie holds " + std::to_string(rows) + " rows but no price for purchase " +
                    std::to_string(totalMaxTime + 1) + "; the daily limit is taken as " + std::to_string(totalMaxTime));
}

// Purchases left today in the current currency: a limit of 10 with 7 bought leaves 3. It can drop
// below 0 if the model counts more purchases than the table prices, so callers test for zero or
// less.
int32_t DaTieBuyPanel::Remaining() const {
  VEYRUN_HOTFIX(&DaTieBuyPanel::Remaining, this);
  return totalMaxTime - hasBoughtNum;
}

void DaTieBuyPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::ShowView, this, unused);
  const DaTieModel* model = ModelOf(&ModelSet::daTieModel);
  const bool crystals = type == kJieJing;
  // Each currency has its own count of purchases made, so the limit is used up separately for
  // diamonds and for crystals. Without a model the count is taken as 0.
  hasBoughtNum = model ? (crystals ? model->jjBuyTime : model->zsBuyTime) : 0;
  ShowObject(groupJieJing, crystals);

  price = 0;
  if (const StaticDaTieBuyPool* prices = Prices()) {
    // Each purchase has its own price, so the total is a sum over the next ones: with 3 bought and
    // a count of 2, the prices of purchases 4 and 5 are added. The sum is cut at the limit, and 64
    // bits keep a large count from overflowing it.
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(hasBoughtNum) + buyNum, totalMaxTime);
    for (int64_t t = static_cast<int64_t>(hasBoughtNum) + 1; t <= last; ++t)
      if (const StaticDaTieBuyVo* row = prices->GetData(static_cast<int32_t>(t)))
        price += type == kZuanShi ? row->zuanshiPrice : row->jiejingPrice;
  }
  const std::string currency = type == kZuanShi ? "钻石购买" : "位面结晶购买";
  if (Ui::Label* desc = txtDesc.Get())
    desc->text = "是否消耗" + std::to_string(price) + currency +
                 std::to_string(static_cast<int64_t>(kHammersPerPurchase) * buyNum) + "把铁锤";

  // The last bar is pointed at even without recharge 6.
  const CrystalBuyParts::Offer offer =
      CrystalBuyParts::PickRecharge("DaTieBuyPanel", price, CrystalBuyParts::Crystals(), barList, true);
  // Kept for ShowGuide, which may run later from a timer. Each redraw renews both, so the guide
  // points at the bar chosen for the price now on screen.
  nowStaticChongZhiJieJingVo = offer.row;
  nowChongZhiCellTrans = offer.bar;
}

// A rewrite other than 0 means the text cannot stand. The corrected number is written to the
// field, and that change brings control back here with text that can be settled; buyNum is set
// only on that pass. A rewrite of 0 accepts the text as typed.
void DaTieBuyPanel::OnInputChange(const std::string& text) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::OnInputChange, this, text);
  const CrystalBuyParts::Typed typed = CrystalBuyParts::Settle(text, totalMaxTime);
  if (typed.rewrite != 0) {
    WriteField(typed.rewrite);
    return;
  }
  buyNum = typed.count;
  ShowView();
}

// Puts a number in the field and makes sure OnInputChange runs for it either way, so buyNum and
// the price follow the field.
void DaTieBuyPanel::WriteField(int64_t value) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::WriteField, this, value);
  // Writing the text the field holds raises no change; the count is settled all the same.
  if (!CrystalBuyParts::Write(inputNum.Get(), value)) OnInputChange(std::to_string(value));
}

void DaTieBuyPanel::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::BtnClick, this, btn);
  if (!btn) return;
  const int32_t remaining = Remaining();
  if (btn == btnMin.Get()) {
    buyNum = 1;
    WriteField(buyNum);
    ShowView();
  } else if (btn == btnMax.Get()) {
    // buyNum is not set here; it follows from the field through OnInputChange.
    WriteField(remaining);
    ShowView();
  } else if (btn == btnMinus10.Get() || btn == btnMinus.Get() || btn == btnAdd10.Get()) {
    // Steps are held within range: from 6, minus 10 gives 1, not -4; from 5 with 12 left, plus 10
    // gives 12, not 15. The outer max keeps the count at 1 even when nothing is left.
    if (btn == btnMinus10.Get())
      buyNum = std::max(1, buyNum - 10);
    else if (btn == btnMinus.Get())
      buyNum = std::max(1, buyNum - 1);
    else
      buyNum = std::max(1, std::min(remaining, buyNum + 10));
    WriteField(buyNum);
    ShowView();
  } else if (btn == btnAdd.Get()) {
    buyNum = std::min(remaining, buyNum + 1);
    WriteField(buyNum);
  } else if (btn == btnBuy.Get()) {
    // The limit is tested before the balance because a used-up limit makes the price 0, which any
    // balance would cover.
    if (remaining <= 0) {
      CrystalBuyParts::Tip("今日已达购买上限");
      return;
    }
    if (type == kZuanShi && CrystalBuyParts::Diamonds() < price) {
      CrystalBuyParts::Tip("钻石不足");
      return;
    }
    // Only a lack of crystals leads on to the guide, shown shortly after the tip, as the recharge
    // bars belong to the crystal version of the panel.
    if (type != kZuanShi && CrystalBuyParts::Crystals() < price) {
      CrystalBuyParts::Tip("位面结晶不足");
      if (TimeLine* timeLine = TimeLine::GetInstance())
        timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::ShowGuide), kGuideDelay, {}, gameObject());
      return;
    }
    // With showConfirm off the purchase goes out at once, by the same method the confirmation
    // would call.
    if (!showConfirm) {
      OnBuyConfirm();
      return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ConfirmRequest request;
    request.desc = "是否花费" + std::to_string(price) + (type == kZuanShi ? "钻石购买" : "位面结晶购买") +
                   std::to_string(static_cast<int64_t>(kHammersPerPurchase) * buyNum) + "个铁锤";
    request.OK = CallBackFunctionWithObject::Make(this, &P::OnBuyConfirm);
    request.exceptGuide = true;
    ui->CreateConfirmPanel(std::move(request));
  }
}

void DaTieBuyPanel::ShowGuide(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::ShowGuide, this, unused);
  CrystalBuyParts::ShowGuide("DaTieBuyPanel", nowChongZhiCellTrans.Get());
}

// Sends the purchase and closes without waiting for the answer. With no entry object it logs and
// leaves the panel open.
void DaTieBuyPanel::OnBuyConfirm(const Payload& unused) {
  VEYRUN_HOTFIX(&DaTieBuyPanel::OnBuyConfirm, this, unused);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("DaTieBuyPanel: no entry object; the hammer purchase is not sent");
    return;
  }
  DaTiePacket packet;
  packet.operate = type == kZuanShi ? DaTiePacket::ZUANSHI_BUY : DaTiePacket::JIEJING_BUY;
  // The packet counts purchases, not hammers; kHammersPerPurchase is applied only in the texts
  // shown to the player.
  packet.beishu = buyNum;
  main->Send(packet);
  ClosePanel(this);
}

}  // namespace Veyrun
