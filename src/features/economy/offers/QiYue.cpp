/*
 * Draws the contract cells and the claim-all button of the recharge screen, and turns taps into
 * claim packets or crystal purchases. One constant table ties a contract id to its fields in the
 * pay model, its reward list and its claim operation, and both classes work from those rows.
 * StateOf takes a fresh snapshot from the model for every redraw and every tap; no contract state
 * is kept in between. A tap does not redraw anything itself: the recharge answer comes through the
 * event center and calls ShowView on each listening object.
 */
#include "features/economy/offers/QiYue.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pay/CrystalSpend.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using Engine::Debug;

// The three contracts: name, end time, today's claim, daily reward, claim operation.
struct Contract {
  int32_t id;
  const char* name;
  // Pointers to members let the table name fields without holding a model. The object is supplied
  // at the read, as in pay->*contract->endTime, where contract->endTime is evaluated first.
  int64_t PayModel::*endTime;
  bool PayModel::*claimed;
  std::vector<DropVo> StaticShouChongVo::*reward;
  int32_t oprate;
};

// The order here is also the order in which claim-all sends. The loops pick up a new row by
// themselves, but a contract also needs a cell in QiYueComponent::Describe and a recharge item
// whose id equals the contract id.
constexpr std::array<Contract, 3> kContracts = {{
    {1, "地精贸易", &PayModel::yuekaEndTime, &PayModel::yuekaGet, &StaticShouChongVo::yuekaReward,
     ShouChongPacket::YUEKA},
    {2, "精灵宝库", &PayModel::jikaEndTime, &PayModel::jikaGet, &StaticShouChongVo::jikaReward, ShouChongPacket::JIKA},
    {3, "巨龙之谷", &PayModel::zskaEndTime, &PayModel::zskaGet, &StaticShouChongVo::zskaReward, ShouChongPacket::ZSKA},
}};

// Null for an id outside the table, which callers use as their validity test. The pointer leads
// into a static array, so it never goes stale.
const Contract* ContractOf(int32_t id) {
  for (const Contract& c : kContracts)
    if (c.id == id) return &c;
  return nullptr;
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

// The packet carries just the operation, so the caller has to check first that the contract is
// active and unclaimed. False means nothing was sent.
bool SendClaim(int32_t oprate) {
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Debug::LogError("QiYue: no entry object; the contract claim " + std::to_string(oprate) + " is not sent");
    return false;
  }
  ShouChongPacket packet;
  packet.oprate = oprate;
  main->Send(packet);
  return true;
}

Prefab::Node ActionButton(const char* name, float x, float y, const char* text) {
  using namespace Prefab;
  // Sprite and collider share the size 150 by 56, so the tappable area matches the picture; change
  // them together.
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(150, 56).Depth(3))
                       .Add(BoxCollider({150, 56, 0}))
                       .Add(Prefab::Button())
                       .Children({Node("Label").Add(Label(text).FontSize(22).Depth(4))}));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// QiYueCell

std::optional<QiYueState> QiYueCell::StateOf(int32_t id) {
  VEYRUN_HOTFIX(&QiYueCell::StateOf, id);
  const Contract* contract = ContractOf(id);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  if (!contract || !pay) return std::nullopt;
  // The values are copied out, so a held result does not follow later changes of the model; call
  // again for the current state.
  return QiYueState{id, contract->name, pay->*contract->endTime, pay->*contract->claimed, contract->oprate};
}

// The end is inclusive: with endTime 5000 a contract is active at 5000 and over at 5001.
// QiYueCell::ShowView tests the opposite, end < now, so both agree at the boundary and have to be
// changed together.
bool QiYueCell::Active(const QiYueState& state, int64_t now) {
  VEYRUN_HOTFIX(&QiYueCell::Active, state, now);
  return state.endTime >= now;
}

int64_t QiYueCell::Now() {
  VEYRUN_HOTFIX(&QiYueCell::Now);
  return DataPool::instance ? DataPool::instance->GetServerTime() : 0;
}

