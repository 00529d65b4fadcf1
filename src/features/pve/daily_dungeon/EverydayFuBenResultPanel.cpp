/*
 * Runs the result screen as a chain of callbacks, where each stage starts the next. Create sends
 * the claim, SuccessTip stores the rewards, and ShowView lays them out and starts a timer for the
 * item tween. When that tween ends, a new exhibit may interrupt; otherwise, or once its popup
 * closes, PlayAnim counts the experience bar frame by frame. A bar run that ends without
 * blPlayFinish opens the rank-up screen, and closing that screen calls PlayAnim again. The flags
 * showed, itemTweenEnded_ and entering keep a repeated event from running a stage twice, and
 * OnDestroy detaches whatever is still waiting.
 */
#include "features/pve/daily_dungeon/EverydayFuBenResultPanel.h"

#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/daily_dungeon/FuBenSteps.h"
#include "features/pve/daily_dungeon/ISystemUnlockIcon.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/battle/result/BattleWinPanelRewards.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun {
namespace {

using P = EverydayFuBenResultPanel;
using Engine::Debug;
using namespace FuBenSteps;
constexpr const char* kName = "EverydayFuBenResultPanel";

// Can be null, so callers here either test the result or hand it on to RankExpBar unchanged.
RoleVo* Role() { return ModelOf(&ModelSet::roleVo); }

Prefab::Node ButtonNode(const char* name, float x, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, -420)
                       .Add(Sprite().Size(200, 70).Depth(3))
                       .Add(BoxCollider({200, 70, 0}))
                       .Add(Button())
                       .Bind(field));
}

}  // namespace

Prefab::Node EverydayFuBenResultPanel::Describe() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::Describe);
  using namespace Prefab;
  // The cells are bound by name, so the string given to BindAt has to equal the one given to
  // DropItem::Describe. Both use the same local for that reason.
  Node items = Node("widgetItem").Add(Widget().Size(600, 110), &P::widgetItem);
  std::vector<Node> cells;
  for (int i = 0; i < kCells; ++i) {
    const std::string name = "DropItem" + std::to_string(i);
    cells.push_back(DropItem::Describe(name));
    items.BindAt(name, &P::dropItems);
  }
  items.Children(std::move(cells));
  // Both scale tweens are built paused. They hold their small starting size until PlayItemTween
  // and AfterExhibit start them; an unpaused tween would run before the rewards have arrived.
  return Node("EverydayFuBenResultPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "EverydayFuBenResultPanel";
        // Close handlers recognise a screen by this number, as OnPnClose and
        // OnPnClosePlayChenLiePin do with the panels they wait for.
        panel.intPanelId = PANEL_ID::EverydayFuBenResultPanel;
      }))
      .Children({
          Node("BtnClose")
              .Add(Widget().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("groupItem")
              .At(0, 40)
              .Bind(&P::groupItem)
              .Add(Script<TweenController>(), &P::tweenItem)
              .Add(TweenScale({0.8f, 0.8f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
              .Children({std::move(items)}),
          Node("groupExp")
              .At(0, -140)
              .Bind(&P::groupExp)
              .Add(Script<TweenController>(), &P::tweenExp)
              .Add(TweenScale({0.5f, 0.5f, 1}, {1, 1, 1}).Duration(0.3f).Paused(), &TweenController::tws)
              .Children({
                  Node("txtExp").At(0, 40).Add(Label().Size(200, 30).Depth(3), &P::txtExp),
                  Node("imgWeiJie").At(-220, 0).Add(Sprite().Size(60, 60).Depth(3), &P::imgWeiJie),
                  Node("txtWeiJieLevel").At(-220, -30).Add(Label().Size(60, 30).Depth(4), &P::txtWeiJieLevel),
                  Node("txtWeiJie").At(-120, 0).Add(Label().Size(120, 30).Depth(3), &P::txtWeiJie),
                  Node("imgExpProgress").At(60, 0).Add(Sprite().Size(300, 20).Depth(3), &P::imgExpProgress),
                  Node("txtExpProgress").At(60, 0).Add(Label().Size(200, 30).Depth(4), &P::txtExpProgress),
              }),
          ButtonNode("btnLeave", -150, &P::btnLeave),
          ButtonNode("btnRestart", 150, &P::btnRestart),
      });
}

// Hides both reward groups and the full-screen close area. The groups appear once rewards are
// known, and the close area returns when the last animation is done, so a stray tap cannot cut the
// sequence short.
void EverydayFuBenResultPanel::Awake() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::Awake, this);
  BasePanel::Awake();
  ShowObject(groupExp, false);
  ShowObject(groupItem, false);
  ShowCloseBgs(false);
}

void EverydayFuBenResultPanel::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::Start, this);
  BasePanel::Start();
  // The callback keeps a Ref and tests it on every click, so a click delivered after the panel is
  // gone does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnLeave.Get(), btnRestart.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* p = self.Get()) p->BtnClick(clicked);
    });
  ListenSuccess(true);
  // The flag pairs this registration with the removal in OnDestroy and keeps a second Start from
  // registering twice.
  if (!listeningFuBen_) {
    listeningFuBen_ = true;
    EventCenter::instance().AddListener(Opcodes::RESPONSE_FUBEN_EVERYDAY,
                                        CallBackFunctionWithObject::Make(this, &P::OnEverydayFuben));
  }
}

