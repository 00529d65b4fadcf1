/*
 * Draws the cumulative-recharge tiers and sends their claims. LeiChongComponent rebuilds the list
 * on every recharge answer: it reads the stage and total from PayModel, asks the table for the
 * matching tiers and adds one LeiChongBar per tier. Each row copies its tier in Create and draws
 * it in Show against the model's current total and claimed list, which rows read but never change.
 * A tap locks the row and sends the claim; a redraw, a notice, a timeout, a lost connection or
 * destruction releases it through EndClaim.
 */
#include "features/economy/pay/LeiChong.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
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
using Vo = StaticChongZhiActiveVo;

// The cumulative total and the claimed thresholds; zero and none without a model.
int32_t Total() {
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  return pay ? pay->rmb : 0;
}

// The argument must be a tier's week, not its id: leijiChongReward is matched against the same
// number that BtnClick sends as the packet's id.
bool Claimed(int32_t week) {
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  return pay &&
         std::find(pay->leijiChongReward.begin(), pay->leijiChongReward.end(), week) != pay->leijiChongReward.end();
}

void SetText(const Engine::Ref<Ui::Label>& label, std::string text) {
  if (Ui::Label* l = label.Get()) l->text = std::move(text);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// LeiChongBar

Prefab::Node LeiChongBar::Describe() {
  VEYRUN_HOTFIX(&LeiChongBar::Describe);
  using namespace Prefab;
  using B = LeiChongBar;
  // Cells stand 110 apart from -100, so with the parent at -120 their row positions are -220,
  // -110, 0 and 110, left of the button at 240.
  Node cells = Node("drops").At(-120, -20);
  std::vector<Node> slots;
  for (int i = 0; i < kDropCells; ++i) {
    const std::string name = "drop" + std::to_string(i);
    slots.push_back(DropItem::Describe(name).At(static_cast<float>(i) * 110.0f - 100.0f, 0));
    // Bound in slot order, because Show pairs drops[i] with reward[i].
    cells.BindAt(name, &B::drops);
  }
  cells.Children(std::move(slots));
  return Node("LeiChongBar")
      .Add(Widget().Size(660, 170), &EndlessScrollBar::widget)
      .Add(Script<B>())
      .Children({
          Node("bg").Add(Sprite().Size(660, 160).Depth(2)),
          Node("txtDangwei").At(-270, 50).Add(Label().Size(100, 30).FontSize(22).Depth(3), &B::txtDangwei),
          Node("txtTarget").At(-60, 55).Add(Label().Size(300, 30).FontSize(22).Depth(3), &B::txtTarget),
          Node("txtNow").At(150, 55).Add(Label().Size(150, 30).FontSize(22).Depth(3), &B::txtNow),
          std::move(cells),
          Node("btnLingqu")
              .At(240, -20)
              .Add(Sprite().Size(140, 60).Depth(3))
              .Add(BoxCollider({140, 60, 0}))
              .Add(Button())
              .Bind(&B::btnLingqu)
              .Children({
                  Node("Label").Add(Label("领取").FontSize(22).Depth(4)),
                  Node("redpoint").At(60, 22).Add(Sprite().Size(24, 24).Depth(5)).Bind(&B::redpoint),
              }),
          Node("objYiLingQu").At(240, -20).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objYiLingQu),
          Node("objWeiWanCheng").At(240, -20).Add(Sprite().Size(120, 60).Depth(3)).Bind(&B::objWeiWanCheng),
      });
}

void LeiChongBar::Start() {
  VEYRUN_HOTFIX(&LeiChongBar::Start, this);
  EndlessScrollBar::Start();
  // The click handler holds a Ref instead of this, so a tap that arrives after the row is gone
  // finds null and does nothing.
  Engine::Ref<LeiChongBar> self(this);
  BindClick(btnLingqu.Get(), [self](Engine::GameObject* clicked) {
    if (LeiChongBar* bar = self.Get()) bar->BtnClick(clicked);
  });
}

