/*
 * Runs the opening of one boss's box as a small state machine driven by network events and two
 * timers. Create looks up the player's record and sends the claim; Start then hides the button,
 * subscribes and starts the timers. The button appears once showAnimFinish and pktEnd are both
 * set, in whichever order they come. A click sends the use-item request and sets opening_; the
 * matching success notice sets opened_ and fills the drop cells. A refusal, a lost connection or a
 * timeout goes through Release, which sets opened_ as well, so that later events find nothing left
 * to do.
 */
#include "features/pve/boss_raid/ShouLingZhanBoxRewardPanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/ResponseSuccessData.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "core/packets/EconomyPackets.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun {
namespace {

using P = ShouLingZhanBoxRewardPanel;
using Engine::Debug;
constexpr int32_t kClaimOperate = 7;
// Request ids that OnRefusal and OnSuccessPackage compare with the notice's requestId, because
// notices for different requests arrive under one event code.
constexpr int32_t kRaidRequest = Opcodes::REQUEST_BOSSRAID;
constexpr int32_t kPackageRequest = 3;

}  // namespace

Prefab::Node ShouLingZhanBoxRewardPanel::Describe() {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::Describe);
  using namespace Prefab;
  Node items = Node("itemWidget").Add(Widget().Size(600, 120), &P::itemWidget);
  std::vector<Node> slots;
  for (int i = 0; i < kDropSlots; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    slots.push_back(DropItem::Describe(name));
    // The name must equal the one given to the slot, dropItem0 to dropItem5, and the binding order
    // sets the order of the cells in dropItems.
    items.BindAt(name, &P::dropItems);
  }
  items.Children(std::move(slots));
  return Node("ShouLingZhanBoxRewardPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "ShouLingZhanBoxRewardPanel";
        panel.intPanelId = PANEL_ID::ShouLingZhanBoxRewardPanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BtnCloseBg")
              .Add(Widget().Size(720, 1280))
              .Add(BoxCollider({720, 1280, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("skeleton")
              .At(0, 120)
              .Add(Script<Engine::SkeletonAnimation>([](Engine::SkeletonAnimation& box) {
                     box.animationNames = {"idle", "open"};
                   }),
                   &P::skeletonAnimation),
          Node("btnOpen")
              .At(0, -240)
              .Add(Sprite().Size(200, 64).Depth(3))
              .Add(BoxCollider({200, 64, 0}))
              .Add(Button())
              .Bind(&P::btnOpen),
          Node("groupItem").At(0, -120).Bind(&P::groupItem).Children({std::move(items)}),
      });
}

void ShouLingZhanBoxRewardPanel::Create(std::shared_ptr<const ShouLingBossVo> boss) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::Create, this, boss);
  shouLingBossVo = std::move(boss);
  ShowStatic();
  SendPacket();
}

// Finds the player's own record on the boss. Without a role or boss the record stays null and the
// screen is released rather than left waiting for a button that CheckBtnOpen would not show.
void ShouLingZhanBoxRewardPanel::ShowStatic() {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::ShowStatic, this);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  myChalleneVo = shouLingBossVo && role ? shouLingBossVo->GetChallengeVo(role->roleId) : nullptr;
  if (!myChalleneVo) {
    Release("no participant record of the player on boss " +
            std::to_string(shouLingBossVo ? shouLingBossVo->index : 0) + "; nothing to open");
    return;
  }
  if (BoxItemId() == 0)
    Release("the participant's reward \"" + myChalleneVo->reward + "\" names no box item first; nothing to open");
}

void ShouLingZhanBoxRewardPanel::SendPacket() {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::SendPacket, this);
  GameMain* main = GameMain::instance.Get();
  if (!main || !shouLingBossVo) {
    Release("no entry object or boss; the box claim is not sent");
    return;
  }
  ShouLingZhanPacket packet;
  packet.operate = kClaimOperate;
  packet.index = shouLingBossVo->index;
  main->Send(packet);
}

void ShouLingZhanBoxRewardPanel::Start() {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::Start, this);
  BasePanel::Start();
  ShowObject(groupItem, false);
  ShowObject(btnOpen, false);
  Engine::Ref<P> self(this);
  BindClick(btnOpen.Get(), [self](Engine::GameObject* clicked) {
    if (P* panel = self.Get()) panel->BtnClick(clicked);
  });
  Listen(true);
  // A screen released before it started (a claim that could not go) stays closable.
  closeable = closeable && opened_;
  if (Engine::SkeletonAnimation* box = skeletonAnimation.Get()) box->SetAnimation(0, "idle", true);
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // Both timers belong to this game object, which lets OnDestroy drop them in one call. The
    // first stands for the box's appearance, 0.666 s by default; the second starts the 10 s wait
    // for the claim's answer.
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnShowAnimFinish), openTime, {}, gameObject());
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnWaitTimeout), kAnswerWait, {}, gameObject());
  }
}

void ShouLingZhanBoxRewardPanel::OnDestroy() {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  Listen(false);
  ListenPackage(false);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

// Adds or removes the screen's lasting listeners. The flag makes a repeated call do nothing, since
// both OnDestroy and Release switch them off, and removal builds the same object and method pair
// that was added so the bus can match it.
void ShouLingZhanBoxRewardPanel::Listen(bool on) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::Listen, this, on);
  if (on == listening_) return;
  listening_ = on;
  EventCenter& bus = EventCenter::instance();
  const std::pair<int32_t, void (P::*)(const Payload&)> rows[] = {
      {Opcodes::RESPONSE_BOSSRAID_DATA, &P::ShowView},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnRefusal},
      {GameEventTypeDefine::NetConnectError, &P::OnDisconnect},
  };
  for (const auto& [code, method] : rows)
    if (on)
      bus.AddListener(code, CallBackFunctionWithObject::Make(this, method));
    else
      bus.RemoveListener(code, CallBackFunctionWithObject::Make(this, method));
}

