/*
 * Shows a daily trail of recharge packs as a scrolling list with two cells per row, and sends
 * claims and unlocks from it. The component reads the pack table and the payment model, builds one
 * payload per row, and rebuilds the list on RESPONSE_CHONGZHI; the bar hands each half of a row to
 * a cell. A cell derives its look from the model. After a claim or a confirmed unlock it blocks
 * the button until an answer, a redraw, a refusal, a lost connection or a timeout frees it. A
 * locked cell calls back to the component to scroll to the pack that opens it.
 */
#include "features/economy/offers/MeiRiChongZhi.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pay/CrystalSpend.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/CompetitiveCalendar.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/list/EndlessList.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/list/ListFit.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using Pack = StaticEveryDayCZRewVo;

// Null when the tables or this pool are missing, so callers have to test it.
const StaticEveryDayCZRewPool* Trail() {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables ? tables->staticEveryDayCZRewPool.get() : nullptr;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Without a model the answer is false, so packs draw as unclaimed.
bool Claimed(int32_t id) {
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  return pay && Contains(pay->everyDayCZReward, id);
}

// Takes the id of a recharge item, not of a pack; Show passes a needCZId.
bool UnlockedToday(int32_t itemId) {
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  return pay && Contains(pay->everyDayCZPayIds, itemId);
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// Switched apart from the reward itself, because a claimed pack still shows its rewards but
// without their effects.
void ShowEffects(const Engine::Ref<DropItem>& cell, bool shown) {
  if (DropItem* drop = cell.Get())
    if (Engine::Transform* effects = drop->groupEft.Get()) effects->gameObject()->SetActive(shown);
}

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

Prefab::Node Mark(const char* name, float x, float y, int w, int h, int depth) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(w, h).Depth(depth)));
}

// The collider gets the sprite's size. SetTappable later finds this collider on the buttons and
// switches it to block taps while the sprite stays visible.
Prefab::Node Tappable(const char* name, float x, float y, int w, int h, int depth) {
  using namespace Prefab;
  return std::move(Mark(name, x, y, w, h, depth).Add(BoxCollider({static_cast<float>(w), static_cast<float>(h), 0})));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// MeiRiChongZhiCell

Prefab::Node MeiRiChongZhiCell::Describe(const std::string& name) {
  // groupGrey holds just the background and the two rewards, so greying a claimed pack leaves the
  // labels and marks outside it in colour. The two buttons and objWeiJieSuo overlap near the
  // bottom, and Show leaves at most one of them active.
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::Describe, name);
  using namespace Prefab;
  using C = MeiRiChongZhiCell;
  return Node(name)
      .Add(Widget().Size(300, 280))
      .Add(Script<C>())
      .BindAt("groupGrey/drop1", &C::drop1)
      .BindAt("groupGrey/drop2", &C::drop2)
      .Children({
          Node("groupGrey")
              .Bind(&C::groupGrey)
              .Children({
                  Node("bg").Add(Sprite().Size(300, 280).Depth(2)),
                  DropItem::Describe("drop1").At(-113, 74),
                  DropItem::Describe("drop2").At(13, 74),
              }),
          Node("txtShowTip").At(-110, 120).Add(Label().Size(60, 30).FontSize(22).Depth(6), &C::txtShowTip),
          Node("groupTiShiFx").Bind(&C::groupTiShiFx),
          Mark("objKeLingqu", 0, 0, 300, 280, 3).Bind(&C::objKeLingqu),
          Mark("objYiLingQu", 0, -40, 120, 60, 6).Bind(&C::objYiLingQu),
          Tappable("objWeiJieSuo", 0, -60, 120, 60, 6).Bind(&C::objWeiJieSuo),
          Tappable("btnMianFeiLingqu", 0, -80, 160, 56, 6)
              .Add(Button())
              .Bind(&C::btnMianFeiLingqu)
              .Children({
                  Node("txtMianFeiLingQu").Add(Label().Size(140, 30).FontSize(22).Depth(7), &C::txtMianFeiLingQu),
                  Mark("objPtKeLingqu", 70, 22, 24, 24, 8).Bind(&C::objPtKeLingqu),
              }),
          Tappable("btnByBar", 0, -80, 160, 56, 6)
              .Add(Button())
              .Bind(&C::btnByBar)
              .Children({
                  Node("txtPrice").Add(Label().Size(140, 30).FontSize(22).Depth(7), &C::txtPrice),
              }),
          Mark("objJianTouZuo", -150, 0, 30, 40, 4).Bind(&C::objJianTouZuo),
          Mark("objJianTouYou", 150, 0, 30, 40, 4).Bind(&C::objJianTouYou),
          Mark("objJianTouXia", 0, -145, 40, 30, 4).Bind(&C::objJianTouXia),
      });
}

