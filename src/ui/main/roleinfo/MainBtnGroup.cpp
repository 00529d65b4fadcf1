/*
 * Builds the main screen's group of buttons and keeps their visibility, red dots and positions in
 * step with the game's state. Describe lays out the node tree and ties nodes to fields; Start
 * binds taps, subscribes to server responses and game events, then refreshes everything once.
 * After that each handler rereads the models or the flags of RedPointManager, Update watches the
 * phone-binding countdown, and BtnClick opens the panel listed for the tapped button. Layout
 * counts only visible buttons, so code that shows or hides one must call FitButtons afterwards.
 */
#include "ui/main/roleinfo/MainBtnGroup.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/PlatDefine.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/events/ZhanLingModel.h"
#include "models/role/RoleVo.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/IRechargeSetUp.h"
#include "ui/main/homecity/HomeCityScene.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using G = MainBtnGroup;
using ButtonField = Engine::Ref<Engine::GameObject> G::*;

// The subscriptions, in the order they are made; 1001 runs the visibility pass before the
// phone-binding rule.
using Listen = EventSubscription<G>;
// One table serves both subscribing in Start and unsubscribing in OnDestroy, so a row added here
// is also removed correctly. The two RESPONSE_ROLE_INFO rows are both needed: OnRoleInfo alone
// decides whether btnMobileAD is shown, which CheckButtonOpen leaves untouched.
constexpr Listen kListens[] = {
    {Opcodes::RESPONSE_ROLE_INFO, &G::CheckButtonOpen},
    {Opcodes::RESPONSE_MAINTASK, &G::CheckButtonOpen},
    {Opcodes::RESPONSE_CHONGZHI, &G::OnChongZhi},
    {Opcodes::RESPONSE_QIANDAO, &G::OnQianDao30},
    {Opcodes::RESPONSE_EVERYDAYTASK, &G::OnEverydayTask},
    {Opcodes::RESPONSE_CHENGJIU, &G::OnChengJiu},
    {Opcodes::RESPONSE_EMAIL, &G::OnEmail},
    {Opcodes::RESPONSE_ACTIVE30, &G::OnActive30},
    {Opcodes::RESPONSE_PACKAGE, &G::OnPackage},
    {Opcodes::RESPONSE_ACTIVE_MANHUANG, &G::OnWuJinTask},
    {Opcodes::RESPONSE_WUXIANBOSS, &G::OnWuXianBoss},
    {Opcodes::RESPONSE_ROLE_INFO, &G::OnRoleInfo},
    {Opcodes::RESPONSE_CAICAI, &G::UpdateDravikCCCButton},
    {Opcodes::RESPONSE_ZHONGJIBOSS, &G::UpdateZJWXButton},
    {Opcodes::RESPONSE_ACTIVE15, &G::UpdateActive15},
    {Opcodes::RESPONSE_ZHANLING, &G::OnZhanLing},
    {GameEventTypeDefine::OnMobileADRedpoint, &G::OnMobileADRedPoint},
    {Opcodes::RESPONSE_BOSS_HUODONG_ME_INFO2, &G::OnShuangMianBoss},
    {Opcodes::RESPONSE_BOSS_HUODONG_DATA2, &G::OnShuangMianBoss},
};