// Listens for the opening's success only from the click until its answer. While it is on, the same
// event code also reaches OnRefusal; the two split the notices by successType, 1 going to
// OnSuccessPackage and the rest to OnRefusal.
void ShouLingZhanBoxRewardPanel::ListenPackage(bool on) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::ListenPackage, this, on);
  if (on == listeningPackage_) return;
  listeningPackage_ = on;
  auto listener = CallBackFunctionWithObject::Make(this, &P::OnSuccessPackage);
  if (on)
    EventCenter::instance().AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, listener);
  else
    EventCenter::instance().RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, listener);
}

void ShouLingZhanBoxRewardPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::ShowView, this, unused);
  pktEnd = true;
  CheckBtnOpen();
}

void ShouLingZhanBoxRewardPanel::OnShowAnimFinish(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::OnShowAnimFinish, this, unused);
  showAnimFinish = true;
  CheckBtnOpen();
}

// Reads the first entry of the reward string alone. A list whose first entry is a bag item with id
// 5001 gives 5001; an empty list, another item type or an id of 0 or less gives 0, which callers
// treat as no box.
int32_t ShouLingZhanBoxRewardPanel::BoxItemId() const {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::BoxItemId, this);
  if (!myChalleneVo) return 0;
  const std::vector<DropVo> items = DropVo::GetList(myChalleneVo->reward);
  if (items.empty() || items.front().itemType != ResourceType::DROP_COMMONITEM || items.front().itemId <= 0) return 0;
  return items.front().itemId;
}

// Called after each of the two conditions is met, so the second one to arrive shows the button. A
// click or a release in the meantime keeps it hidden.
void ShouLingZhanBoxRewardPanel::CheckBtnOpen() {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::CheckBtnOpen, this);
  if (!showAnimFinish || !pktEnd || opening_ || opened_) return;
  if (BoxItemId() == 0) return;
  ShowObject(btnOpen, true);
}

void ShouLingZhanBoxRewardPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::BtnClick, this, button);
  // opening_ blocks a second click from sending a second request for the same box.
  if (!button || button != btnOpen.Get() || opening_ || opened_) return;
  const int32_t boxItem = BoxItemId();
  GameMain* main = GameMain::instance.Get();
  if (boxItem == 0 || !main) return;
  PackagePacket packet;
  packet.operate = PackagePacket::UseBoxItem;
  packet.recordId = boxItem;
  packet.num = 1;
  main->Send(packet);
  opening_ = true;
  ListenPackage(true);
  ShowObject(btnOpen, false);
  if (Engine::SkeletonAnimation* box = skeletonAnimation.Get()) box->SetAnimation(0, "open", false);
  // The opening has its own wait for an answer.
  if (TimeLine* timeLine = TimeLine::GetInstance()) {
    // Without the restart, a click 9 s after Start would be released 1 s later by the first timer,
    // with the answer still on its way.
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnWaitTimeout));
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::OnWaitTimeout), kAnswerWait, {}, gameObject());
  }
}

void ShouLingZhanBoxRewardPanel::OnSuccessPackage(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::OnSuccessPackage, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  // A success for some other request leaves the opening waiting.
  if (!tip || tip->successType != 1 || tip->requestId != kPackageRequest) return;
  ListenPackage(false);
  Listen(false);
  opening_ = false;
  opened_ = true;
  closeable = true;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnWaitTimeout));
  ShowObject(groupItem, true);
  // param2 holds the drops as text. InitDropItemList fills the cells and returns the widgets in
  // use, and just those are centred.
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems) cells.push_back(ref.Get());
  const std::vector<Ui::Widget*> shown = DropVo::InitDropItemList(DropVo::GetList(tip->param2), cells);
  UITool::SetWidgetCenter(itemWidget.Get(), shown, true, 0);
}

void ShouLingZhanBoxRewardPanel::OnRefusal(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::OnRefusal, this, unused);
  const DataPool* pool = DataPool::instance;
  const ResponseSuccessData* tip = pool ? pool->tipData.get() : nullptr;
  if (!tip || tip->successType == 1) return;
  if (tip->requestId == kRaidRequest || tip->requestId == kPackageRequest)
    Release("the server refused request " + std::to_string(tip->requestId) + " (notice " +
            std::to_string(tip->successType) + ")");
}

void ShouLingZhanBoxRewardPanel::OnDisconnect(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::OnDisconnect, this, unused);
  Release("the connection dropped before the answer");
}

void ShouLingZhanBoxRewardPanel::OnWaitTimeout(const Payload& unused) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::OnWaitTimeout, this, unused);
  // No release when the button is showing: the claim is answered and the wait is for the player,
  // who may take as long as they like. With opening_ set the check fails and the missing answer
  // does release the screen.
  if (opened_ || (pktEnd && !opening_ && btnOpen.Get() && btnOpen.Get()->activeSelf())) return;
  Release("no answer within 10 s");
}

// Single way out on failure. Setting opened_ stops CheckBtnOpen, BtnClick and OnWaitTimeout, and
// when it happens before Start it is also what lets Start keep closeable true.
void ShouLingZhanBoxRewardPanel::Release(const std::string& why) {
  VEYRUN_HOTFIX(&ShouLingZhanBoxRewardPanel::Release, this, why);
  Debug::LogWarning("ShouLingZhanBoxRewardPanel: " + why + "; the screen can be closed");
  closeable = true;
  opened_ = true;  // nothing more is waited for
  opening_ = false;
  Listen(false);
  ListenPackage(false);
  ShowObject(btnOpen, false);
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &P::OnWaitTimeout));
}

}  // namespace Veyrun