void MeiRiChongZhiCell::Start() {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::Start, this);
  Engine::Ref<MeiRiChongZhiCell> self(this);
  // One handler serves all three objects, and BtnClick tells them apart by pointer. The Ref is
  // tested on each tap, so a handler that outlives the cell does nothing.
  const auto click = [self](Engine::GameObject* clicked) {
    if (MeiRiChongZhiCell* cell = self.Get()) cell->BtnClick(clicked);
  };
  BindClick(btnByBar.Get(), click);
  BindClick(btnMianFeiLingqu.Get(), click);
  BindClick(objWeiJieSuo.Get(), click);
}

void MeiRiChongZhiCell::OnDestroy() {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::OnDestroy, this);
  // The two calls together take down the listeners and the timer, whose callbacks are bound to
  // this cell.
  EndClaim();
  EndUnlock();
}

void MeiRiChongZhiCell::Create(const StaticEveryDayCZRewVo* vo, CallBackFunctionWithInt cb) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::Create, this, vo, cb);
  // A redraw is the answer every wait of the cell is for.
  EndClaim();
  EndUnlock();
  // EndClaim and EndUnlock free a button only if its wait was running; these calls enable both
  // colliders in any case.
  SetTappable(btnMianFeiLingqu, true);
  SetTappable(btnByBar, true);
  callBack = std::move(cb);
  // Null stands for an empty half of a row. The cell drops its old pack as well as hiding, so
  // nothing of that pack can be claimed or bought through BtnClick.
  if (!vo) {
    staticVo.reset();
    needCZVo.reset();
    needOpenLiBaoId = 0;
    gameObject()->SetActive(false);
    return;
  }
  // Copied, because vo points into row data that belongs to the caller.
  staticVo = *vo;
  gameObject()->SetActive(true);
  Show();
  ShowViewJianTou();
  SetText(txtShowTip, std::to_string(vo->id));
}