// What a tap opens; the phone-binding button has a rule of its own.
enum class Then { Nothing, ChongZhi, TeHuiChongZhi };
// The button is a pointer to member, which lets the table be constant and shared by all groups; it
// is resolved against a group with this->*. The page is read only when then is not Nothing.
struct Tap {
  ButtonField button;
  int32_t panel;
  Then then = Then::Nothing;
  int32_t page = 0;
};
// Start binds every row and BtnClick searches the same rows, so a new button that merely opens a
// panel needs one line here and no further code. Two rows may share a panel: btnQiYue and
// btnDaShang both open ChongZhiPanel, on pages 1 and 3.
constexpr Tap kTaps[] = {
    {&G::btnRank, PANEL_ID::RankingPanel},
    {&G::btnRank2, PANEL_ID::RankingPanel},
    {&G::btnEmail, PANEL_ID::EmailPanel},
    {&G::btnPackage, PANEL_ID::PackagePanel},
    {&G::btnEmail2, PANEL_ID::EmailPanel},
    {&G::btnPackage2, PANEL_ID::PackagePanel},
    {&G::btnEverydayTask, PANEL_ID::EverydayTaskPanel},
    {&G::btnWeiJieTarget, PANEL_ID::WeiJieTargetPanel},
    {&G::btnWeiJieTarget2, PANEL_ID::WeiJieTargetPanel},
    {&G::btnShouChong, PANEL_ID::ShouChongPanel},
    {&G::btnQiYue, PANEL_ID::ChongZhiPanel, Then::ChongZhi, 1},
    {&G::btnDaShang, PANEL_ID::ChongZhiPanel, Then::ChongZhi, 3},
    {&G::btnQianDao30, PANEL_ID::MeiRiQianDaoPanel},
    {&G::btnMeiRiLiBao, PANEL_ID::TeHuiChongZhiPanel, Then::TeHuiChongZhi, 0},
    {&G::btnTotalActive, PANEL_ID::ActiveMenuPanel},
    {&G::btnZhanLing, PANEL_ID::ZhanLingPanel},
};

// The rows' buttons in the order they are placed from the right edge.
constexpr ButtonField kTanSuoRow[] = {&G::btnPackage2, &G::btnEmail2, &G::btnWeiJieTarget2, &G::btnRank2};
constexpr ButtonField kRow1[] = {&G::btnPackage, &G::btnEmail, &G::btnWeiJieTarget, &G::btnRank};
// btnQianDao30 is left out on purpose, because FitButtons appends it last after its own check.
constexpr ButtonField kBlock[] = {&G::btnEverydayTask, &G::btnQiYue,   &G::btnShouChong,  &G::btnDaShang,
                             &G::btnMeiRiLiBao,   &G::btnMobileAD, &G::btnZhanLing, &G::btnTotalActive};

// Daily features open with the unlock of the hero codex list.
constexpr PANEL_ID kDailyGate = PANEL_ID::HuoBanTuJianListPanel;

const RedPointManager& Dots() { return RedPointManager::Instance(); }

// Without a data pool the time reads as 0, so a check such as Now() < deadline passes for any
// positive deadline.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

// Without the unlock model (no login yet) nothing counts as open.
bool Unlocked(PANEL_ID panel) {
  const SystemOpenModel* model = ModelOf(&ModelSet::systemOpenModel);
  return model && model->CheckOpen(panel);
}

// A reference that is empty counts as hidden, so callers may use the object without another null
// check once this returns true.
bool Shown(const Engine::Ref<Engine::GameObject>& object) {
  const Engine::GameObject* go = object.Get();
  return go && go->activeSelf();
}

// Without a role the creation time is taken as 0. The saturating sum stops a very large creation
// time from wrapping to a negative deadline, which would end the window at once.
int64_t MobileADDeadline() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return IntMath::SaturatingAdd(role ? role->createTime : 0, G::kMobileADWindowMs);
}

// A bound phone whose reward is still unclaimed keeps the button after the window.
bool PhoneRewardWaiting() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  return DataPool::instance && !DataPool::instance->adPhone.empty() && role && role->mobilePhoneReward == 0;
}

// Keeps the order of the table and drops hidden buttons, so those that remain close up without
// gaps. N is deduced from the table, so tables of different lengths work unchanged.
template <size_t N>
UITool::Widgets ShownWidgets(const G& group, const ButtonField (&buttons)[N]) {
  UITool::Widgets list;
  for (ButtonField button : buttons)
    if (Shown(group.*button)) list.push_back((group.*button).Get()->GetComponent<Ui::Widget>());
  return list;
}

}  // namespace