// Detaches everything bound to this object before the base teardown: the success, close and level
// listeners, the timer events keyed by the game object, and the bar's frame hook if it is still
// attached. The singletons are tested for null because they may already be gone at this point.
void EverydayFuBenResultPanel::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::OnDestroy, this);
  if (UIManager* ui = UIManager::Instance(); ui && ui->HadOpenPanel(PANEL_ID::BattlePanel))
    ui->DestroyInt(PANEL_ID::BattlePanel);
  ListenSuccess(false);
  ListenClose(&P::OnPnClose, false);
  ListenClose(&P::OnPnClosePlayChenLiePin, false);
  if (listeningFuBen_) {
    listeningFuBen_ = false;
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_FUBEN_EVERYDAY,
                                           CallBackFunctionWithObject::Make(this, &P::OnEverydayFuben));
  }
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  if (barHooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->RemoveListener(gameObject(), FrameAction::Make(this, &P::OnProgressFrame));
  BasePanel::OnDestroy();
  // levelUp is set when a bar run ends at a rank-up, so a result without one closes with no unlock
  // icon.
  if (levelUp) ShowSystemUnlock();
}

// Looks up the systems listed for the role's present level and flies the icon of the first entry
// alone, even when several open together. A missing role, table or UI manager, or an empty list,
// ends it quietly.
void EverydayFuBenResultPanel::ShowSystemUnlock() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::ShowSystemUnlock, this);
  const RoleVo* role = Role();
  const StaticDataPool* tables = TablePools();
  const StaticSystemOpenPool* systems = tables ? tables->staticSystemOpenPool.get() : nullptr;
  UIManager* ui = UIManager::Instance();
  if (!role || !systems || !ui) return;
  const std::vector<const StaticSystemOpenVo*> opened = systems->GetStaticDataVoList(role->level);
  if (opened.empty() || !opened.front()) return;
  // A copy: the icon is set up after this screen is gone.
  ui->CreateAsync(PANEL_ID::GuideIconFlyPanel, [row = *opened.front()](Engine::GameObject* icon) {
    if (icon) SystemUnlockIconSeam::Get().Create(*icon, row);
  });
}

void EverydayFuBenResultPanel::RemovePanel() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::RemovePanel, this);
  BasePanel::RemovePanel();
  // Inactive cells are skipped, so unused slots send no effect to the top bar.
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get(); cell && cell->gameObject()->activeSelf()) cell->ShowFlyEft({50, -50, 0}, false);
}

