/*
 * Runs the contest's main screen, which shows one of four groups according to the current phase
 * and counts down to the next change. Awake has the model compute its schedule, GetTargetTime
 * turns that into a deadline and a visible group, and ShowView fills whichever group is visible,
 * so the two are called in that order. Update rewrites the countdown each frame and repeats both
 * steps once the deadline has passed. Server answers only trigger ShowView. Taps open the other
 * contest screens, some of which are configured once created.
 */
#include "features/competitive/contest/WeiMianZhanPanel.h"

#include <string>
#include <utility>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MyDateTime.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/contest/WeiMianZhanDianFengPanelBase.h"
#include "features/competitive/contest/WeiMianZhanPhase.h"
#include "features/economy/shop/SingleShopPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanPanel;
using WeiMianZhanPhase::Phase;

// One table serves both subscribing and unsubscribing, so an entry added here is also removed on
// destroy. All three answers only cause a redraw, because ShowView reads its data from the models
// and ignores the payload.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_DATA, &P::ShowView},
    {Opcodes::RESPONSE_WEIMIANZHAN_BIWU, &P::ShowView},
    {Opcodes::RESPONSE_WEIMIANZHAN_EMAIL, &P::ShowView},
};

constexpr const char* kNotRegistered = "您没有报名参加本届比赛";
constexpr int32_t kContestShop = 13;

// Same clock and unit as targetTime, in milliseconds; 0 while there is no data pool.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

// Asks for the object's own flag, the one ShowObject sets for a group, and treats a missing object
// as inactive.
bool Active(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

// The field is given as a member pointer, so the built button ends up in that member of the panel,
// where Start and BtnClick look for it.
Prefab::Node ButtonNode(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(
      Node(name).At(x, y).Add(Sprite().Size(200, 70)).Add(BoxCollider({200, 70, 0})).Add(Button()).Bind(field));
}

Prefab::Node LabelNode(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 300) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30), field));
}

// The offset is relative to the button it is placed under: (90, 30) is just inside the upper right
// corner of a 200 by 70 button.
Prefab::Node RedDot(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(90, 30).Add(Sprite().Size(24, 24)).Bind(field));
}

}  // namespace

// The four phase groups share one position and rely on GetTargetTime to leave no more than one
// visible. The sign-up and change buttons also overlap, and ShowView shows one of them.
Prefab::Node WeiMianZhanPanel::Describe() {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::Describe);
  using namespace Prefab;
  return Node("WeiMianZhanPanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanPanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanPanel;
      }))
      .Children({
          Node("BtnClose")
              .At(320, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Button())
              .Bind(&BasePanel::btnCloseBgs),
          ButtonNode("btnMingRenTang", -240, 480, &P::btnMingRenTang),
          ButtonNode("btnShangCiZhanKuang", 0, 480, &P::btnShangCiZhanKuang),
          ButtonNode("btnShop", 240, 480, &P::btnShop),
          ButtonNode("btnRule", 240, 380, &P::btnRule),
          Node("groupXiuZhan")
              .At(0, 0)
              .Bind(&P::groupXiuZhan)
              .Children({
                  LabelNode("txtNextBaoMing", 0, 0, &P::txtNextBaoMing),
              }),
          Node("groupBaoMingQi")
              .At(0, 0)
              .Bind(&P::groupBaoMingQi)
              .Children({
                  LabelNode("txtBaoMingCountDown", 0, 60, &P::txtBaoMingCountDown),
                  ButtonNode("btnBaoMing", 0, -200, &P::btnBaoMing),
                  ButtonNode("btnXiuGai", 0, -200, &P::btnXiuGai),
              }),
          Node("groupYuXuanSai")
              .At(0, 0)
              .Bind(&P::groupYuXuanSai)
              .Children({
                  LabelNode("txtYuXuanCountDown", 0, 60, &P::txtYuXuanCountDown),
                  ButtonNode("btnEnterYuXuanSai", 0, -200, &P::btnEnterYuXuanSai)
                      .Children({
                          RedDot("ptYuXuanSai", &P::ptYuXuanSai),
                      }),
              }),
          Node("groupTaoTaiSai")
              .At(0, 0)
              .Bind(&P::groupTaoTaiSai)
              .Children({
                  LabelNode("txtTaoTaiCountDownDesc", 0, 100, &P::txtTaoTaiCountDownDesc),
                  LabelNode("txtTaoTaiCountDown", 0, 60, &P::txtTaoTaiCountDown),
                  ButtonNode("btnEnterTaoTaiSai", 0, -200, &P::btnEnterTaoTaiSai)
                      .Children({
                          RedDot("ptTaoTaiSai", &P::ptTaoTaiSai),
                      }),
              }),
      });
}