// Static, so it describes the tree without an instance; fields are named through member pointers.
// The node order here does not settle the order on screen, which FitButtons takes from the row
// tables.
Prefab::Node MainBtnGroup::Describe() {
  VEYRUN_HOTFIX(&MainBtnGroup::Describe);
  using namespace Prefab;
  // The other sizes follow from this: a row is 4 * 90 = 360 wide, and the block is 5 * 90 = 450 by
  // 2 * 90 = 180, giving ten places for its nine buttons.
  constexpr int kSize = 90;
  // A button with its name under it and, when it has one, its red dot at the top right corner.
  auto button = [](const char* name, ButtonField field, const char* text, const char* dot = nullptr,
                   Engine::Ref<Engine::GameObject> G::*dotField = nullptr) {
    Node node(name);
    node.Add(Prefab::Sprite().Size(kSize, kSize)).Add(Prefab::Button()).Bind(field);
    std::vector<Node> children;
    children.push_back(std::move(Node("Label").At(0, -35).Add(Label(text).Size(kSize, 24).FontSize(18))));
    // Dots start inactive and stay dark until a handler lights them. With centred nodes the offset
    // of 35 plus half the dot's 20 makes 45, half the button's 90, so the dot ends flush with the
    // corner.
    if (dot) children.push_back(std::move(Node(dot).At(35, 35).Inactive().Add(Prefab::Sprite().Size(20, 20)).Bind(dotField)));
    node.Children(std::move(children));
    return node;
  };
  // A row of four buttons placed from its right edge.
  auto row = [](const char* name, Engine::Ref<Ui::Widget> G::*field, float y, std::vector<Node> buttons) {
    return std::move(Node(name).At(360, y).Add(Prefab::Widget().Pivot(Ui::Pivot::Right).Size(4 * kSize, kSize), field)
                         .Children(std::move(buttons)));
  };
  // Built ahead of the list because it carries an extra label for the countdown. That label is 48
  // high to hold two lines of size 16, as UpdateMobileADTime puts a line break in its text.
  Node mobileAD = button("btnMobileAD", &G::btnMobileAD, "绑定手机", "ptMobileAD", &G::ptMobileAD);
  mobileAD.Children({Node("txtMobileADTime").At(0, -70).Add(Label().Size(kSize, 48).FontSize(16), &G::txtMobileADTime)});
  return Node("MainBtnGroup")
      .Add(Script<MainBtnGroup>())
      .Children({
          row("widget1", &G::widget1, 0,
              {button("btnPackage", &G::btnPackage, "背包", "ptPackage", &G::ptPackage),
               button("btnEmail", &G::btnEmail, "邮件", "ptEmail", &G::ptEmail),
               button("btnWeiJieTarget", &G::btnWeiJieTarget, "位阶目标", "ptWeiJieTarget", &G::ptWeiJieTarget),
               button("btnRank", &G::btnRank, "排行")}),
          row("widgetTanSuo", &G::widgetTanSuo, -100,
              {button("btnPackage2", &G::btnPackage2, "背包", "ptPackage2", &G::ptPackage2),
               button("btnEmail2", &G::btnEmail2, "邮件", "ptEmail2", &G::ptEmail2),
               button("btnWeiJieTarget2", &G::btnWeiJieTarget2, "位阶目标", "ptWeiJieTarget2", &G::ptWeiJieTarget2),
               button("btnRank2", &G::btnRank2, "排行")}),
          // Five buttons to a line, lines growing downwards from its top right corner.
          Node("widget2")
              .At(360, -160)
              .Add(Prefab::Widget().Pivot(Ui::Pivot::TopRight).Size(5 * kSize, 2 * kSize), &G::widget2)
              .Children({
                  button("btnEverydayTask", &G::btnEverydayTask, "每日任务", "ptEverydayTask", &G::ptEverydayTask),
                  button("btnQiYue", &G::btnQiYue, "契约", "ptQiYue", &G::ptQiYue),
                  button("btnShouChong", &G::btnShouChong, "首充", "ptShouChong", &G::ptShouChong),
                  button("btnDaShang", &G::btnDaShang, "打赏"),
                  button("btnMeiRiLiBao", &G::btnMeiRiLiBao, "每日礼包", "ptMeiRiLiBao", &G::ptMeiRiLiBao),
                  std::move(mobileAD),
                  button("btnZhanLing", &G::btnZhanLing, "战令", "ptZhanLing", &G::ptZhanLing),
                  button("btnTotalActive", &G::btnTotalActive, "活动", "ptTotalActive", &G::ptTotalActive),
                  button("btnQianDao30", &G::btnQianDao30, "30天签到", "ptQianDao30", &G::ptQianDao30),
              }),
          Node("ptTotal").At(360, 45).Inactive().Add(Prefab::Sprite().Size(20, 20)).Bind(&G::ptTotal),
          Node("ptChongZhi").At(-360, 45).Inactive().Add(Prefab::Sprite().Size(20, 20)).Bind(&G::ptChongZhi),
      });
}