Prefab::Node QiYueCell::Describe(const std::string& name, int32_t contract) {
  VEYRUN_HOTFIX(&QiYueCell::Describe, name, contract);
  using namespace Prefab;
  using C = QiYueCell;
  Node drops = Node("dropItems").At(-150, -10);
  std::vector<Node> cells;
  for (int i = 0; i < kDropCells; ++i) {
    const std::string cell = "drop" + std::to_string(i);
    // With the parent at x -150 and a step of 115, the four cells stand at -150, -35, 80 and 195
    // within the contract cell.
    cells.push_back(DropItem::Describe(cell).At(static_cast<float>(i) * 115.0f, 0));
    // All four names are bound to the same vector field, and each must match the name given to its
    // child.
    drops.BindAt(cell, &C::dropItems);
  }
  drops.Children(std::move(cells));
  std::vector<Node> parts;
  parts.push_back(Node("bg").Add(Sprite().Size(640, 220).Depth(2)));
  parts.push_back(Node("txtTime").At(200, 70).Add(Label().Size(200, 30).FontSize(22).Depth(4), &C::txtTime));
  parts.push_back(std::move(drops));
  // Claim, sign and the claimed mark share one spot because ShowView shows exactly one of them at
  // a time. Renew sits 60 higher, since it can appear together with claim or the mark.
  parts.push_back(ActionButton("btnLingQu", 230, -40, "领取").Bind(&C::btnLingQu));
  parts.push_back(ActionButton("btnQianYue", 230, -40, "签订").Bind(&C::btnQianYue));
  parts.push_back(ActionButton("btnXuQian", 230, 20, "续签").Bind(&C::btnXuQian));
  parts.push_back(Node("objYiLingQu").At(230, -40).Add(Sprite().Size(120, 56).Depth(4)).Bind(&C::objYiLingQu));
  // In the cells of contracts 1 and 2 both title references stay unbound.
  if (contract == kLifelong) {
    parts.push_back(Node("objTitle").At(-200, 80).Add(Sprite().Size(200, 40).Depth(4)).Bind(&C::objTitle));
    parts.push_back(
        Node("objTitleInReview").At(-200, 80).Add(Sprite().Size(200, 40).Depth(4)).Bind(&C::objTitleInReview));
  }
  // Start and ShowView look everything up by the id set here; left at its default of 1, any cell
  // would act as contract 1.
  return std::move(Node(name)
                       .Add(Widget().Size(640, 220), &C::widget)
                       .Add(Script<C>([contract](C& cell) { cell.id = contract; }))
                       .Children(std::move(parts)));
}

void QiYueCell::Start() {
  VEYRUN_HOTFIX(&QiYueCell::Start, this);
  Engine::Ref<QiYueCell> self(this);
  // One handler serves all three buttons, and BtnClick tells them apart by the object clicked. It
  // holds a tracked reference rather than this, so a click after the cell is gone does nothing.
  const auto click = [self](Engine::GameObject* clicked) {
    if (QiYueCell* cell = self.Get()) cell->BtnClick(clicked);
  };
  BindClick(btnLingQu.Get(), click);
  BindClick(btnQianYue.Get(), click);
  BindClick(btnXuQian.Get(), click);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiPool* items = tables ? tables->staticChongZhiPool.get() : nullptr;
  // The contract id doubles as the key of the recharge table: contract 2 is signed with recharge
  // item 2. The row is copied into the cell, so a later tap does not search the table again.
  const StaticChongZhiVo* item = items ? items->GetStaticDataVo(id) : nullptr;
  if (item) staticChongZhiVo = *item;
  const StaticShouChongPool* rewards = tables ? tables->staticShouChongPool.get() : nullptr;
  // The first row carries the reward lists of all three contracts; the contract's table entry
  // picks one. This has to be filled before the first ShowView, which reads it.
  if (rewards && !rewards->datapool.empty()) staticShouChongVo = rewards->datapool.front();
  // An id outside the table is not reported here, because ShowView logs it.
  if (ContractOf(id) && !item)
    Debug::LogError("QiYueCell: contract " + std::to_string(id) +
                    " has no recharge item in Config/ChongZhi; it cannot be signed");
  Listen(true);
  ShowView();
}

