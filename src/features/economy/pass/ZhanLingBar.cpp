/*
 * Builds and drives one row of the pass list. Create stores a copy of the level's table data, and
 * ShowView draws it against the level, the pay flag and the claimed lists of the pass model. A tap
 * runs through BtnClick, which sends the claim and then opens a wait made of claiming_,
 * switched-off colliders, two event listeners and a timer. EndClaim closes that wait on a redraw,
 * a notice, a lost connection, the timeout or the row's destruction. The claim itself marks
 * nothing: the claimed mark appears once ShowView finds the level in the model's lists.
 */
#include "features/economy/pass/ZhanLingBar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/pass/ZhanLingHeader.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "models/events/ZhanLingModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using B = ZhanLingBar;

// A linear search, so the claimed levels may come in any order; an empty list simply means nothing
// is claimed.
bool Has(const std::vector<int32_t>& levels, int32_t level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// The reward cells of one track: "<name>0", "<name>1", … bound in order.
Prefab::Node Cells(const char* name, float x, std::vector<Engine::Ref<DropItem>> B::*field) {
  using namespace Prefab;
  Node cells = Node(name).At(x, 0);
  std::vector<Node> slots;
  for (int i = 0; i < B::kRewardCells; ++i) {
    const std::string cell = std::string(name) + std::to_string(i);
    // With cells 110 apart, the free track at -180 has cells at -180 and -70, whose middle is
    // -125, where Describe puts its button and mark. The paid track at 120 has cells at 120 and
    // 230 with the middle at 175. Another spacing or cell count moves these middles.
    slots.push_back(DropItem::Describe(cell).At(static_cast<float>(i) * 110.0f, 0));
    // The binding goes by name, so it must use the same string that DropItem::Describe got; the
    // vector's order is the order of these calls.
    cells.BindAt(cell, field);
  }
  cells.Children(std::move(slots));
  return cells;
}

// The collider sits on the bound node itself because SetClaimable looks for it there with
// GetComponent, which does not search children.
Prefab::Node ClaimButton(const char* name, float x, Engine::Ref<Engine::GameObject> B::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -50)
                       .Add(Sprite().Size(120, 50).Depth(4))
                       .Add(BoxCollider({120, 50, 0}))
                       .Add(Button())
                       .Bind(field)
                       .Children({Node("Label").Add(Label("领取").FontSize(20).Depth(5))}));
}

// A mark has no collider or button, so it takes no taps; its depth of 6 is above the claim
// button's sprite (4) and label (5).
Prefab::Node Mark(const char* name, float x, float y, Engine::Ref<Engine::GameObject> B::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Sprite().Size(100, 40).Depth(6)).Bind(field));
}

// Shows a track's rewards; the first cell is the one that carries the effect and the grey.
void ShowTrack(const std::vector<Engine::Ref<DropItem>>& cells, const std::vector<DropVo>& rewards, bool reached,
               bool claimed) {
  std::vector<IDropItem*> items;
  // A cell that does not resolve still goes in as null, which keeps the later cells at their own
  // positions.
  for (const auto& cell : cells) items.push_back(cell.Get());
  DropVo::InitDropItemList(rewards, items);
  DropItem* first = cells.empty() ? nullptr : cells.front().Get();
  if (!first) return;
  // The effect follows `reached` alone, so claiming a reward does not switch it off. Both this and
  // the grey are set on every call, on or off, so a row that gets another level does not keep the
  // old look.
  if (Engine::Transform* effects = first->groupEft.Get()) effects->gameObject()->SetActive(reached);
  AITool::SetImgGrey(first->gameObject(), claimed);
}

}  // namespace