// Fields bound by Describe must be filled before this runs. Dots are refreshed first and unlocks
// second, so the FitButtons at the end of CheckButtonOpen sees the final visibility.
void MainBtnGroup::Start() {
  VEYRUN_HOTFIX(&MainBtnGroup::Start, this);
  // The click handler holds a reference and checks it on each tap, so a tap that arrives after the
  // group is gone does nothing.
  Engine::Ref<MainBtnGroup> self(this);
  auto onClick = [self](Engine::GameObject* clicked) {
    if (MainBtnGroup* group = self.Get()) group->BtnClick(clicked);
  };
  // All buttons share one handler; BtnClick tells them apart by the object it receives.
  for (const Tap& tap : kTaps) BindClick((this->*tap.button).Get(), onClick);
  BindClick(btnMobileAD.Get(), onClick);
  SubscribeAll(this, kListens, true);
  // Records that there is something to undo, so OnDestroy skips unsubscribing when Start never
  // ran.
  listening_ = true;
  ShowView();
  CheckButtonOpen({});
}

// The end of the phone window is a moment in time that no subscribed message announces, so it has
// to be polled.
void MainBtnGroup::Update() {
  VEYRUN_HOTFIX(&MainBtnGroup::Update, this);
  UpdateMobileADTime();
}

void MainBtnGroup::OnDestroy() {
  VEYRUN_HOTFIX(&MainBtnGroup::OnDestroy, this);
  if (!listening_) return;
  // Cleared before unsubscribing, so a repeated call returns early.
  listening_ = false;
  SubscribeAll(this, kListens, false);
}

// Runs the handlers by hand with an empty payload. That works because none of them reads the
// payload: they take their data from the models and the red-dot flags, which a new handler listed
// here must do too. UpdateActive15 is not needed, since its only effect is the UpdateTotalActive
// that others already trigger.
void MainBtnGroup::ShowView() {
  VEYRUN_HOTFIX(&MainBtnGroup::ShowView, this);
  OnChongZhi({});
  OnQianDao30({});
  OnEverydayTask({});
  OnEmail({});
  OnActive30({});
  OnChengJiu({});
  OnPackage({});
  OnWuJinTask({});
  OnWuXianBoss({});
  OnRoleInfo({});
  OnMobileADRedPoint({});
  UpdateZJWXButton({});
  UpdateDravikCCCButton({});
  OnZhanLing({});
  OnShuangMianBoss({});
}