void EverydayFuBenResultPanel::ListenSuccess(bool on) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::ListenSuccess, this, on);
  // Makes repeated calls harmless: SuccessTip switches the listener off after the reward, and
  // OnDestroy may then do so again.
  if (on == listeningSuccess_) return;
  listeningSuccess_ = on;
  const auto listener = CallBackFunctionWithObject::Make(this, &P::SuccessTip);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, listener);
}

// Removes the handler first in both cases, so switching it on twice still leaves one registration
// and no flag is needed. The callback is rebuilt from the same object and method on each call,
// which means removal relies on the two comparing equal.
void EverydayFuBenResultPanel::ListenClose(void (P::*handler)(const Payload&), bool on) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::ListenClose, this, handler, on);
  const auto listener = CallBackFunctionWithObject::Make(this, handler);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, listener);
  if (on) EventCenter::instance().AddListener(GameEventTypeDefine::PnClose, listener);
}

void EverydayFuBenResultPanel::ShowCloseBgs(bool shown) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::ShowCloseBgs, this, shown);
  for (const auto& bg : btnCloseBgs) ShowObject(bg, shown);
}

// Keeps the type and id because replay needs them later: nowId for the enter request, nowType for
// the map change event. The closing ShowView does nothing while dropVos is empty; it covers
// rewards that were filled in beforehand.
void EverydayFuBenResultPanel::Create(int32_t type, int32_t id) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::Create, this, type, id);
  nowType = type;
  nowId = id;
  EverydayFuBenPacket pkt;
  pkt.operate = EverydayFuBenPacket::GetReward;
  pkt.id = nowId;
  Send(pkt);
  ShowView();
}

void EverydayFuBenResultPanel::SuccessTip(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::SuccessTip, this, obj);
  const ResponseSuccessData* tip = DataPool::instance ? DataPool::instance->tipData.get() : nullptr;
  // The notice is read from the shared data pool and not from the event argument, and other
  // requests raise the same event. Without the request check, another feature's success would be
  // taken for this level's reward.
  if (!tip || tip->successType != 1 || tip->requestId != Opcodes::REQUEST_FUBEN_EVERYDAY) return;
  dropVos = DropVo::GetList(tip->param2);
  ShowView();
  // One reward notice is enough. Staying subscribed would let a later notice of the same request
  // overwrite dropVos.
  ListenSuccess(false);
}

void EverydayFuBenResultPanel::ShowView() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::ShowView, this);
  // An empty list leaves the screen waiting and does not set showed, so a later call can still
  // display the rewards.
  if (dropVos.empty() || showed) return;
  dropVos = DropVo::CombineDropVos(dropVos);
  showed = true;
  addExp = 0;
  std::vector<DropVo> shown;
  for (const DropVo& d : dropVos) {
    // Experience goes to the bar instead of a cell. The amount is assigned, not summed, which
    // relies on CombineDropVos having merged equal entries first.
    if (d.itemType == ResourceType::DROP_ROLE_EXP)
      addExp = d.itemNum;
    else
      shown.push_back(d);
  }
  // The item tween starts startDelay seconds later. The event is tied to the game object so that
  // OnDestroy can cancel it.
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    Engine::Ref<P> self(this);
    timeLine->AddTimeEvent(TimeLineCall::Named(this, "EverydayFuBenResultPanel.PlayItemTween",
                                               [self](const Payload&) {
                                                 if (P* p = self.Get()) p->PlayItemTween();
                                               }),
                           startDelay, {}, gameObject());
  }
  ShowObject(groupItem, true);
  if (TweenController* tween = tweenItem.Get()) tween->ResetToBeginning();
  if (addExp > 0) {
    if (TweenController* tween = tweenExp.Get()) tween->ResetToBeginning();
    ShowObject(groupExp, true);
    SetText(txtExp, std::to_string(addExp));
    const RoleVo* role = Role();
    // Experience before the gain, measured against the role's present rank. A role now at 30 after
    // gaining 100 gives -70, and a negative result means the gain is larger than what the present
    // rank holds.
    deltaExp = (role ? role->jingyan : 0) - addExp;
  }
  // Fewer than five cells sit centred; five or more line up from the left.
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  if (shown.size() > cells.size())
    Debug::LogWarning("EverydayFuBenResultPanel: " + std::to_string(shown.size()) + " rewards for " +
                      std::to_string(cells.size()) + " cells; the rest are not shown");
  const std::vector<Ui::Widget*> placed = DropVo::InitDropItemList(shown, cells);
  // Three cells give first = -120 and positions -120, 0, 120. Five start at -300 + 60 = -240 and
  // end at 240, the same as centring would give; from six on, the row grows to the right only.
  const float n = static_cast<float>(placed.size());
  const float first = static_cast<int32_t>(placed.size()) < kLeftAlignedFrom ? -(n - 1) * kCellSpacing * 0.5f
                                                                             : -300.0f + kCellSpacing * 0.5f;
  for (size_t i = 0; i < placed.size(); ++i)
    placed[i]->transform()->SetLocalPosition({first + static_cast<float>(i) * kCellSpacing, 55, 0});
}