// Goes from the most final state down. A claimed pack returns early; for the rest, the recharge
// that governs the pack decides between claim button, buy button and lock. Whether the previous
// pack is claimed only adds highlights here: the claim button shows even out of turn, and BtnClick
// checks the order.
void MeiRiChongZhiCell::Show() {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::Show, this);
  if (!staticVo) return;
  const Pack& pack = *staticVo;
  const int32_t id = pack.id;

  // A single reward moves to x = -50, midway between the two slots at -113 and 13. The branch for
  // two moves it back, because the same cell can be given another pack later.
  if (pack.reward.size() == 1) {
    if (DropItem* drop = drop1.Get()) {
      drop->Create(&pack.reward[0]);
      drop->transform()->SetLocalPosition({-50, 74, 0});
    }
    if (DropItem* drop = drop2.Get()) drop->Create(nullptr);
  } else if (pack.reward.size() == 2) {
    if (DropItem* drop = drop1.Get()) {
      drop->Create(&pack.reward[0]);
      drop->transform()->SetLocalPosition({-113, 74, 0});
    }
    if (DropItem* drop = drop2.Get()) drop->Create(&pack.reward[1]);
  }
  ShowObject(objPtKeLingqu, false);
  // Cleared on each pass and set again only where a purchase is offered, so btnByBar has no item
  // left over from an earlier look.
  needCZVo.reset();

  if (Claimed(id)) {
    ShowObject(objKeLingqu, false);
    ShowObject(btnMianFeiLingqu, false);
    ShowObject(btnByBar, false);
    ShowObject(objWeiJieSuo, false);
    ShowEffects(drop1, false);
    ShowEffects(drop2, false);
    ShowObject(objYiLingQu, true);
    AITool::SetImgGrey(groupGrey.Get(), true);
    return;
  }

  // Pack 1 has no predecessor and is in turn from the start. With packs 1 to 3 claimed, pack 4 is
  // in turn and pack 5 is not.
  const bool turn = id == 1 || Claimed(id - 1);
  ShowObject(objKeLingqu, turn);
  ShowObject(objPtKeLingqu, turn);
  AITool::SetImgGrey(groupGrey.Get(), false);
  ShowEffects(drop1, true);
  ShowEffects(drop2, true);

  const StaticEveryDayCZRewPool* trail = Trail();
  // The pack whose recharge item governs this one. Null means that no recharge stands in the way,
  // so the claim button shows.
  const Pack* segment = trail ? trail->GetThisDuanWeiNeedCZId(id) : nullptr;
  bool claimState = true;
  // Kept for BtnClick, which scrolls to this pack when the lock is tapped; 0 means there is none.
  needOpenLiBaoId = segment ? segment->id : 0;
  if (segment && !UnlockedToday(segment->needCZId)) {
    claimState = false;
    ShowObject(btnMianFeiLingqu, false);
    ShowObject(objYiLingQu, false);
    bool buyable = false;
    // Only a pack that itself names the governing item can offer the purchase, and only if the
    // recharge table has a row for it. The others in the segment show the lock.
    if (pack.needCZId == segment->needCZId) {
      const StaticDataPool* tables = StaticDataPool::instance;
      const StaticChongZhiPool* items = tables ? tables->staticChongZhiPool.get() : nullptr;
      const StaticChongZhiVo* item = items ? items->GetStaticDataVo(pack.needCZId) : nullptr;
      if (item) {
        buyable = true;
        needCZVo = *item;
        SetText(txtPrice, std::to_string(item->rmb));
      } else if (loggedMissingItem_ != pack.needCZId) {
        // Remembers the item just reported, so that redraws do not log the same missing row again.
        loggedMissingItem_ = pack.needCZId;
        Debug::LogError("MeiRiChongZhiCell: pack " + std::to_string(id) + " is unlocked by recharge item " +
                        std::to_string(pack.needCZId) +
                        ", which Config/ChongZhi has no row for; its segment stays locked and cannot be bought");
      }
    }
    ShowObject(btnByBar, buyable);
    ShowObject(objWeiJieSuo, !buyable);
  }
  if (claimState) {
    ShowObject(btnMianFeiLingqu, true);
    ShowObject(objYiLingQu, false);
    ShowObject(btnByBar, false);
    ShowObject(objWeiJieSuo, false);
  }
  // A pack that names a recharge item reads 领取, one without reads 免费领取. The text is also set while
  // the locked look hides the button.
  SetText(txtMianFeiLingQu, pack.needCZId > 0 ? "领取" : "免费领取");
}

// Points from this pack to the next one along a path that runs left to right in one row and right
// to left in the following: 1 points right to 2, 2 down to 3, 3 left to 4, 4 down to 5. The
// remainders work only with ids that run from 1 without gaps, and the last pack, which gets no
// arrow, is known by its id being equal to the table size.
void MeiRiChongZhiCell::ShowViewJianTou() {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::ShowViewJianTou, this);
  bool left = false, right = false, down = false;
  if (staticVo) {
    const int32_t id = staticVo->id;
    const StaticEveryDayCZRewPool* trail = Trail();
    const auto last = trail ? static_cast<int32_t>(trail->datapool.size()) : 0;
    if (id != last) {
      if (id % 2 != 0) {
        right = id % 4 == 1;
        left = id % 4 == 3;
      } else {
        down = true;
      }
    }
  }
  ShowObject(objJianTouZuo, left);
  ShowObject(objJianTouYou, right);
  ShowObject(objJianTouXia, down);
}

void MeiRiChongZhiCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::BtnClick, this, clicked);
  if (!clicked || !staticVo) return;
  const int32_t id = staticVo->id;
  if (clicked == btnMianFeiLingqu.Get()) {
    // The button is visible out of turn as well, so the order has to be enforced here before
    // anything is sent.
    if (id != 1 && !Claimed(id - 1)) {
      Tip(kClaimFirstTip);
      return;
    }
    GameMain* main = GameMain::instance.Get();
    if (!main) {
      Debug::LogError("MeiRiChongZhiCell: no entry object; the claim of pack " + std::to_string(id) + " is not sent");
      return;
    }
    ShouChongPacket packet;
    packet.oprate = ShouChongPacket::EVERYDAY_FREELIBAO;
    packet.id = id;
    main->Send(packet);
    // Blocks a second claim while this one is pending. claiming_ must be set too, since EndClaim
    // does nothing without it, and ListenNotice arms the ways out for a request that is refused or
    // never answered.
    SetTappable(btnMianFeiLingqu, false);
    claiming_ = true;
    ListenNotice();
    return;
  }
  if (clicked == btnByBar.Get()) {
    // Empty unless the last Show offered a purchase.
    if (!needCZVo) return;
    if (!Claimed(id - 1)) {
      Tip(kUnlockFirstTip);
      return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) {
      Debug::LogError("MeiRiChongZhiCell: no panel manager for the unlock of pack " + std::to_string(id));
      return;
    }
    // Copied, because the panel opens asynchronously and a redraw may clear needCZVo before the
    // callback runs.
    const StaticChongZhiVo item = *needCZVo;
    // The wait for the unlock begins when the confirm panel calls this, not with the tap, so until
    // then the buy button keeps taking taps.
    const CallBackFunctionWithObject ok =
        CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::WhileJieSuoJiangLi);
    ui->CreateAsync(PANEL_ID::SpecialCZConfirmPanel, [item, ok](Engine::GameObject* panel) {
      auto* confirm = panel ? panel->GetComponent<SpecialCZConfirmPanel>() : nullptr;
      if (!confirm) {
        Debug::LogError("MeiRiChongZhiCell: the unlock confirm (1926) did not open; recharge item " +
                        std::to_string(item.id) + " is not offered");
        return;
      }
      confirm->Create(item, kUnlockText, ok, {});
    });
    return;
  }
  if (clicked == objWeiJieSuo.Get()) {
    Tip(kUnlockFirstTip);
    // Asks the component to scroll, but only to another pack. If pack 5 opens the segment, a tap
    // on the lock of pack 7 scrolls to 5, while a lock on pack 5 itself just shows the tip.
    if (callBack && needOpenLiBaoId != 0 && needOpenLiBaoId != id) callBack(needOpenLiBaoId);
  }
}

void MeiRiChongZhiCell::WhileJieSuoJiangLi(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::WhileJieSuoJiangLi, this, unused);
  const auto listener = CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::ShowNewRewIdOpen);
  // Removing first keeps a second confirmation from subscribing the listener twice.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  SetTappable(btnByBar, false);
  unlocking_ = true;
  ListenNotice();
}

void MeiRiChongZhiCell::ShowNewRewIdOpen(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::ShowNewRewIdOpen, this, unused);
  // The recharge answer ends the wait on its own, without relying on a redraw to reach this cell.
  EndUnlock();
}

void MeiRiChongZhiCell::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // A granted request's reward notice comes before the recharge answer that redraws the trail.
  if (!tip || tip->successType == 1) return;
  const std::string pack = std::to_string(staticVo ? staticVo->id : 0);
  // The request id tells a claim from an unlock but not one cell from another. The flag limits the
  // reaction to cells that are waiting.
  if (claiming_ && tip->requestId == Opcodes::REQUEST_SHOUCHONG) {
    Debug::LogWarning("MeiRiChongZhiCell: the server refused the claim of pack " + pack + " (notice " +
                      std::to_string(tip->successType) + "); the button takes taps again");
    EndClaim();
  }
  if (unlocking_ && tip->requestId == Opcodes::REQUEST_CHONGZHI) {
    Debug::LogWarning("MeiRiChongZhiCell: the server refused the unlock of pack " + pack + " (notice " +
                      std::to_string(tip->successType) + "); the button takes taps again");
    EndUnlock();
  }
}