// Applies the feature unlocks to the buttons. btnMobileAD is not set here, because it also depends
// on the role and the clock.
void MainBtnGroup::CheckButtonOpen(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::CheckButtonOpen, this, payload);
  // The mail unlock governs the bag button as well, and only in the widgetTanSuo row; btnEmail and
  // btnPackage in the first row are not gated.
  const bool email = Unlocked(PANEL_ID::EmailPanel);
  ShowObject(btnEmail2, email);
  ShowObject(btnPackage2, email);
  const bool rank = Unlocked(PANEL_ID::RankingPanel);
  ShowObject(btnRank, rank);
  ShowObject(btnRank2, rank);
  const bool target = Unlocked(PANEL_ID::WeiJieTargetPanel);
  ShowObject(btnWeiJieTarget, target);
  ShowObject(btnWeiJieTarget2, target);
  const bool daily = Unlocked(kDailyGate);
  ShowObject(btnEverydayTask, daily);
  ShowObject(btnTotalActive, daily);
  ShowObject(btnMeiRiLiBao, daily);
  bool zhanLing = false;
  // With an openTime of 5000 the button is still hidden at 5000 and appears at 5001. Without the
  // model only the test platform shows it, and neither case counts while the daily gate is closed.
  if (daily) {
    const ZhanLingModel* pass = ModelOf(&ModelSet::zhanLingModel);
    const GameMain* main = GameMain::instance.Get();
    // Strictly after the season opens; the test platform shows it at once.
    zhanLing = (pass && Now() > pass->openTime) || (main && main->platId == PlatDefine::Plat_Test);
  }
  ShowObject(btnZhanLing, zhanLing);
  OnWuXianBoss({});
  UpdateZJWXButton({});
  UpdateDravikCCCButton({});
  // Comes last because the rows are packed from the visibility set above.
  FitButtons();
}

// Shows the phone-binding button when daily features are open, the reward is unclaimed, and either
// the window is running or a bound phone still waits for its reward. If the deadline is 9000, an
// unbound player sees it at 8999 and not at 9000.
void MainBtnGroup::OnRoleInfo(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnRoleInfo, this, payload);
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // Without a role this is false, which hides the button even though MobileADDeadline would still
  // return a value.
  const bool unclaimed = role && role->mobilePhoneReward < 1;
  ShowObject(btnMobileAD,
             Unlocked(kDailyGate) && unclaimed && (PhoneRewardWaiting() || Now() < MobileADDeadline()));
  FitButtons();
  UpdateTotalActive();
}

void MainBtnGroup::UpdateMobileADTime() {
  VEYRUN_HOTFIX(&MainBtnGroup::UpdateMobileADTime, this);
  // Doubles as the stop condition: once the button is hidden below, later calls end here and the
  // layout is not redone each time.
  if (!Shown(btnMobileAD)) return;
  const int64_t deadline = MobileADDeadline();
  if (Now() < deadline) {
    // The helper is handed the deadline itself, not the time left.
    if (Ui::Label* label = txtMobileADTime.Get()) label->text = AITool::GetCountDownString5(deadline) + "\n后结束";
    return;
  }
  // The window is over, but the button must stay so the player can still collect the reward.
  if (PhoneRewardWaiting()) return;
  ShowObject(btnMobileAD, false);
  FitButtons();
}

void MainBtnGroup::OnChongZhi(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnChongZhi, this, payload);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // A missing pay model is treated like an unclaimed first-charge reward: the button shows with
  // its dot dark.
  if (!(pay && pay->rewardShouChong)) {
    ShowObject(btnShouChong, true);
    ShowObject(ptShouChong, pay && pay->CanRewardShouChong());
  } else {
    // The dot needs no update here, since it is a child of the button and disappears with it.
    ShowObject(btnShouChong, false);
  }
  ShowObject(btnDaShang, true);
  const RedPointManager& dots = Dots();
  ShowObject(ptQiYue, dots.blQiYue);
  ShowObject(ptChongZhi, dots.blLeiChong);
  // One button stands for two offers, so either flag lights it.
  ShowObject(ptMeiRiLiBao, dots.blMeiRiChongZhi || dots.blTeHuiRiChongZhi);
  // Needed because btnShouChong may have changed, and because FitButtons reads the pay model again
  // for btnQianDao30.
  FitButtons();
  UpdateTotalActive();
  UpdateTotalRedPoint();
}

void MainBtnGroup::OnQianDao30(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnQianDao30, this, payload);
  ShowObject(ptQianDao30, Dots().blQianDao30);
  UpdateTotalRedPoint();
}