void WeiMianZhanPanel::Awake() {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::Awake, this);
  BasePanel::Awake();
  // Done in Awake because Start already reads the schedule through GetTargetTime.
  if (WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel))
    model->SetTargetTime();
  else
    Engine::Debug::LogError("WeiMianZhanPanel: no contest model; the schedule is not computed");
}

void WeiMianZhanPanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::Start, this);
  BasePanel::Start();
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button :
       {btnMingRenTang.Get(), btnShangCiZhanKuang.Get(), btnShop.Get(), btnRule.Get(), btnBaoMing.Get(),
        btnXiuGai.Get(), btnEnterYuXuanSai.Get(), btnEnterTaoTaiSai.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  // Chooses the visible group first, since ShowView decides what to fill by looking at which group
  // is active. This first drawing uses what the model already holds; the answer to the request
  // below brings another.
  GetTargetTime();
  ShowView();
  // Subscribing comes before the request, so its answer cannot arrive unheard. The flag keeps this
  // in step with the removal in OnDestroy.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  if (GameMain* main = GameMain::instance.Get()) {
    WeiMianZhanDataPacket packet;
    main->Send(packet);
  }
}

// Writes the same countdown to the labels of all three timed groups, which saves asking which one
// is visible.
void WeiMianZhanPanel::Update() {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::Update, this);
  const std::string text = AITool::GetCountDownString5(targetTime);
  SetText(txtBaoMingCountDown, text);
  SetText(txtYuXuanCountDown, text);
  SetText(txtTaoTaiCountDown, text);
  // The comparison is strict: with a deadline of 5000 the phase is chosen again at 5001, not at
  // 5000, when the deadline has only just been reached.
  if (targetTime < Now()) {
    GetTargetTime();
    ShowView();
  }
}

void WeiMianZhanPanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
}

// Picks the phase and its deadline for the present moment and switches the groups to match.
// Without a model it changes nothing, so the groups and the deadline stay as they were.
void WeiMianZhanPanel::GetTargetTime() {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::GetTargetTime, this);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  if (!model) return;
  const int64_t now = Now();
  // Working from a single reading of the clock; the knockout rounds below read it again for
  // themselves.
  WeiMianZhanPhase::Choice choice = WeiMianZhanPhase::Choose(*model, now);
  if (choice.phase == Phase::Knockout) {
    // Through the round checks, so a script replacing them is heard.
    choice.targetTime = 0;
    // Rounds are tried in table order and the first one with a deadline wins. Results of 0, 0 and
    // 7000 give 7000 and end the search, so the caption written by that round's check is not
    // replaced by a later one.
    for (int32_t rank : WeiMianZhanPhase::kRounds) {
      choice.targetTime = CheckTaoTaiTime(rank);
      if (choice.targetTime != 0) break;
    }
    // No round has a deadline left, so the countdown runs to the schedule's closing entry, and the
    // caption is set here because no round check wrote one.
    if (choice.targetTime == 0) {
      choice.targetTime = model->GetTargetTime(2, 5);
      SetText(txtTaoTaiCountDownDesc, WeiMianZhanPhase::kMonthEnds);
    }
  }
  targetTime = choice.targetTime;
  // Each group is tied to one phase, so at most one is visible afterwards. ShowView depends on
  // this.
  ShowObject(groupXiuZhan, choice.phase == Phase::Rest);
  ShowObject(groupBaoMingQi, choice.phase == Phase::SignUp);
  ShowObject(groupYuXuanSai, choice.phase == Phase::Preliminary);
  ShowObject(groupTaoTaiSai, choice.phase == Phase::Knockout);
}

// Returns the round's deadline, or 0 if it has none to count down to. The caption is changed only
// along with a real deadline, so a round that is passed over leaves the label alone.
int64_t WeiMianZhanPanel::CheckTaoTaiTime(int32_t rank) {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::CheckTaoTaiTime, this, rank);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  if (!model) return 0;
  std::string caption;
  const int64_t deadline = WeiMianZhanPhase::RoundDeadline(*model, rank, Now(), &caption);
  if (deadline != 0) SetText(txtTaoTaiCountDownDesc, caption);
  return deadline;
}