void MeiRiChongZhiCell::OnWaitTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::OnWaitTimeout, this, unused);
  Debug::LogWarning("MeiRiChongZhiCell: no answer for pack " + std::to_string(staticVo ? staticVo->id : 0) +
                    " within 10 s; its buttons take taps again");
  // One timer covers both waits, so both end here; the one that is not running leaves its button
  // alone.
  EndClaim();
  EndUnlock();
}

void MeiRiChongZhiCell::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::OnNetDrop, this, unused);
  Debug::LogWarning("MeiRiChongZhiCell: the connection was lost before pack " +
                    std::to_string(staticVo ? staticVo->id : 0) + " was answered; its buttons take taps again");
  // A request may have been lost with the connection, so neither button goes on waiting for an
  // answer.
  EndClaim();
  EndUnlock();
}

void MeiRiChongZhiCell::ListenNotice() {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::ListenNotice, this);
  // Claim and unlock share this pair of listeners, and the flag keeps the second wait from adding
  // them again.
  if (!noticeListening_) {
    noticeListening_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                        CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::OnNotice));
    EventCenter::instance().AddListener(GameEventTypeDefine::NetConnectError,
                                        CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::OnNetDrop));
  }
  // The latest request's 10 s count.
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    const TimeLineCall call = TimeLineCall::Make(this, &MeiRiChongZhiCell::OnWaitTimeout);
    // Removed before it is added, so the count restarts: a claim at 0 s followed by an unlock at 6
    // s gives a single timeout at 16 s for both.
    timeLine->RemoveTimeEvent(call);
    timeLine->AddTimeEvent(call, kWaitSeconds, {}, gameObject());
  }
}

void MeiRiChongZhiCell::EndClaim() {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::EndClaim, this);
  // Create and the other ends call this without knowing whether a claim is pending; if none is,
  // nothing is touched.
  if (!claiming_) return;
  claiming_ = false;
  SetTappable(btnMianFeiLingqu, true);
  // The listeners and the timer belong to both waits. While an unlock is pending they have to
  // stay, or its refusal and timeout would go unnoticed; the wait that ends last removes them.
  if (unlocking_) return;
  noticeListening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                         CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::OnNotice));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError,
                                         CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::OnNetDrop));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &MeiRiChongZhiCell::OnWaitTimeout));
}

void MeiRiChongZhiCell::EndUnlock() {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::EndUnlock, this);
  // Done ahead of the flag test, so the listener is gone after this call whether or not an unlock
  // was marked as pending.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI,
                                         CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::ShowNewRewIdOpen));
  if (!unlocking_) return;
  unlocking_ = false;
  SetTappable(btnByBar, true);
  // The counterpart of the test in EndClaim: a pending claim keeps the shared listeners and the
  // timer.
  if (claiming_) return;
  noticeListening_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                         CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::OnNotice));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError,
                                         CallBackFunctionWithObject::Make(this, &MeiRiChongZhiCell::OnNetDrop));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &MeiRiChongZhiCell::OnWaitTimeout));
}

void MeiRiChongZhiCell::SetTappable(const Engine::Ref<Engine::GameObject>& button, bool on) {
  VEYRUN_HOTFIX(&MeiRiChongZhiCell::SetTappable, button, on);
  Engine::GameObject* object = button.Get();
  // Only the collider changes, so a blocked button looks the same. A missing object or collider is
  // skipped.
  if (auto* collider = object ? object->GetComponent<Engine::Collider>() : nullptr) collider->enabled = on;
}

// ---------------------------------------------------------------------------------------------
// MeiRiChongZhiBar