void MainBtnGroup::OnEverydayTask(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnEverydayTask, this, payload);
  // OnChengJiu writes the same dot, so both handlers must combine the same two flags; otherwise
  // whichever ran last would erase the other's result. With tasks false and achievements true,
  // either handler leaves it lit.
  ShowObject(ptEverydayTask, Dots().blEverydayTask || Dots().blChengJiu);
  UpdateTotalRedPoint();
}

void MainBtnGroup::OnChengJiu(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnChengJiu, this, payload);
  const RedPointManager& dots = Dots();
  ShowObject(ptEverydayTask, dots.blEverydayTask || dots.blChengJiu);
  // Rank goals have no handler of their own; their two dots are refreshed with the achievements.
  ShowObject(ptWeiJieTarget, dots.blWeiJieTarget);
  ShowObject(ptWeiJieTarget2, dots.blWeiJieTarget);
  UpdateTotalRedPoint();
}

// The button exists in both rows, so both copies of the dot are set from the one flag.
void MainBtnGroup::OnEmail(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnEmail, this, payload);
  ShowObject(ptEmail, Dots().blEmail);
  ShowObject(ptEmail2, Dots().blEmail);
  UpdateTotalRedPoint();
}

void MainBtnGroup::OnActive30(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnActive30, this, payload);
  UpdateTotalActive();
  UpdateTotalRedPoint();
}

void MainBtnGroup::OnPackage(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnPackage, this, payload);
  ShowObject(ptPackage, Dots().blPackage);
  ShowObject(ptPackage2, Dots().blPackage);
  UpdateTotalRedPoint();
}

void MainBtnGroup::OnWuJinTask(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnWuJinTask, this, payload);
  UpdateTotalActive();
  UpdateTotalRedPoint();
}

// Like the handlers that follow for single activities, it recomputes the whole menu dot and need
// not know which flag changed.
void MainBtnGroup::OnWuXianBoss(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnWuXianBoss, this, payload);
  UpdateTotalActive();
}

void MainBtnGroup::UpdateDravikCCCButton(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::UpdateDravikCCCButton, this, payload);
  UpdateTotalActive();
}

void MainBtnGroup::UpdateZJWXButton(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::UpdateZJWXButton, this, payload);
  UpdateTotalActive();
}

void MainBtnGroup::UpdateActive15(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::UpdateActive15, this, payload);
  UpdateTotalActive();
}

void MainBtnGroup::OnShuangMianBoss(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnShuangMianBoss, this, payload);
  UpdateTotalActive();
}

void MainBtnGroup::OnZhanLing(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnZhanLing, this, payload);
  // Rewards come from two flags, and either is enough to light the button.
  ShowObject(ptZhanLing, Dots().blZhanLing || Dots().blZhanLingTask);
}

void MainBtnGroup::OnMobileADRedPoint(const Payload& payload) {
  VEYRUN_HOTFIX(&MainBtnGroup::OnMobileADRedPoint, this, payload);
  ShowObject(ptMobileAD, Dots().blMobileAD);
}

// Derives the dot afresh from the flags and keeps nothing between calls, so repeated calls in one
// refresh do no harm. An activity added to the menu needs its flag in this list.
void MainBtnGroup::UpdateTotalActive() {
  VEYRUN_HOTFIX(&MainBtnGroup::UpdateTotalActive, this);
  // The entries of the activity menu.
  const RedPointManager& d = Dots();
  ShowObject(ptTotalActive, d.blActive30 || d.blWuJinTask || d.blQianDao || d.blCaiCai || d.blWuXianBoss ||
                                d.blZJWXBoss || d.blShuangMianBoss || d.blActive15);
}