void LeiChongBar::OnDestroy() {
  VEYRUN_HOTFIX(&LeiChongBar::OnDestroy, this);
  // An open claim has two listeners and a timer aimed at this row; they are taken down here so
  // that none of them calls into a destroyed object.
  EndClaim();
  EndlessScrollBar::OnDestroy();
}

void LeiChongBar::Create(const Payload& data) {
  VEYRUN_HOTFIX(&LeiChongBar::Create, this, data);
  EndlessScrollBar::Create(data);
  const Vo* tier = data.As<Vo>();
  if (tier) {
    // A copy, so later redraws and the claim itself do not depend on how long the payload lives.
    staticVo = *tier;
  } else {
    Debug::LogError("LeiChongBar: row data that is no cumulative-recharge tier; the row is blank");
    // Without the reset, a row created a second time with bad data would go on showing, and
    // claiming, its previous tier.
    staticVo.reset();
  }
  Show();
}

void LeiChongBar::Show() {
  VEYRUN_HOTFIX(&LeiChongBar::Show, this);
  // A redraw is the answer a claim waits for.
  EndClaim();
  ShowObject(redpoint, false);
  if (!staticVo) {
    SetText(txtDangwei, "");
    SetText(txtTarget, "");
    SetText(txtNow, "");
    for (const auto& cell : drops)
      if (DropItem* drop = cell.Get()) drop->Create(nullptr);
    ShowObject(btnLingqu, false);
    ShowObject(objYiLingQu, false);
    ShowObject(objWeiWanCheng, false);
    return;
  }
  const Vo& tier = *staticVo;
  const int32_t total = Total();
  SetText(txtDangwei, tier.icon);
  // Cells past the last reward get null, which clears what an earlier tier left there. With two
  // rewards, cells 0 and 1 are filled and cells 2 and 3 are emptied.
  for (size_t i = 0; i < drops.size(); ++i)
    if (DropItem* drop = drops[i].Get()) drop->Create(i < tier.reward.size() ? &tier.reward[i] : nullptr);
  SetText(txtTarget, "打赏" + std::to_string(tier.week) + "以上可领取");
  SetText(txtNow, "(" + std::to_string(total) + "/" + std::to_string(tier.week) + ")");

  // Claimed wins over the total, so exactly one of the three state objects is on. For a week of
  // 500, a total of 300 shows objWeiWanCheng, a total of 500 already shows btnLingqu, and a
  // claimed tier shows objYiLingQu whatever the total.
  const bool claimed = Claimed(tier.week);
  const bool reached = !claimed && total >= tier.week;
  ShowObject(btnLingqu, reached);
  ShowObject(objYiLingQu, claimed);
  ShowObject(objWeiWanCheng, !claimed && !reached);
  if (Ui::Label* now = txtNow.Get()) {
    now->color = claimed ? colorGray : (reached ? colorActive1 : colorActive2);
    now->gameObject()->SetActive(!claimed);
  }
  // Runs after the Create calls above, so the claimed state has the last word on whether a cell's
  // effects are visible.
  for (const auto& cell : drops)
    if (DropItem* drop = cell.Get())
      if (Engine::Transform* effects = drop->groupEft.Get()) effects->gameObject()->SetActive(!claimed);
  ShowObject(redpoint, reached);
}

void LeiChongBar::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&LeiChongBar::BtnClick, this, clicked);
  EndlessScrollBar::BtnClick(clicked);
  // The null test comes first because an unbound button is null too, and the two would compare
  // equal. claiming_ backs up the disabled collider: a tap that gets here by another way still
  // sends no second claim.
  if (!clicked || clicked != btnLingqu.Get() || !staticVo || claiming_) return;
  GameMain* main = GameMain::instance.Get();
  // Leaves before claiming_ is set, so the row is not locked waiting for an answer to a claim that
  // was never sent.
  if (!main) {
    Debug::LogError("LeiChongBar: no entry object; the claim of tier " + std::to_string(staticVo->week) +
                    " is not sent");
    return;
  }
  ShouChongPacket packet;
  packet.oprate = ShouChongPacket::LEICHONG;
  packet.id = staticVo->week;
  main->Send(packet);
  // From here the claim is open. Whatever is registered below needs its counterpart in EndClaim,
  // which removes nothing unless claiming_ is set.
  claiming_ = true;
  SetClaimable(false);
  EventCenter::instance().AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                      CallBackFunctionWithObject::Make(this, &LeiChongBar::OnNotice));
  EventCenter::instance().AddListener(GameEventTypeDefine::NetConnectError,
                                      CallBackFunctionWithObject::Make(this, &LeiChongBar::OnNetDrop));
  // Without a timeline there is no timeout, and the claim then ends only by redraw, notice, lost
  // connection or destruction.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &LeiChongBar::OnClaimTimeout), kClaimTimeoutSeconds, {},
                           gameObject());
}