void QiYueCell::OnDestroy() {
  VEYRUN_HOTFIX(&QiYueCell::OnDestroy, this);
  Listen(false);
}

void QiYueCell::Listen(bool on) {
  VEYRUN_HOTFIX(&QiYueCell::Listen, this, on);
  // Repeating a call with the same value does nothing, so the listener is never added twice, and a
  // cell destroyed before its Start removes nothing.
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &QiYueCell::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

void QiYueCell::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&QiYueCell::ShowView, this, unused);
  const Contract* contract = ContractOf(id);
  if (!contract) {
    // ShowView runs again on each recharge answer, so the flag keeps this error to one log line
    // per cell.
    if (!loggedOutside_) {
      loggedOutside_ = true;
      Debug::LogError("QiYueCell: contract " + std::to_string(id) + " is none of 1 to 3; the cell is not shown");
    }
    gameObject()->SetActive(false);
    return;
  }
  const std::optional<QiYueState> state = StateOf(id);
  // Without a state the end time is taken as 1: past for any real server time, yet not 0, which
  // means never signed. Contract 1 would then show the sign button and the expired text.
  const int64_t end = state ? state->endTime : 1;
  const bool claimed = state && state->claimed;
  const int64_t now = Now();

  if (end < now) {
    ShowObject(btnQianYue, true);
    ShowObject(btnXuQian, false);
    ShowObject(btnLingQu, false);
    ShowObject(objYiLingQu, false);
    if (Ui::Label* time = txtTime.Get()) {
      // An end time of 0 gets no text, while a past one such as 1000 gets the expired text.
      // Contract 3 gets none in either case.
      const bool shown = end != 0 && id != kLifelong;
      time->gameObject()->SetActive(shown);
      if (shown) time->text = "已经到期";
    }
  } else {
    ShowObject(btnQianYue, false);
    if (id == kLifelong) {
      ShowObject(btnXuQian, false);
      if (Ui::Label* time = txtTime.Get()) time->gameObject()->SetActive(true);
      SetText(txtTime, "");
    } else {
      ShowObject(btnXuQian, true);
      // Days are rounded down: with 200000 s left, 200000 / 86400 gives 2, and during the last day
      // the text says 0 although the contract still runs.
      const int64_t seconds = std::max<int64_t>(end / 1000 - now / 1000, 0);
      if (Ui::Label* time = txtTime.Get()) time->gameObject()->SetActive(true);
      SetText(txtTime, "剩余" + std::to_string(seconds / kDaySeconds) + "天");
    }
    ShowObject(btnLingQu, !claimed);
    ShowObject(objYiLingQu, claimed);
  }
  if (id == kLifelong && objTitle) {
    const GameMain* main = GameMain::instance.Get();
    // Without an entry object the normal title is shown.
    const bool inReview = main && main->inReview;
    ShowObject(objTitle, !inReview);
    ShowObject(objTitleInReview, inReview);
  }
  std::vector<IDropItem*> slots;
  // Unset references are skipped, so the list can hold fewer than kDropCells slots.
  for (const auto& ref : dropItems)
    if (DropItem* drop = ref.Get()) slots.push_back(drop);
  static const std::vector<DropVo> kNone;
  // The list is bound by reference, not copied, which is why the empty fallback is a static that
  // outlives this call.
  const std::vector<DropVo>& reward = staticShouChongVo ? (*staticShouChongVo).*contract->reward : kNone;
  DropVo::InitDropItemList(reward, slots);
}