Prefab::Node MeiRiChongZhiBar::Describe() {
  VEYRUN_HOTFIX(&MeiRiChongZhiBar::Describe);
  using namespace Prefab;
  using B = MeiRiChongZhiBar;
  return Node("MeiRiChongZhiBar")
      .Add(Widget().Size(660, 300), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .BindAt("cell0", &B::cell0)
      .BindAt("cell1", &B::cell1)
      .Children({
          MeiRiChongZhiCell::Describe("cell0").At(-kCellX, 0),
          MeiRiChongZhiCell::Describe("cell1").At(kCellX, 0),
      });
}

void MeiRiChongZhiBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&MeiRiChongZhiBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const MeiRiChongZhiRow* row = data.As<MeiRiChongZhiRow>();
  // A payload of the wrong type is treated as an empty row after the log: both cells get null and
  // hide.
  if (!row) Debug::LogError("MeiRiChongZhiBar: row data that is no pair of trail packs; the row is empty");
  // Left and right are places on the screen, not the order of the trail: in odd rows cell0 holds
  // the later pack.
  if (MeiRiChongZhiCell* cell = cell0.Get())
    cell->Create(row && row->left ? &*row->left : nullptr, row ? row->callBack : CallBackFunctionWithInt{});
  if (MeiRiChongZhiCell* cell = cell1.Get())
    cell->Create(row && row->right ? &*row->right : nullptr, row ? row->callBack : CallBackFunctionWithInt{});
}

// ---------------------------------------------------------------------------------------------
// MeiRiChongZhiComponent

Prefab::Node MeiRiChongZhiComponent::Describe() {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::Describe);
  using namespace Prefab;
  using C = MeiRiChongZhiComponent;
  // topPoint and btmPoint draw nothing; Fit measures the list's height between them.
  return Node("MeiRiChongZhiComponent")
      .Add(Script<C>())
      .BindAt("scrollView", &C::scrollView)
      .Children({
          Node("txtJieJingNum").At(-200, 470).Add(Label().Size(200, 30).FontSize(22).Depth(4), &C::txtJieJingNum),
          Node("txtShowTime").At(120, 470).Add(Label().Size(360, 30).FontSize(22).Depth(4), &C::txtShowTime),
          Node("topPoint").At(0, 430).Bind(&C::topPoint),
          Node("btmPoint").At(0, -470).Bind(&C::btmPoint),
          EndlessListNode("scrollView", 680, 800, 2),
      });
}

void MeiRiChongZhiComponent::Start() {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::Start, this);
  // The height is fitted before ShowView fills and scrolls the list.
  Fit();
  Listen(true);
  ShowView();
}

void MeiRiChongZhiComponent::Update() {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::Update, this);
  // ifOpen turns true in the first ShowView that finds its data, together with targetTime; before
  // that there is no moment to count down to.
  if (!ifOpen) return;
  SetText(txtShowTime, "[99FF4F]" + AITool::GetCountDownString3(targetTime) + "[FFFFFF]后重置礼包");
}

void MeiRiChongZhiComponent::OnDestroy() {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::OnDestroy, this);
  Listen(false);
}

void MeiRiChongZhiComponent::Listen(bool on) {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::Listen, this, on);
  // The flag keeps Start and OnDestroy balanced: the listener is added once at most, and removed
  // only if it was added.
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &MeiRiChongZhiComponent::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

void MeiRiChongZhiComponent::Fit() {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::Fit, this);
  // Without a measured height the earlier scrollHight stays in force.
  if (const std::optional<float> height = ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), btmPoint.Get()))
    scrollHight = *height;
}

void MeiRiChongZhiComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::ShowView, this, unused);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  const StaticEveryDayCZRewPool* trail = Trail();
  if (!pay || !trail) {
    Debug::LogError(std::string("MeiRiChongZhiComponent: no ") +
                    (pay ? "daily recharge table (Config/EveryDayCzReward)" : "recharge model") +
                    "; the trail stays as it was");
    return;
  }
  // The last claimed pack the table knows; an id it does not know is left out, said once.
  int32_t last = 0;
  // Runs from the back of the list to the first id with a row. With claims 1, 2 and 99 and no pack
  // 99, 99 is logged and last becomes 2.
  for (auto it = pay->everyDayCZReward.rbegin(); it != pay->everyDayCZReward.rend(); ++it) {
    if (trail->GetStaticDataVo(*it)) {
      last = *it;
      break;
    }
    if (!Contains(loggedUnknown_, *it)) {
      loggedUnknown_.push_back(*it);
      Debug::LogWarning("MeiRiChongZhiComponent: claimed pack " + std::to_string(*it) +
                        " is not in Config/EveryDayCzReward; the trail is placed without it");
    }
  }
  // The row of the last claimed pack as a negative number, because offsets fall as the list
  // scrolls down: last 4 gives -(3 / 2) = -1, last 5 gives -(4 / 2) = -2. This counts on ids that
  // run from 1 in table order.
  const int32_t firstRow = last > 0 ? -((last - 1) / 2) : 0;

  const auto handler = CallBackFunctionWithInt::Make(this, &MeiRiChongZhiComponent::ScrollViewJumpIds);
  const std::vector<Pack>& packs = trail->datapool;
  shownRows_.clear();
  EndlessScrollView* list = scrollView.Get();
  const Ui::Panel* clip = list ? list->panel.Get() : nullptr;
  // Read before Remove empties the list, so that a redraw can go back to the position the player
  // had scrolled to.
  const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
  if (list) list->Remove();
  // The condition guarantees the first pack of each row; only the second can be missing. With 7
  // packs, row 3 has index 6 on the right and an empty left half.
  for (size_t r = 0; 2 * r < packs.size(); ++r) {
    MeiRiChongZhiRow row;
    const auto at = [&](size_t k) { return k < packs.size() ? std::optional<Pack>(packs[k]) : std::nullopt; };
    // Odd rows are swapped, so the trail turns back at each end: 1 2, then 4 3, then 5 6. The
    // arrows of ShowViewJianTou depend on this layout and have to change with it.
    if (r % 2 == 0) {
      row.left = at(2 * r), row.right = at(2 * r + 1);
    } else {
      row.left = at(2 * r + 1), row.right = at(2 * r);
    }
    row.callBack = handler;
    // Recorded before row is moved into the payload below; 0 marks an empty half.
    shownRows_.emplace_back(row.left ? row.left->id : 0, row.right ? row.right->id : 0);
    if (list) list->AddChild(MeiRiChongZhiBar::kPrefabPath, Payload::Of(std::move(row)));
  }
  // Only the first complete draw jumps to the last claimed pack and sets the reset time. Later
  // ones restore the offset, so an answer from the server does not pull the list away from the
  // player.
  if (ifFirst) {
    ifFirst = false;
    if (list) list->MoveToOffset({offset.x, static_cast<float>(firstRow) * static_cast<float>(barHight)});
    ifOpen = true;
    const int64_t now = DataPool::instance ? DataPool::instance->GetServerTime() : 0;
    // 00:00 at UTC+8 on the day after the shown date of the server time.
    targetTime = Models::AtUtc8(Models::CivilDay(MyDateTime::ShownDateOfMs(now)) + 1, 0, 0);
  } else if (list) {
    list->MoveToOffset(offset);
  }
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  SetText(txtJieJingNum, std::to_string(role ? role->weimianjiejing : 0));
}

void MeiRiChongZhiComponent::ScrollViewJumpIds(int32_t id) {
  VEYRUN_HOTFIX(&MeiRiChongZhiComponent::ScrollViewJumpIds, this, id);
  const StaticEveryDayCZRewPool* trail = Trail();
  EndlessScrollView* list = scrollView.Get();
  if (!trail || !list) return;
  const std::vector<Pack>& packs = trail->datapool;
  // Searches by id and goes on with the position found, so unlike firstRow this does not depend on
  // ids without gaps.
  const auto found = std::find_if(packs.begin(), packs.end(), [id](const Pack& p) { return p.id == id; });
  if (found == packs.end()) {
    Debug::LogWarning("MeiRiChongZhiComponent: no pack " + std::to_string(id) + " to scroll to");
    return;
  }
  // Two packs share a row, so halving the index gives the row, and the swap in odd rows makes no
  // difference: index 5 gives row 2 and an offset of -2 * barHight.
  const auto row = static_cast<float>((found - packs.begin()) / 2);
  const Ui::Panel* clip = list->panel.Get();
  // The horizontal offset is kept, so the jump moves the list only vertically.
  const float x = clip ? clip->clipOffset().x : 0.0f;
  list->MoveToOffset({x, -row * static_cast<float>(barHight)});
}

}  // namespace Veyrun