// The notice is read from DataPool's tipData, not from the argument. The event is shared by all
// requests, so answers to anything but REQUEST_SHOUCHONG are passed over. Type 1 keeps the button
// locked, since releasing it before the redraw would let the player tap a tier that was just
// granted.
void LeiChongBar::OnNotice(const Payload& unused) {
  VEYRUN_HOTFIX(&LeiChongBar::OnNotice, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // The reward notice of a granted claim comes before the recharge answer that redraws the row.
  if (!tip || tip->requestId != Opcodes::REQUEST_SHOUCHONG || tip->successType == 1) return;
  Debug::LogWarning("LeiChongBar: the server answered the claim of tier " +
                    std::to_string(staticVo ? staticVo->week : 0) + " with notice " + std::to_string(tip->successType) +
                    "; the button takes taps again");
  EndClaim();
}

// The logged text spells out the value of kClaimTimeoutSeconds, so the two change together. An
// answer that comes later still redraws the list, because the component listens on its own.
void LeiChongBar::OnClaimTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&LeiChongBar::OnClaimTimeout, this, unused);
  Debug::LogWarning("LeiChongBar: no answer to the claim of tier " + std::to_string(staticVo ? staticVo->week : 0) +
                    " within 10 s; the button takes taps again");
  EndClaim();
}

void LeiChongBar::OnNetDrop(const Payload& unused) {
  VEYRUN_HOTFIX(&LeiChongBar::OnNetDrop, this, unused);
  Debug::LogWarning("LeiChongBar: the connection was lost before the claim of tier " +
                    std::to_string(staticVo ? staticVo->week : 0) + " was answered; the button takes taps again");
  EndClaim();
}

// May be called at any time, any number of times. The collider is switched on before the claiming_
// test, so every redraw leaves a tappable button even when no claim was open. The callbacks are
// made anew from the same object and method as in BtnClick; those pairs must stay identical for
// the removal to find them.
void LeiChongBar::EndClaim() {
  VEYRUN_HOTFIX(&LeiChongBar::EndClaim, this);
  SetClaimable(true);
  if (!claiming_) return;
  claiming_ = false;
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE,
                                         CallBackFunctionWithObject::Make(this, &LeiChongBar::OnNotice));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::NetConnectError,
                                         CallBackFunctionWithObject::Make(this, &LeiChongBar::OnNetDrop));
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &LeiChongBar::OnClaimTimeout));
}

// Touches only the collider: the button stays visible but takes no taps. Whether it is shown at
// all is decided in Show.
void LeiChongBar::SetClaimable(bool on) {
  VEYRUN_HOTFIX(&LeiChongBar::SetClaimable, this, on);
  Engine::GameObject* button = btnLingqu.Get();
  if (auto* collider = button ? button->GetComponent<Engine::Collider>() : nullptr) collider->enabled = on;
}

// ---------------------------------------------------------------------------------------------
// LeiChongComponent

Prefab::Node LeiChongComponent::Describe() {
  VEYRUN_HOTFIX(&LeiChongComponent::Describe);
  using namespace Prefab;
  using C = LeiChongComponent;
  return Node("LeiChongComponent")
      .At(0, -60)
      .Add(Script<C>())
      .BindAt("scrollView", &C::scrollView)
      .Children({
          Node("txtProgress").At(0, 400).Add(Label().Size(300, 30).FontSize(22).Depth(4), &C::txtProgress),
          Node("imgProgress").At(0, 370).Add(Sprite().Size(560, 20).Depth(3).Fill(0), &C::imgProgress),
          Node("topPoint").At(0, 330).Bind(&C::topPoint),
          Node("btmPoint").At(0, -470).Bind(&C::btmPoint),
          EndlessListNode("scrollView", 680, 700, 2),
      });
}