void QiYueCell::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&QiYueCell::BtnClick, this, clicked);
  if (!clicked) return;
  // The state is read again because the contract may have ended or been claimed since the buttons
  // were drawn; a late tap on claim then sends nothing.
  const std::optional<QiYueState> state = StateOf(id);
  if (!state) return;
  if (clicked == btnLingQu.Get()) {
    if (Active(*state, Now()) && !state->claimed) SendClaim(state->oprate);
    return;
  }
  if (clicked == btnQianYue.Get() || clicked == btnXuQian.Get()) {
    if (!staticChongZhiVo) {
      Debug::LogError("QiYueCell: contract " + std::to_string(id) + " has no recharge item; nothing is offered");
      return;
    }
    // Signing and renewing take the same path, with the same item and price. For contract 1 the
    // question reads 位面结晶签订地精贸易契约？
    CrystalSpend::Spend(staticChongZhiVo->id, staticChongZhiVo->rmb, "位面结晶签订" + state->name + "契约？");
  }
}

// ---------------------------------------------------------------------------------------------
// QiYueComponent

Prefab::Node QiYueComponent::Describe() {
  VEYRUN_HOTFIX(&QiYueComponent::Describe);
  using namespace Prefab;
  using C = QiYueComponent;
  // The cells are 220 high and 240 apart, which leaves a gap of 20. The claim-all button and its
  // claimed mark share a spot, as ShowView shows only one of them.
  return Node("QiYueComponent")
      .Add(Script<C>())
      .Children({
          QiYueCell::Describe("cell1", 1).At(0, 320),
          QiYueCell::Describe("cell2", 2).At(0, 80),
          QiYueCell::Describe("cell3", 3).At(0, -160),
          ActionButton("btnYiJianLingQu", 0, -420, "一键领取").Bind(&C::btnYiJianLingQu),
          Node("btnYiLingQu").At(0, -420).Add(Sprite().Size(150, 56).Depth(3)).Bind(&C::btnYiLingQu),
      });
}

void QiYueComponent::Start() {
  VEYRUN_HOTFIX(&QiYueComponent::Start, this);
  Engine::Ref<QiYueComponent> self(this);
  BindClick(btnYiJianLingQu.Get(), [self](Engine::GameObject* clicked) {
    if (QiYueComponent* c = self.Get()) c->BtnClick(clicked);
  });
  Listen(true);
  ShowView();
}

void QiYueComponent::OnDestroy() {
  VEYRUN_HOTFIX(&QiYueComponent::OnDestroy, this);
  // The event carries a reference to this component and goes out before the listener is removed.
  EventCenter::instance().CallEvent(GameEventTypeDefine::CloseMainBtns, Payload::Of(Engine::Ref<QiYueComponent>(this)));
  Listen(false);
}

void QiYueComponent::Listen(bool on) {
  VEYRUN_HOTFIX(&QiYueComponent::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &QiYueComponent::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

void QiYueComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&QiYueComponent::ShowView, this, unused);
  const int64_t now = QiYueCell::Now();
  // One active, unclaimed contract is enough: with 1 claimed, 2 expired and 3 unclaimed, the
  // button shows. With no contract active the mark shows instead.
  bool waiting = false;
  for (const Contract& c : kContracts) {
    const std::optional<QiYueState> state = QiYueCell::StateOf(c.id);
    if (state && QiYueCell::Active(*state, now) && !state->claimed) waiting = true;
  }
  ShowObject(btnYiJianLingQu, waiting);
  ShowObject(btnYiLingQu, !waiting);
}

void QiYueComponent::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&QiYueComponent::BtnClick, this, clicked);
  if (!clicked || clicked != btnYiJianLingQu.Get()) return;
  // One time is used for the whole loop, so the contracts are all judged at the same moment.
  const int64_t now = QiYueCell::Now();
  // In the order of the claim operations, 2, 3, 4.
  for (const Contract& c : kContracts) {
    const std::optional<QiYueState> state = QiYueCell::StateOf(c.id);
    // The test is the one ShowView uses, so the button and what it sends agree. Each contract gets
    // its own packet: with 1 and 3 waiting, two go out, with operations 2 and 4.
    if (state && QiYueCell::Active(*state, now) && !state->claimed) SendClaim(state->oprate);
  }
}

}  // namespace Veyrun