void EverydayFuBenResultPanel::PlayItemTween() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::PlayItemTween, this);
  Engine::Ref<P> self(this);
  RankExpBar::PlayTween(tweenItem.Get(), itemTweenHooked_, [self] {
    if (P* p = self.Get()) p->OnItemTweenEnd();
  });
}

void EverydayFuBenResultPanel::OnItemTweenEnd() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::OnItemTweenEnd, this);
  // The steps below must run once, since a second pass could ask for the exhibit again or restart
  // the bar.
  if (itemTweenEnded_) return;
  itemTweenEnded_ = true;
  ChenLiePinModel* exhibits = ModelOf(&ModelSet::chenLiePinModel);
  // A true result means an exhibit popup is being shown, so the bar waits for a close event.
  // Otherwise it goes on at once.
  if (exhibits && exhibits->PlayNewChenLiePin()) {
    ListenClose(&P::OnPnClosePlayChenLiePin, true);
    return;
  }
  AfterExhibit();
}

void EverydayFuBenResultPanel::OnPnClosePlayChenLiePin(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::OnPnClosePlayChenLiePin, this, obj);
  // The first screen closed ends the wait; only the exhibit popup lets the bar play.
  ListenClose(&P::OnPnClosePlayChenLiePin, false);
  const auto* closed = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* panel = closed ? closed->Get() : nullptr;
  if (panel && panel->intPanelId == PANEL_ID::DaZaoGuanFirstRewardPanel) AfterExhibit();
}

// With no experience gained there is no bar to play, so the close area is enabled here; otherwise
// OnProgressFrame does that at the end.
void EverydayFuBenResultPanel::AfterExhibit() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::AfterExhibit, this);
  if (addExp <= 0) {
    ShowCloseBgs(true);
    return;
  }
  PlayAnim(RankExpBar::PlayBarTween(tweenExp.Get()));
}

// Runs once for a plain gain and again after a rank-up screen. Begin has to come first: it
// receives the whole panel and returns the rank to show, and ShowBar then draws nowExp against
// fullExp as they stand after it.
void EverydayFuBenResultPanel::PlayAnim(float delay) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::PlayAnim, this, delay);
  stopTargetTime = Engine::Time::realtimeSinceStartup() + progressStopTime;
  ShowRank(RankExpBar::Begin(*this, kName, Role(), nullptr));
  ShowBar(nowExp);
  RankExpBar::StepAfter(*this, delay, "EverydayFuBenResultPanel.PlayBar", &FrameCenterManager::instance,
                        FrameAction::Make(this, &P::OnProgressFrame), barHooked_);
}

void EverydayFuBenResultPanel::ShowRank(int32_t level) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::ShowRank, this, level);
  RankExpBar::ShowRank(level, txtWeiJie.Get(), imgWeiJie.Get(), txtWeiJieLevel.Get());
}