// A separate list from the one in UpdateTotalActive, so a new flag must be added to each list it
// should light. blActive30, blCaiCai, blZJWXBoss and blShuangMianBoss, for example, light the
// activity button but not this dot.
void MainBtnGroup::UpdateTotalRedPoint() {
  VEYRUN_HOTFIX(&MainBtnGroup::UpdateTotalRedPoint, this);
  // Mail, bag, rank goals, the phone binding and some activities light only their own buttons.
  const RedPointManager& d = Dots();
  ShowObject(ptTotal, d.blQianDao || d.blEverydayTask || d.blChengJiu || d.blWuJinTask || d.blShouChong ||
                          d.blQiYue || d.blLeiChong || d.blWuXianBoss || d.blQianDao30 || d.blMeiRiChongZhi ||
                          d.blZhanLing || d.blZhanLingTask || d.blActive15);
}

void MainBtnGroup::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&MainBtnGroup::BtnClick, this, btn);
  // Taps are dropped while HomeCityScene::playing is set, before any button is looked up.
  if (HomeCityScene::playing || !btn) return;
  UIManager* ui = UIManager::Instance();
  if (btn == btnMobileAD.Get()) {
    // Checked again at the tap, because the deadline may have passed since the button was last
    // refreshed. The bounds match OnRoleInfo: the deadline itself already counts as over.
    if (!PhoneRewardWaiting() && Now() >= MobileADDeadline()) {
      if (ui) ui->CreateTipsPanel("活动已结束");
      return;
    }
    if (ui) ui->CreateAsync(PANEL_ID::MobileADPanel);
    return;
  }
  // Compares object identity and stops at the first match; an object that is not in the table
  // falls through and nothing opens.
  for (const Tap& tap : kTaps) {
    if (btn != (this->*tap.button).Get()) continue;
    if (!ui) {
      Engine::Debug::LogWarning("MainBtnGroup: no panel manager to open screen " + std::to_string(tap.panel));
      return;
    }
    // Stays empty for Then::Nothing, so those panels open without a follow-up step.
    PanelFinish then;
    // The page can be set only once the panel exists, so it waits in the callback, which copies
    // the number and does not refer to the loop's row. Tapping btnDaShang leads to
    // ChongZhiCreate(panel, 3); a null panel skips the step.
    if (tap.then == Then::ChongZhi)
      then = [page = tap.page](Engine::GameObject* panel) {
        if (panel) RechargeSetUpSeam::Get().ChongZhiCreate(panel, page);
      };
    else if (tap.then == Then::TeHuiChongZhi)
      then = [page = tap.page](Engine::GameObject* panel) {
        if (panel) RechargeSetUpSeam::Get().TeHuiChongZhiCreate(panel, page);
      };
    ui->CreateAsync(tap.panel, std::move(then));
    return;
  }
}

// Repacks both rows and the block from what is visible now. If btnEverydayTask is hidden, btnQiYue
// takes the first place in the block.
void MainBtnGroup::FitButtons() {
  VEYRUN_HOTFIX(&MainBtnGroup::FitButtons, this);
  if (Ui::Widget* row = widgetTanSuo.Get()) UITool::SetWidgetRight(row, ShownWidgets(*this, kTanSuoRow), 0);
  if (Ui::Widget* row = widget1.Get()) UITool::SetWidgetRight(row, ShownWidgets(*this, kRow1), 0);
  UITool::Widgets block = ShownWidgets(*this, kBlock);
  const PayModel* pay = ModelOf(&ModelSet::payModel);
  // A latch: once set, nothing in this class clears it, so the sign-in button stays hidden for the
  // rest of this group's life. A missing pay model sets it too, so the order in which models and
  // this group are created matters.
  if (!(pay && pay->ifOpen30QianDao)) qianDao30Gone = true;
  if (qianDao30Gone) {
    ShowObject(btnQianDao30, false);
  } else if (Shown(btnQianDao30)) {
    // Added after the table's buttons, so it takes the last place. With all nine visible, five
    // fill the first line and this one ends the second.
    block.push_back(btnQianDao30.Get()->GetComponent<Ui::Widget>());
  }
  if (Ui::Widget* flow = widget2.Get()) UITool::SortLinePosRight(flow, block, 0, 0);
}

}  // namespace Veyrun