// The list is fitted before rows go in, so they are placed in the final area. The first ShowView
// draws from the model as it stands, without waiting for a recharge answer.
void LeiChongComponent::Start() {
  VEYRUN_HOTFIX(&LeiChongComponent::Start, this);
  Fit();
  Listen(true);
  ShowView();
}

void LeiChongComponent::OnDestroy() {
  VEYRUN_HOTFIX(&LeiChongComponent::OnDestroy, this);
  Listen(false);
}

void LeiChongComponent::Listen(bool on) {
  VEYRUN_HOTFIX(&LeiChongComponent::Listen, this, on);
  // Makes repeated calls harmless: the listener is never added twice, and OnDestroy without a
  // prior Start removes nothing.
  if (on == listening_) return;
  listening_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &LeiChongComponent::ShowView);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_CHONGZHI, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_CHONGZHI, listener);
}

void LeiChongComponent::Fit() {
  VEYRUN_HOTFIX(&LeiChongComponent::Fit, this);
  ListFit::BetweenAnchors(scrollView.Get(), topPoint.Get(), btmPoint.Get());
}

void LeiChongComponent::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&LeiChongComponent::ShowView, this, unused);
  PayModel* pay = ModelOf(&ModelSet::payModel);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticChongZhiActivePool* ladder = tables ? tables->staticChongZhiActivePool.get() : nullptr;
  // Checked before anything is cleared, so a missing model or table leaves the shown rows intact.
  if (!pay || !ladder) {
    Debug::LogError(std::string("LeiChongComponent: no ") + (pay ? "recharge activity table" : "recharge model") +
                    "; the list stays as it was");
    return;
  }
  const int32_t stage = pay->GetLeiChongDangCi();
  const int32_t total = pay->rmb;
  const std::vector<const Vo*> tiers = ladder->GetStaticLeiChongVo(total, stage);

  shownTiers_.clear();
  if (EndlessScrollView* list = scrollView.Get()) {
    const Ui::Panel* clip = list->panel.Get();
    // The scroll place has to be read before Remove empties the list; afterwards it could no
    // longer be restored.
    const Engine::Vector2 offset = clip ? clip->clipOffset() : Engine::Vector2{};
    list->Remove();
    for (const Vo* tier : tiers) {
      shownTiers_.push_back(tier->id);
      list->AddChild(LeiChongBar::kPrefabPath, Payload::Of(*tier));
    }
    // lastDangCi starts at 0, so a first draw at stage 1 jumps to the end. A later redraw at stage
    // 1 restores the offset, and the change from 1 to 2 jumps again.
    if (stage == lastDangCi)
      list->MoveToOffset(offset);
    else
      list->MoveToEnd();
  }
  lastDangCi = stage;

  // Also guards tiers.back() below, which must not be called on an empty vector.
  if (tiers.empty()) {
    Debug::LogWarning("LeiChongComponent: stage " + std::to_string(stage) +
                      " has no tier to show; the progress stays as it was");
    return;
  }
  // The target is the first tier above the total, or the last tier once all are reached; this
  // counts on ascending thresholds. With 100, 300 and 500, a total of 300 gives "300/500", since a
  // threshold just met is no longer ahead.
  auto ahead = std::find_if(tiers.begin(), tiers.end(), [total](const Vo* tier) { return tier->week > total; });
  const Vo& target = ahead != tiers.end() ? **ahead : *tiers.back();
  SetText(txtProgress, std::to_string(total) + "/" + std::to_string(target.week));
  // Both numbers become floats before dividing, as integer division of 300 by 500 would give 0
  // instead of 0.6. A target of 0 or less shows a full bar and avoids dividing by zero.
  if (Ui::Sprite* fill = imgProgress.Get())
    fill->fillAmount = target.week > 0 ? static_cast<float>(total) / static_cast<float>(target.week) : 1.0f;
}

}  // namespace Veyrun
