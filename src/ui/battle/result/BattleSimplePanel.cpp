// The strip of the background challenge: its layout, lifecycle, run states, buttons and
// sliding. The runs themselves are in BattleSimplePanelRun.cpp.

#include "ui/battle/result/BattleSimplePanel.h"

#include <string>
#include <utility>

#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "battle/core/BattleControl.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/WuJinModel.h"
#include "models/exploration/WuJinModel2.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/battle/result/BattleResultPanels.h"
#include "ui/common/ObjectSteps.h"

namespace Veyrun {

namespace {

using P = BattleSimplePanel;

// A label missing from the asset is passed over, so one absent node does not stop a state change.
void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// The subscriptions held from creation to destruction.
using Subscription = EventSubscription<P>;
// One table serves both subscribing and unsubscribing, so an event added here is also released in
// OnDestroy.
constexpr Subscription kSubscriptions[] = {
    {GameEventTypeDefine::BattleSimpleResult, &P::OnBattleSimpleResult},
    {Opcodes::RESPONSE_WUJING, &P::OnWuJinAnswer},
    {Opcodes::RESPONSE_WUJING2, &P::OnWuJin2Answer},
    {Opcodes::RESPONSE_SUCCESS_PACKAGE, &P::OnSuccessTip},
    {GameEventTypeDefine::PnClose, &P::OnPanelClose},
};

// Returns the node by value, so the caller can still chain Bind onto it.
Prefab::Node TextButton(const char* name, const char* text, float x, float y) {
  using namespace Prefab;
  return std::move(Node(name)
                       .At(x, y)
                       .Add(Sprite().Size(150, 56))
                       .Add(Button())
                       .Children({
                           Node("Label").Add(Label(text)),
                       }));
}

}  // namespace

// Only groupMove slides. The two slide buttons, the marker and the side label are its siblings and
// stay in place. The background is 260 wide and moves by 240, so a strip of 20 still overlaps its
// old place. btnLift and btnRight share one position and take turns there.
Prefab::Node BattleSimplePanel::Describe() {
  VEYRUN_HOTFIX(&BattleSimplePanel::Describe);
  using namespace Prefab;
  // The strip sits at the left edge; aside, only its edge with the slide-back button shows.
  constexpr float kOutX = 0, kAsideX = -240;
  return Node("BattleSimplePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "BattleSimplePanel";
        panel.intPanelId = PANEL_ID::BattleSimplePanel;
        panel.useDestroyTween = false;
      }))
      .Children({
          Node("BattleControl").Add(Script<BattleControl>(), &P::battleControl),
          Node("groupAllLeftPoint")
              .At(-230, 260)
              .Bind(&P::groupAllLeftPoint)
              .Children({
                  Node("groupMove")
                      .Add(TweenPosition({kOutX, 0, 0}, {kAsideX, 0, 0}).Duration(0.3f).Paused(), &P::tweenPos)
                      .Children({
                          Node("bg").Add(Sprite().Size(260, 150)),
                          Node("groupInBattle")
                              .Bind(&P::groupInBattle)
                              .Children({
                                  Node("labelNowBatLv").At(0, 30).Add(Label(), &P::labelNowBatLv),
                                  TextButton("btnTingZhi", "停止挑战", 0, -35).Bind(&P::btnTingZhi),
                              }),
                          Node("groupFailBat")
                              .Bind(&P::groupFailBat)
                              .Inactive()
                              .Children({
                                  Node("labelShowWin").At(0, 30).Add(Label(), &P::labelShowWin),
                                  TextButton("btnChaKanShouhuo", "查看收获", 0, -35).Bind(&P::btnChaKanShouhuo),
                              }),
                          Node("groupHadStopBat")
                              .Bind(&P::groupHadStopBat)
                              .Inactive()
                              .Children({
                                  TextButton("btnJiXuTiaoZhan", "继续挑战", 0, -35).Bind(&P::btnJiXuTiaoZhan),
                              }),
                          Node("btnCloseThis")
                              .At(110, 55)
                              .Add(Sprite().Size(40, 40))
                              .Add(Button())
                              .Bind(&P::btnCloseThis),
                      }),
                  Node("btnLift").At(145, 0).Add(Sprite().Size(30, 80)).Add(Button()).Bind(&P::btnLift),
                  Node("btnRight").At(145, 0).Add(Sprite().Size(30, 80)).Add(Button()).Bind(&P::btnRight).Inactive(),
                  Node("ptWhenCloseAndFail").At(155, 35).Add(Sprite().Size(20, 20)).Bind(&P::ptWhenCloseAndFail),
                  Node("labelWhenRightState").At(145, -60).Add(Label(), &P::labelWhenRightState),
              }),
      });
}