void EverydayFuBenResultPanel::ShowBar(int64_t value) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::ShowBar, this, value);
  RankExpBar::ShowBar(value, fullExp, txtExpProgress.Get(), imgExpProgress.Get());
}

void EverydayFuBenResultPanel::OnProgressFrame() {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::OnProgressFrame, this);
  const float now = Engine::Time::realtimeSinceStartup();
  if (now < stopTargetTime) {
    // Counted in 64 bits: a bar past 2^31 must not wrap mid-count.
    ShowBar(RankExpBar::ValueAt(nowExp, targetExp, now, stopTargetTime, progressStopTime));
    return;
  }
  // The last frame before the deadline normally falls short of the target, so the exact value is
  // drawn once more before the hook is removed.
  ShowBar(targetExp);
  RankExpBar::StopStep(*this, &FrameCenterManager::instance, FrameAction::Make(this, &P::OnProgressFrame), barHooked_);
  if (blPlayFinish) {
    ShowCloseBgs(true);
    return;
  }
  levelUp = true;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  const RoleVo* role = Role();
  // The rank-up screen is given the rank before the present one: a role now at 12 passes 11.
  const int32_t lastLevel = role ? role->level - 1 : 0;
  Engine::Ref<P> self(this);
  ui->CreateAsync(PANEL_ID::MainWeiJieUpResultPanel, [self, lastLevel](Engine::GameObject* panel) {
    if (auto* target = panel ? panel->GetComponentInChildren<IWeiJieUpResultTarget>(true) : nullptr)
      target->InitLevel(lastLevel);
    // Listening starts once the rank-up screen has been created, so closes that happen while it
    // loads do not use up the one-shot wait.
    if (P* p = self.Get()) p->ListenClose(&P::OnPnClose, true);
  });
}

// The first close of any screen ends the wait, but the bar continues only if that was the rank-up
// screen. The delay is 0 because the group has already scaled in.
void EverydayFuBenResultPanel::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::OnPnClose, this, obj);
  ListenClose(&P::OnPnClose, false);
  const auto* closed = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* panel = closed ? closed->Get() : nullptr;
  if (panel && panel->intPanelId == PANEL_ID::MainWeiJieUpResultPanel) PlayAnim(0);
}

void EverydayFuBenResultPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::BtnClick, this, button);
  // After a replay request has gone out, both buttons are ignored, so the request is not sent
  // twice and leave cannot cross it.
  if (!button || entering) return;
  if (button == btnLeave.Get()) {
    UIManager* ui = UIManager::Instance();
    ClosePanel(this);
    if (ui) ui->DestroyInt(PANEL_ID::EverydayFuBenPanel);
  } else if (button == btnRestart.Get()) {
    const StaticDataPool* tables = TablePools();
    const StaticEverydayFuBenVo* row =
        tables && tables->staticEverydayFuBenPool ? tables->staticEverydayFuBenPool->GetStaticDataVo(nowId) : nullptr;
    if (!row) {
      Debug::LogError("EverydayFuBenResultPanel: level " + std::to_string(nowId) +
                      " has no row in Config/FuBen; no replay");
      return;
    }
    // Holding exactly the level's cost is enough: 10 against a cost of 10 passes, 9 shows the tip
    // and sends nothing.
    if (RoleTili() < row->tili) {
      Tip("体力不足");
      return;
    }
    entering = true;
    EverydayFuBenPacket pkt;
    pkt.operate = EverydayFuBenPacket::Enter;
    pkt.id = nowId;
    Send(pkt);
  }
}

void EverydayFuBenResultPanel::OnEverydayFuben(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenResultPanel::OnEverydayFuben, this, obj);
  // Replies under this opcode also reach the panel when no replay was asked for. Without this test
  // they would change the map and close the rewards.
  if (!entering) return;
  EventCenter::instance().CallEvent(GameEventTypeDefine::EverydayFubenMapChange, Payload(nowType));
  ClosePanel(this);
}

}  // namespace Veyrun