// Fills only the visible group. It neither chooses the phase nor moves the deadline, which is why
// GetTargetTime has to run first when the phase may have changed.
void WeiMianZhanPanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::ShowView, this, unused);
  const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
  const RedPointManager& dots = RedPointManager::Instance();
  if (Active(groupXiuZhan)) {
    // The deadline is divided by 1000 because the date is built from seconds. Month and day are
    // printed without padding, so March appears as 3, while hour and minute go through the
    // two-digit helper.
    const MyDateTime date(targetTime / 1000, 8);
    SetText(txtNextBaoMing, std::to_string(date.Year()) + "/" + std::to_string(date.Month()) + "/" +
                                std::to_string(date.Day()) + "  " + AITool::SetNumTo2Lenth(date.Hour()) + ":" +
                                AITool::SetNumTo2Lenth(date._minute));
  } else if (Active(groupYuXuanSai)) {
    // Either kind of unclaimed reward is enough to light the dot.
    ShowObject(ptYuXuanSai, dots.blWeiMianZhanDailyReward || dots.blWeiMianZhanDuanWeiReward);
  } else if (Active(groupBaoMingQi)) {
    // Without a model the player counts as not registered and is offered the sign-up button. The
    // two buttons occupy the same spot, so exactly one of them must be shown.
    const bool registered = model && model->baoming;
    ShowObject(btnBaoMing, !registered);
    ShowObject(btnXiuGai, registered);
  } else if (Active(groupTaoTaiSai)) {
    // One dot stands for both mail and match news of the knockout.
    ShowObject(ptTaoTaiSai, dots.blWeiMianZhanEmail || dots.blWeiMianZhanBiWu);
  }
}

// One handler serves all buttons and tells them apart by object, so a new button needs both an
// entry in Start's list and a branch here.
void WeiMianZhanPanel::BtnClick(Engine::GameObject* button) {
  VEYRUN_HOTFIX(&WeiMianZhanPanel::BtnClick, this, button);
  UIManager* ui = UIManager::Instance();
  if (!button || !ui) return;
  // Shared by the two bracket buttons: true asks for last season's bracket, false for the current
  // one. The flag is captured by value because the screen may be created after this method has
  // returned.
  const auto bracket = [ui](bool ifLog) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanDianFengPanel, [ifLog](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<WeiMianZhanDianFengPanelBase>() : nullptr)
        panel->Create(ifLog);
      else
        Engine::Debug::LogError("WeiMianZhanPanel: screen 275 is no contest bracket; it is shown unconfigured");
    });
  };
  if (button == btnMingRenTang.Get()) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanMingRenTangPanel);
  } else if (button == btnShangCiZhanKuang.Get()) {
    bracket(true);
  } else if (button == btnShop.Get()) {
    // The shop is a general screen, so it has to be told which shop to show once it exists; if
    // creation yields no shop panel, nothing is configured.
    ui->CreateAsync(PANEL_ID::SingleShopPanel, [](Engine::GameObject* go) {
      if (auto* shop = go ? go->GetComponent<SingleShopPanel>() : nullptr) shop->Init(kContestShop);
    });
  } else if (button == btnBaoMing.Get() || button == btnXiuGai.Get()) {
    // Signing up and changing a lineup use the same screen, so both buttons lead there without
    // passing on which was tapped.
    ui->CreateAsync(PANEL_ID::WeiMianZhanBaoMingPanel);
  } else if (button == btnEnterTaoTaiSai.Get()) {
    bracket(false);
  } else if (button == btnEnterYuXuanSai.Get()) {
    // Registration is checked at the moment of the tap. A player who is not registered, or a
    // missing model, gets the notice in place of the challenge screen.
    const WeiMianZhanModel* model = ModelOf(&ModelSet::weiMianZhanModel);
    if (model && model->baoming)
      ui->CreateAsync(PANEL_ID::WeiMianZhanChallengePanel);
    else
      ui->CreateTipsPanel(kNotRegistered);
  } else if (button == btnRule.Get()) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanRulePanel);
  }
}

}  // namespace Veyrun