void BattleSimplePanel::Awake() {
  VEYRUN_HOTFIX(&BattleSimplePanel::Awake, this);
  BasePanel::Awake();
  // Once, however often it wakes.
  SubscribeAll(this, kSubscriptions, false);
  SubscribeAll(this, kSubscriptions, true);
  // All buttons lead to one handler, which tells them apart by comparing the clicked object with
  // these references.
  for (Engine::GameObject* button : {btnTingZhi.Get(), btnChaKanShouhuo.Get(), btnJiXuTiaoZhan.Get(),
                                     btnCloseThis.Get(), btnLift.Get(), btnRight.Get()})
    BindClick(button, [this](Engine::GameObject* clicked) { BtnClick(clicked); });
}

void BattleSimplePanel::Start() { VEYRUN_HOTFIX(&BattleSimplePanel::Start, this); }

// Counts down only while an answer from the tower is awaited. With 0.01 s left, a frame of 0.016 s
// takes the time to -0.006 and the run fails; at exactly zero it still waits.
void BattleSimplePanel::Update() {
  VEYRUN_HOTFIX(&BattleSimplePanel::Update, this);
  if (!waitHouTaiZiDongYanSuan) return;
  waitTime -= Engine::Time::deltaTime();
  if (waitTime >= 0) return;
  // Cleared here as well as in UpdateSimplePanelUI, since that method returns early when the state
  // is already 3 and the timeout would then repeat each frame.
  waitHouTaiZiDongYanSuan = false;
  Engine::Debug::LogWarning("BattleSimplePanel: no tower answer within " + std::to_string(kWaitSeconds) +
                            " s; the background run of battle type " + std::to_string(battleType) + " has failed");
  UpdateSimplePanelUI(3, true);
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kTimeOutTip);
}

void BattleSimplePanel::RemovePanel() {
  VEYRUN_HOTFIX(&BattleSimplePanel::RemovePanel, this);
  BasePanel::RemovePanel();
}

// The background flags live in the models and outlast the strip, so they are switched off here
// whatever state it was in.
void BattleSimplePanel::OnDestroy() {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  SetHouTaiFlags(false);
  // Slide-end calls are registered with this game object, and this removes any still pending.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  SubscribeAll(this, kSubscriptions, false);
  if (YooAssetManager* assets = YooAssetManager::Instance.Get()) assets->UnloadUnusedAssets();
}

// Sets both towers' flags whatever the battle type, so switching from one tower to the other
// leaves no old flag on.
void BattleSimplePanel::SetHouTaiFlags(bool on) {
  VEYRUN_HOTFIX(&BattleSimplePanel::SetHouTaiFlags, this, on);
  if (WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel)) wuJin->battlehouTaiLianXu = on;
  if (WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2)) wuJin2->battlehouTaiLianXu = on;
}

// The tower is chosen by the battle type: JINJIESHILIAN reads the second model, any other type the
// first. A missing model counts as floor 0.
int32_t BattleSimplePanel::NowLevel() const {
  VEYRUN_HOTFIX(&BattleSimplePanel::NowLevel, this);
  if (battleType == BattleTypeDefine::JINJIESHILIAN) {
    const WuJinModel2* wuJin2 = ModelOf(&ModelSet::wujinModel2);
    return wuJin2 ? wuJin2->nowLevel : 0;
  }
  const WuJinModel* wuJin = ModelOf(&ModelSet::wujinModel);
  return wuJin ? wuJin->nowLevel : 0;
}