Prefab::Node ZhanLingBar::Describe() {
  VEYRUN_HOTFIX(&ZhanLingBar::Describe);
  using namespace Prefab;
  return Node("ZhanLingBar")
      .Add(Widget().Size(700, 160), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(700, 150).Depth(2)),
          Node("objYiKaiQi").At(-300, 0).Add(Sprite().Size(80, 80).Depth(3)).Bind(&B::objYiKaiQi),
          Node("objWeiKaiQi").At(-300, 0).Add(Sprite().Size(80, 80).Depth(3)).Bind(&B::objWeiKaiQi),
          Node("txtLevel").At(-300, 0).Add(Label().Size(80, 40).FontSize(26).Depth(4), &B::txtLevel),
          Node("objExp").At(-300, -80).Add(Sprite().Size(10, 80).Depth(1)).Bind(&B::objExp),
          Cells("itemFree", -180, &B::itemFree),
          ClaimButton("btnLingQuFree", -125, &B::btnLingQuFree),
          Mark("objYiLingQuFree", -125, 0, &B::objYiLingQuFree),
          Cells("itemPay", 120, &B::itemPay),
          ClaimButton("btnLingQuPay", 175, &B::btnLingQuPay),
          Mark("objYiLingQuPay", 175, 0, &B::objYiLingQuPay),
          Mark("objPayLock", 175, 40, &B::objPayLock),
      });
}

void ZhanLingBar::Start() {
  VEYRUN_HOTFIX(&ZhanLingBar::Start, this);
  EndlessScrollBar::Start();
  // The handlers hold a Ref and resolve it at the tap, so a tap does nothing once the row no
  // longer resolves.
  Engine::Ref<ZhanLingBar> self(this);
  for (Engine::GameObject* button : {btnLingQuFree.Get(), btnLingQuPay.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (ZhanLingBar* bar = self.Get()) bar->BtnClick(clicked);
    });
}

void ZhanLingBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&ZhanLingBar::Create, this, data);
  EndlessScrollBar::Create(data);
  // The level is copied into the row, because later redraws and taps read it after the payload is
  // gone. ShowView follows in both cases, so wrong data clears what the row showed before.
  if (const StaticZhanLingVo* row = data.As<StaticZhanLingVo>()) {
    staticZhanLingVo = *row;
  } else {
    Engine::Debug::LogError("ZhanLingBar: row data that is no pass level; the row is blank");
    staticZhanLingVo.reset();
  }
  ShowView();
}

void ZhanLingBar::ShowView() {
  VEYRUN_HOTFIX(&ZhanLingBar::ShowView, this);
  // A redraw is the answer a claim waits for.
  EndClaim();
  const ZhanLingModel* model = ZhanLingHeader::Model();
  // The index counts from 0, so 49 is the 50th row. This comes before the early return below, so a
  // blank row shows its link by the same rule.
  ShowObject(objExp, index != kLinklessIndex);
  // Without a level or a model, each state object is hidden by hand; returning alone would leave
  // the previous level's buttons and marks on screen.
  if (!staticZhanLingVo || !model) {
    if (Ui::Label* label = txtLevel.Get()) label->text.clear();
    ShowTrack(itemFree, {}, false, false);
    ShowTrack(itemPay, {}, false, false);
    for (const auto* object :
         {&btnLingQuFree, &btnLingQuPay, &objYiLingQuFree, &objYiLingQuPay, &objYiKaiQi, &objWeiKaiQi, &objPayLock})
      ShowObject(*object, false);
    return;
  }
  const int32_t level = staticZhanLingVo->id;
  // With the pass at level 10, row 10 counts as reached and row 11 does not.
  const bool reached = model->level >= level;
  if (Ui::Label* label = txtLevel.Get()) label->text = std::to_string(level);
  ShowObject(objYiKaiQi, reached);
  ShowObject(objWeiKaiQi, !reached);
  ShowObject(objPayLock, !model->pay);

  const bool freeClaimed = Has(model->normalRewards, level);
  ShowTrack(itemFree, staticZhanLingVo->reward1, reached, freeClaimed);
  ShowObject(objYiLingQuFree, freeClaimed);
  ShowObject(btnLingQuFree, !freeClaimed && reached);

  const bool payClaimed = Has(model->rmbRewards, level);
  ShowTrack(itemPay, staticZhanLingVo->reward2, reached, payClaimed);
  ShowObject(objYiLingQuPay, payClaimed);
  // The paid claim needs one condition more than the free one. At pass level 10 without the paid
  // track, an unclaimed row 8 offers the free button but shows only the lock on the paid side.
  ShowObject(btnLingQuPay, !payClaimed && reached && model->pay);
}

void ZhanLingBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&ZhanLingBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // claiming_ covers both tracks, so while the free claim waits, the paid one of the same row
  // cannot be sent either.
  if (!clicked || !staticZhanLingVo || claiming_) return;
  int32_t operate = 0;
  if (clicked == btnLingQuFree.Get())
    operate = ZhanLingPacket::LINGQU_NORMAL;
  else if (clicked == btnLingQuPay.Get())
    operate = ZhanLingPacket::LINGQU_PAY;
  else
    return;
  // The wait starts only after a successful send; a failed one leaves the buttons live and
  // registers nothing that would have to be undone.
  if (!ZhanLingHeader::Send(operate, staticZhanLingVo->id, "ZhanLingBar")) return;
  claiming_ = true;
  SetClaimable(false);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                      CallBackFunctionWithObject::Make(this, &ZhanLingBar::OnNotice));
  EventCenter::instance().AddListener(GameEventTypeDefine::NetConnectError,
                                      CallBackFunctionWithObject::Make(this, &ZhanLingBar::OnNetDrop));
  // The timer is registered with the row's game object, and EndClaim removes it by the same object
  // and method.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &ZhanLingBar::OnClaimTimeout), kClaimTimeoutSeconds, {},
                           gameObject());
}

// The wait must end before the row goes, as the listeners and the timer were made with `this`.
void ZhanLingBar::OnDestroy() {
  VEYRUN_HOTFIX(&ZhanLingBar::OnDestroy, this);
  EndClaim();
  EndlessScrollBar::OnDestroy();
}

void ZhanLingBar::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBar::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  // The notice is read from the shared tipData, not from the payload, so tipData must be filled
  // before the event is raised.
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // The reward notice of a granted claim comes before the pass state that redraws the row.
  if (!tip || tip->requestId != Opcodes::REQUEST_ZHANLING || tip->successType == 1) return;
  Engine::Debug::LogWarning("ZhanLingBar: the server answered the claim of level " +
                            std::to_string(staticZhanLingVo ? staticZhanLingVo->id : 0) + " with notice " +
                            std::to_string(tip->successType) + "; the buttons take taps again");
  EndClaim();
}

void ZhanLingBar::OnClaimTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBar::OnClaimTimeout, this, unused);
  // The 10 s in the text is written out by hand; keep it in step with kClaimTimeoutSeconds.
  Engine::Debug::LogWarning("ZhanLingBar: no answer to the claim of level " +
                            std::to_string(staticZhanLingVo ? staticZhanLingVo->id : 0) +
                            " within 10 s; the buttons take taps again");
  EndClaim();
}

void ZhanLingBar::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&ZhanLingBar::OnNetDrop, this, unused);
  Engine::Debug::LogWarning("ZhanLingBar: the connection was lost before the claim of level " +
                            std::to_string(staticZhanLingVo ? staticZhanLingVo->id : 0) +
                            " was answered; the buttons take taps again");
  EndClaim();
}

// Can be called at any time and more than once. The colliders come back on even when no claim is
// open, while the rest runs only for an open one.
void ZhanLingBar::EndClaim() {
  VEYRUN_HOTFIX(&ZhanLingBar::EndClaim, this);
  SetClaimable(true);
  if (!claiming_) return;
  claiming_ = false;
  // These removals mirror the registrations in BtnClick; a listener added there needs its
  // counterpart here, or it outlives the claim.
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                         CallBackFunctionWithObject::Make(this, &ZhanLingBar::OnNotice));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError,
                                         CallBackFunctionWithObject::Make(this, &ZhanLingBar::OnNetDrop));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &ZhanLingBar::OnClaimTimeout));
}

// Switches the colliders only and leaves visibility to ShowView, so a hidden button stays hidden
// when its collider comes back on.
void ZhanLingBar::SetClaimable(bool on) {
  VEYRUN_HOTFIX(&ZhanLingBar::SetClaimable, this, on);
  for (Engine::GameObject* button : {btnLingQuFree.Get(), btnLingQuPay.Get()})
    if (auto* collider = button ? button->GetComponent<Engine::Collider>() : nullptr) collider->enabled = on;
}

}  // namespace Veyrun