// Moves the strip between its states: 1 running, 2 stopping, 3 ended, 4 ready to continue, 5
// showing the harvest. It first resets the shared parts to a common base, then each case switches
// on what it needs.
void BattleSimplePanel::UpdateSimplePanelUI(int32_t state, bool failed) {
  VEYRUN_HOTFIX(&BattleSimplePanel::UpdateSimplePanelUI, this, state, failed);
  // A repeated state changes nothing, not even the texts: going from 3 to 3 with another value of
  // failed keeps the first message.
  if (state == simplePanelState) return;
  // Stored before any event or harvest below, because those can lead back into this method.
  simplePanelState = state;
  // A state change ends the wait for an answer. A caller that wants to go on waiting must save the
  // flag and restore it afterwards, as the stop button does.
  waitHouTaiZiDongYanSuan = false;
  ShowObject(groupAllLeftPoint, true);
  ShowObject(groupInBattle, false);
  ShowObject(groupFailBat, false);
  ShowObject(groupHadStopBat, false);
  // The marker is on by default, and the two states with a run still going, 1 and 2, take it off
  // again.
  ShowObject(ptWhenCloseAndFail, true);
  // Kept to the strip's position: the slide-aside button shows only while the strip is out.
  ShowObject(btnLift, ifshowOpen);
  switch (state) {
    case 1:
      ShowObject(groupInBattle, true);
      SetText(labelNowBatLv, "正在挑战" + std::to_string(NowLevel()) + "层");
      SetText(labelWhenRightState, "正在挑战");
      // Undoes the grey that state 2 leaves on the stop button.
      AITool::SetImgGrey(btnTingZhi.Get(), false);
      ShowObject(ptWhenCloseAndFail, false);
      SetHouTaiFlags(true);
      break;
    // The background flags are left on, because the run has not ended yet.
    case 2:
      ShowObject(groupInBattle, true);
      SetText(labelNowBatLv, "正在停止中");
      SetText(labelWhenRightState, "正在停止");
      AITool::SetImgGrey(btnTingZhi.Get(), true);
      ShowObject(ptWhenCloseAndFail, false);
      break;
    case 3:
      ShowObject(groupFailBat, true);
      SetText(labelShowWin, failed ? "后台挑战已失败" : "后台挑战停止");
      SetText(labelWhenRightState, failed ? "挑战失败" : "已经停止");
      // Lowered before the event, so screens that refresh on it already see the run as over.
      SetHouTaiFlags(false);
      // Tower screens refresh.
      EventCenter::instance().CallEvent(Opcodes::RESPONSE_WUJING);
      break;
    case 4:
      ShowObject(btnLift, false);
      ShowObject(groupHadStopBat, true);
      SetHouTaiFlags(false);
      EventCenter::instance().CallEvent(Opcodes::RESPONSE_WUJING);
      break;
    case 5:
      // Hides the whole strip while the summary is open; the next change to another state shows it
      // again through the common part above.
      ShowObject(groupAllLeftPoint, false);
      Harvest();
      break;
    default: break;
  }
}

// Hands the gathered rewards and floors to the summary panel, then starts a new count. With a
// start of 9 and a present floor of 12 the summary gets 3 and the start becomes 12, so going on to
// 14 yields 2 the next time.
void BattleSimplePanel::Harvest() {
  VEYRUN_HOTFIX(&BattleSimplePanel::Harvest, this);
  // Copied because the panel may arrive after the member list has been cleared below.
  const std::vector<DropVo> rewards = remAllDropVos;
  const int32_t floors = NowLevel() - batStartRemberLv;
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("BattleSimplePanel: no panel manager to show the harvest");
    // Returns to state 4 before anything is cleared, so the rewards stay for a later harvest.
    UpdateSimplePanelUI(4, false);
    return;
  }
  Engine::Ref<BattleSimplePanel> self(this);
  ui->CreateAsync(PANEL_ID::BattleSimRewPanel, [self, rewards, floors](Engine::GameObject* go) {
    auto* summary = go ? go->GetComponent<BattleSimRewPanelBase>() : nullptr;
    if (summary) {
      summary->CreateShowView(rewards, floors);
      return;
    }
    // Without the summary the strip would stay hidden for good.
    Engine::Debug::LogError("BattleSimplePanel: the reward summary (1927) did not open");
    // The strip may have been closed, or may have moved on, while the summary was loading; only
    // one still in state 5 is brought back.
    if (BattleSimplePanel* panel = self.Get(); panel && panel->simplePanelState == 5)
      panel->UpdateSimplePanelUI(4, false);
  });
  remAllDropVos.clear();
  batStartRemberLv = NowLevel();
}

// Brings the strip back once the summary closes. PnClose is raised for other panels too, so the
// payload must hold a reward summary. The summary's second PnClose finds state 4 and is ignored.
void BattleSimplePanel::OnPanelClose(const Payload& payload) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnPanelClose, this, payload);
  if (simplePanelState != 5) return;
  const auto* closed = payload.As<Engine::Ref<BasePanel>>();
  if (!closed || !dynamic_cast<BattleSimRewPanelBase*>(closed->Get())) return;
  UpdateSimplePanelUI(4, false);
}

void BattleSimplePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&BattleSimplePanel::BtnClick, this, clicked);
  if (!clicked) return;
  if (clicked == btnTingZhi.Get()) {
    // The states are checked in the handler too, because greying the button in state 2 is no
    // guarantee that clicks stop.
    if (simplePanelState != 1) return;
    // A reported floor keeps waiting for its answer, which then ends the run as stopped.
    const bool waiting = waitHouTaiZiDongYanSuan;
    UpdateSimplePanelUI(2, false);
    waitHouTaiZiDongYanSuan = waiting;
  } else if (clicked == btnChaKanShouhuo.Get()) {
    if (simplePanelState != 3) return;
    // No floor gained means nothing to show: with start and present floor both 12 the difference
    // is 0, and the summary is skipped.
    if (NowLevel() - batStartRemberLv < 1) {
      if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kNoRewardTip);
      UpdateSimplePanelUI(4, false);
    } else {
      UpdateSimplePanelUI(5, false);
    }
  } else if (clicked == btnJiXuTiaoZhan.Get()) {
    // A battle type of -1 means there is no run to continue.
    if (simplePanelState != 4 || battleType == -1) return;
    if (battleType == BattleTypeDefine::JINJIESHILIAN)
      CreateHouTaiLianXuJinJie();
    else
      CreateHouTaiLianXuWuJin(BattleTypeDefine::WUJIN);
  } else if (clicked == btnCloseThis.Get()) {
    ClosePanel(this);
  } else if (clicked == btnLift.Get()) {
    ChangeShowState(false);
  } else if (clicked == btnRight.Get()) {
    ChangeShowState(true);
  }
}

// Forward slides the strip aside and reverse brings it back. The wanted position is recorded
// first, and OnSlideEnd later compares its payload with it.
void BattleSimplePanel::ChangeShowState(bool open) {
  VEYRUN_HOTFIX(&BattleSimplePanel::ChangeShowState, this, open);
  if (open == ifshowOpen) return;
  ifshowOpen = open;
  // Swapped at once rather than at the end of the slide, so the direction can be reversed midway.
  ShowObject(btnLift, open);
  ShowObject(btnRight, !open);
  Ui::TweenPosition* tween = tweenPos.Get();
  if (!tween) return;
  if (open)
    tween->PlayReverse();
  else
    tween->PlayForward();
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &BattleSimplePanel::OnSlideEnd), tween->duration, Payload(open),
                           gameObject());
}

// Switches the sliding group off once it is aside and on once it is out. If the strip is sent
// aside and called back 0.1 s later, a call from the first slide carries false while ifshowOpen is
// true, and leaves the group alone.
void BattleSimplePanel::OnSlideEnd(const Payload& open) {
  VEYRUN_HOTFIX(&BattleSimplePanel::OnSlideEnd, this, open);
  const bool* wanted = open.As<bool>();
  // A slide the other way since: that one's call decides.
  if (!wanted || *wanted != ifshowOpen) return;
  if (Ui::TweenPosition* tween = tweenPos.Get()) tween->gameObject()->SetActive(*wanted);
}

}  // namespace Veyrun
