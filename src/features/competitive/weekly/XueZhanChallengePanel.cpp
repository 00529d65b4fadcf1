/*
 * Draws the arena screen from the shared model and turns its buttons into requests or further
 * panels. Describe builds the node tree and binds nodes to fields; Start draws what the model
 * already holds, subscribes, hooks the frame callback and asks the server for fresh data. Replies
 * arrive as events that rerun the same drawing methods. CheckLock and CheckJieSuanTime fetch
 * target times from the model, which OnFrameCountDown compares with the server clock. Both
 * challenge buttons go through Challenge before the matching panel opens, and OnDestroy undoes
 * what Start registered.
 */
#include "features/competitive/weekly/XueZhanChallengePanel.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/IntMath.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/CompetitiveParts.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/UITool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/competitive/RankModel.h"
#include "models/competitive/RankVo.h"
#include "models/competitive/XueZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/SelfCheckBox.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = XueZhanChallengePanel;
using namespace WeeklyParts;

// One arena reply refreshes the view, the lock times and the red dot. A formation reply touches
// only the last two, since points and rewards do not depend on the line-up. Start and OnDestroy
// pass this same table, so whatever is subscribed is also unsubscribed.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_XUEZHAN, &P::ShowView},
    {Opcodes::RESPONSE_XUEZHAN, &P::CheckLock},
    {Opcodes::RESPONSE_XUEZHAN, &P::CheckBuZhenPoint},
    {Opcodes::RESPONSE_BUZHEN, &P::CheckLock},
    {Opcodes::RESPONSE_BUZHEN, &P::CheckBuZhenPoint},
    {Opcodes::RESPONSE_RANK, &P::OnRank},
    {GameEventTypeDefine::XueZhanLianXuChallenge, &P::OnXueZhanLianXuChallenge},
};

constexpr int kSeasonCells = 4;
constexpr const char* kBoxName = "宝箱";
constexpr const char* kBoxInfo = "[FFF5B2]可以获得以下奖励[-]";

// The one place the frame action is built, so that adding and removing the listener name the same
// panel and method.
FrameAction Hook(P* panel) { return FrameAction::Make(panel, &P::OnFrameCountDown); }

// A label node whose component is stored in the given panel field; height and depth are the same
// for all of them, and only the width varies.
Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

Prefab::Node ScreenButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  return std::move(CompetitiveParts::ScreenButton(name, x, y).Bind(field));
}

// Resolves the references to plain pointers and drops the null ones, so the centring code receives
// only existing widgets.
std::vector<Ui::Widget*> Widgets(const std::vector<Engine::Ref<Ui::Widget>>& refs) {
  std::vector<Ui::Widget*> out;
  for (const auto& ref : refs)
    if (Ui::Widget* w = ref.Get()) out.push_back(w);
  return out;
}

// The mode travels to the matching panel through the model, so it is written before the panel is
// requested. A single challenge writes false, which clears the flag left by an earlier continuous
// run.
void OpenMatching(bool lianXu) {
  if (XueZhanModel* model = Model()) model->ifLianXu = lianXu;
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XueZhanPiPeiPanel);
}

}  // namespace

Prefab::Node XueZhanChallengePanel::Describe() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::Describe);
  using namespace Prefab;
  // Built ahead of the main tree because its cells come from a loop; it is moved into place among
  // the children below and must be complete by then.
  Node items = std::move(Node("widgetItems").At(120, -300).Add(Widget().Size(400, 100), &P::widgetItems));
  std::vector<Node> cells;
  for (int i = 0; i < kSeasonCells; ++i) {
    const std::string name = "dropItem" + std::to_string(i);
    // The name bound here must equal the name given to the cell on the next line: dropItem0 to
    // dropItem3 for four cells. Each one lands in the dropItems list that ShowView fills.
    items.BindAt(name, &P::dropItems);
    cells.push_back(DropItem::Describe(name));
  }
  items.Children(std::move(cells));
  const auto skeleton = [](const char* name, Engine::Ref<Engine::SkeletonAnimation> P::*field) {
    return std::move(Node(name).Add(Script<Engine::SkeletonAnimation>(), field));
  };
  return Node("XueZhanChallengePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "XueZhanChallengePanel";
        panel.intPanelId = PANEL_ID::XueZhanChallengePanel;
      }))
      .Children({
          Node("BtnClose").At(300, 600).Add(Sprite().Size(60, 60)).Add(Prefab::Button()).Bind(&BasePanel::btnCloseBgs),
          Node("rank").At(0, 400).Children({
              skeleton("rankAnim", &P::rankAnim),
              Node("imgIcon").Add(Sprite().Size(160, 160).Depth(3), &P::imgIcon),
              Node("imgRankName").At(0, -100).Add(Sprite().Size(160, 40).Depth(3), &P::imgRankName),
          }),
          Text("txtRank", -220, 560, &P::txtRank),
          Text("txtJiFen", -220, 520, &P::txtJiFen),
          Text("txtLianSheng", -220, 480, &P::txtLianSheng),
          Text("txtChallengeNum", 200, -420, &P::txtChallengeNum, 100),
          Text("txtChallengeNum2", 200, -460, &P::txtChallengeNum2, 100),
          Node("imgProgress").At(0, -460).Add(Sprite().Size(300, 20).Depth(3), &P::imgProgress),
          Node("objCountDown")
              .At(0, 200)
              .Inactive()
              .Bind(&P::objCountDown)
              .Children({
                  Text("txtCountDownLock", 0, 0, &P::txtCountDownLock, 240),
              }),
          Node("objBuZhenLock").At(-250, -540).Inactive().Add(Sprite().Size(40, 40).Depth(4)).Bind(&P::objBuZhenLock),
          Node("widgetJieSuan")
              .At(0, 160)
              .Add(Widget().Size(300, 30), &P::widgetJieSuan)
              .Children({
                  Node("lbJieSuan")
                      .Add(Label("结算倒计时:").Size(120, 30).Depth(3))
                      .Add(Widget(), &P::widgetListJieSuan),
                  Node("txtCountJieSuan")
                      .Add(Label().Size(160, 30).Depth(3), &P::txtCountJieSuan)
                      .Add(Widget(), &P::widgetListJieSuan),
              }),
          std::move(items),
          Node("btnBox")
              .At(-250, -300)
              .Add(BoxCollider({120, 120, 0}))
              .Add(Prefab::Button())
              .Bind(&P::btnBox)
              .Children({skeleton("boxAnim", &P::boxAnim)}),
          ScreenButton("btnBuZhen", -250, -540, &P::btnBuZhen)
              .Children({
                  Node("ptBuZhen").At(50, 25).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(&P::ptBuZhen),
              }),
          ScreenButton("btnRank", 250, 560, &P::btnRank),
          ScreenButton("btnRule", 250, 480, &P::btnRule),
          ScreenButton("btnZhanJi", 250, 400, &P::btnZhanJi),
          ScreenButton("btnStart", 0, -540, &P::btnStart),
          ScreenButton("btnLianXu", 200, -540, &P::btnLianXu),
          Node("ckeckSkipAnim")
              .At(200, -600)
              .Add(Sprite().Size(50, 50))
              .Add(BoxCollider({50, 50, 0}))
              .Add(Prefab::Button())
              .Add(Script<SelfCheckBox>(), &P::ckeckSkipAnim)
              .Children({
                  Node("select").Add(Sprite().Size(40, 40).Depth(2)).Bind(&SelfCheckBox::select),
                  Node("noSelect").Add(Sprite().Size(40, 40).Depth(2)).Bind(&SelfCheckBox::noSelect),
              }),
      });
}

void XueZhanChallengePanel::Start() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::Start, this);
  BasePanel::Start();
  // The callbacks hold a tracked reference and test it before use instead of relying on a raw
  // this, so a click without a live panel does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button :
       {btnBuZhen.Get(), btnRank.Get(), btnStart.Get(), btnRule.Get(), btnZhanJi.Get(), btnBox.Get(), btnLianXu.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  if (SelfCheckBox* box = ckeckSkipAnim.Get())
    box->callback = [self](SelfCheckBox* clicked) {
      if (P* panel = self.Get()) panel->OnCheck(clicked);
    };
  // Draws from the model as it stands, so the screen has content before any reply.
  // CheckJieSuanTime has to run before the first frame callback: with jieSuanTime still 0,
  // OnFrameCountDown would read 0 < now as a settlement just passed and use up its single refresh.
  ShowView();
  CheckLock();
  CheckJieSuanTime();
  CheckBuZhenPoint();
  // Subscribing comes before the requests below, so the handlers are in place when the replies
  // arrive. The flag prevents a second subscription and tells OnDestroy whether there is one to
  // remove.
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), Hook(this));
    // Set only when the manager existed and the listener was really added; OnDestroy relies on it.
    hooked_ = true;
  }
  // The player's rank is not part of the arena data: it comes with its own reply, which OnRank
  // handles.
  if (GameMain* main = GameMain::instance.Get()) {
    RankPacket rank;
    rank.rankId = RankPacket::XUEZHAN;
    rank.rankType = RankPacket::RANKTYPE_ALL;
    main->Send(rank);
  }
  Send(XueZhanPacket::GetAllData);
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // Paired with the false sent in OnDestroy; dropping either one would leave listeners with the
  // wrong state of the home city.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  SetCheckBox();
}

void XueZhanChallengePanel::OnDestroy() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), Hook(this));
  hooked_ = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  // Drops a settlement refresh that is still waiting, since RefreshAfterSettlement is scheduled
  // under this object.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

// Redraws everything that depends on the arena data. It runs once from Start and again on each
// arena reply, so it must cope with being repeated. Without a model the screen keeps what it
// showed.
void XueZhanChallengePanel::ShowView(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::ShowView, this, unused);
  const XueZhanModel* model = Model();
  if (!model) return;
  SetText(txtJiFen, std::to_string(model->jifen));
  SetText(txtLianSheng, std::to_string(model->linkWinTime));
  // battleTime holds the challenges left, not those fought. With 7 left the labels read "7/10" and
  // "3", and the bar fills to 3 / 10 = 0.3.
  const int32_t left = model->battleTime;
  // In 64 bits: a count from the server far outside the day's is shown whole.
  const int64_t made = int64_t{kDailyChallenges} - left;
  SetText(txtChallengeNum, std::to_string(left) + "/" + std::to_string(kDailyChallenges));
  SetText(txtChallengeNum2, std::to_string(made));
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = static_cast<float>(made) / static_cast<float>(kDailyChallenges);

  const StaticPVPVo* tier = TierOf(model->jifen);
  // Without a tier row the emblem keeps its last look, while the season reward list below is
  // treated as empty.
  if (tier) CompetitiveParts::ShowTierEmblem(rankAnim, imgIcon, imgRankName, tier->icon, tier->lLevel, tier->sLevel);
  // The chest follows todayAttackTimes, the same count BtnClick tests before claiming, and not the
  // challenges left that drive the bar.
  if (Engine::SkeletonAnimation* box = boxAnim.Get())
    box->SetAnimation(0, CompetitiveParts::BoxAnimation(model->todayAttackTimes, kDailyChallenges, model->todayReward),
                      true);
  std::vector<IDropItem*> cells;
  for (const auto& ref : dropItems)
    if (DropItem* cell = ref.Get()) cells.push_back(cell);
  const std::vector<DropVo> none;
  UITool::SetWidgetCenter(widgetItems.Get(), DropVo::InitDropItemList(tier ? tier->saijiReward : none, cells), true, 0);
  CheckSaiJi();
}

// Claims a season reward without a click. ShowView calls it on every refresh, so the request goes
// out again for as long as the model still lists a reward.
void XueZhanChallengePanel::CheckSaiJi() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::CheckSaiJi, this);
  const XueZhanModel* model = Model();
  if (model && !model->saijiReward.empty()) Send(XueZhanPacket::SAIJI_REWARD);
}

// Reads the three moments that split the lock period: the countdown shows between the first and
// second, the lock icon between the second and third. OnFrameCountDown does the comparing, so a
// change here shows on the next frame.
void XueZhanChallengePanel::CheckLock(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::CheckLock, this, unused);
  XueZhanModel* model = Model();
  if (!model) return;
  showCountDownTime = model->GetTargetTime(0, 1);
  hideCountDownTime = model->GetTargetTime(0, 2);
  endLockTime = model->GetTargetTime(0, 3);
  const RoleVo* role = Role();
  const int64_t now = ServerNow();
  // Saturating subtraction keeps an extreme opening time from overflowing. A missing role counts
  // as a server that is too young, so no lock is shown.
  const bool oldEnough = role && IntMath::SaturatingSub(now, role->kaifuTime) >= XueZhanModel::kLockAfterOpeningMs;
  // Zero is the "no lock" value: with all three at 0, now < 0 fails in both tests of
  // OnFrameCountDown, and the countdown and the icon stay hidden.
  if (!oldEnough || model->bzTime == 0 || model->zzTime == 0) showCountDownTime = hideCountDownTime = endLockTime = 0;
}

// Uses the same target as endLockTime, but rolls it forward once passed so the countdown always
// aims ahead. A settlement one hour ago becomes one in 6 days 23 hours. Zero means no target and
// is left alone, as adding a week to it would give a meaningless date.
void XueZhanChallengePanel::CheckJieSuanTime() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::CheckJieSuanTime, this);
  XueZhanModel* model = Model();
  if (!model) return;
  jieSuanTime = model->GetTargetTime(0, 3);
  if (jieSuanTime != 0 && jieSuanTime < ServerNow()) jieSuanTime += kWeekMs;
}

void XueZhanChallengePanel::CheckBuZhenPoint(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::CheckBuZhenPoint, this, unused);
  // The dot is more than decoration: Challenge reads its active state to decide whether to ask for
  // confirmation.
  ShowObject(ptBuZhen, RedPointManager::Instance().blXueZhanBuZhen);
}

void XueZhanChallengePanel::SetCheckBox() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::SetCheckBox, this);
  if (SelfCheckBox* box = ckeckSkipAnim.Get()) box->SetSelected(SkipAnim());
}

void XueZhanChallengePanel::OnCheck(SelfCheckBox* box) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::OnCheck, this, box);
  if (!box) return;
  const bool skip = box->Selected();
  Tip(skip ? kSkipOn : kSkipOff);
  SetSkipAnim(skip);
}

void XueZhanChallengePanel::OnRank(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::OnRank, this, unused);
  const RankModel* ranks = ModelOf(&ModelSet::rankModel);
  // Until the rank model has an entry for the player, the label keeps its earlier text.
  if (ranks && ranks->meRank) SetText(txtRank, std::to_string(ranks->meRank->rank));
}

// Goes through BtnClick as if the button had been pressed, so a continued run meets the same
// checks as the first, including the question about the formation.
void XueZhanChallengePanel::OnXueZhanLianXuChallenge(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::OnXueZhanLianXuChallenge, this, unused);
  BtnClick(btnLianXu.Get());
}

void XueZhanChallengePanel::OnFrameCountDown() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::OnFrameCountDown, this);
  const int64_t now = ServerNow();
  // Both ends of each window are excluded, so at exactly hideCountDownTime neither the countdown
  // nor the lock icon shows for that instant.
  if (showCountDownTime < now && now < hideCountDownTime) {
    SetText(txtCountDownLock, AITool::GetCountDownString4(hideCountDownTime));
    ShowObject(objCountDown, true);
    ShowObject(objBuZhenLock, false);
  } else {
    ShowObject(objCountDown, false);
    ShowObject(objBuZhenLock, hideCountDownTime < now && now < endLockTime);
  }
  // When the settlement passes, the target moves on a week and fresh data is requested after
  // kRefreshDelay. The flag limits this to once per panel; without it, a target that stays at 0
  // would schedule a new request on every frame.
  if (jieSuanTime < now && !checkedJieSuan) {
    CheckJieSuanTime();
    checkedJieSuan = true;
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::RefreshAfterSettlement), kRefreshDelay, {}, gameObject());
  }
  SetText(txtCountJieSuan, AITool::GetCountDownString4(jieSuanTime));
  // The countdown text can change width as it runs, so caption and time are centred together again
  // on each call.
  UITool::SetWidgetCenter(widgetJieSuan.Get(), Widgets(widgetListJieSuan), true, 0);
}

void XueZhanChallengePanel::RefreshAfterSettlement(const Payload& unused) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::RefreshAfterSettlement, this, unused);
  Send(XueZhanPacket::GetAllData);
}

// Static, so the confirmation's callback can call it without holding the panel.
void XueZhanChallengePanel::OpenFormation() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::OpenFormation);
  CompetitiveParts::OpenFormation(kFormationMap, "XueZhanChallengePanel",
                                  [](BuZhenPanel& formation) { formation.InitBattleXueZhan(); });
}

// Checks run from the general to the particular, and the first that fails gives the only tip:
// closed window, no challenges left, empty line-up. These only spare the player a pointless step.
void XueZhanChallengePanel::Challenge(bool lianXu) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::Challenge, this, lianXu);
  XueZhanModel* model = Model();
  if (!model) return;
  const int64_t now = ServerNow();
  // Strict on both sides: a press at exactly the opening or closing moment is let through to the
  // next check.
  if (model->GetTargetTime(0, 4) < now && now < model->GetTargetTime(0, 5)) {
    Tip(kClosedWindow);
    return;
  }
  if (model->battleTime < 1) {
    Tip(kNoChallenges);
    return;
  }
  if (FormationHeroes().empty()) {
    Tip(kNoFormation);
    return;
  }
  // Asks only while the red dot is showing, so the question matches what the player sees on the
  // formation button.
  if (ptBuZhen.Get() && ptBuZhen->activeSelf()) {
    UIManager* ui = UIManager::Instance();
    // With no way to ask, the challenge is dropped instead of going ahead unconfirmed.
    if (!ui) return;
    ConfirmRequest request;
    request.desc = kAskFormation;
    request.strTitle = "提示";
    request.strOK = "前往布阵";
    request.strCancel = "继续挑战";
    request.exceptGuide = true;
    request.OK = CallBackFunctionWithObject::Named(this, "XueZhanChallengePanel.GoFormation",
                                                   [](const Payload&) { OpenFormation(); });
    // The usual roles are swapped: OK leaves for the formation screen, while Cancel carries on
    // with the challenge. The chosen mode is captured by value because the answer comes after this
    // method has returned.
    request.Cancel = CallBackFunctionWithObject::Named(this, "XueZhanChallengePanel.GoOn",
                                                       [lianXu](const Payload&) { OpenMatching(lianXu); });
    ui->CreateConfirmPanel(std::move(request));
    return;
  }
  OpenMatching(lianXu);
}

void XueZhanChallengePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::BtnClick, this, clicked);
  // A null must stop here: an unbound button field also yields null, and the comparisons below
  // would take the two as a match.
  if (!clicked) return;
  UIManager* ui = UIManager::Instance();
  if (clicked == btnStart.Get() || clicked == btnLianXu.Get()) {
    Challenge(clicked == btnLianXu.Get());
  } else if (clicked == btnBuZhen.Get()) {
    OpenFormation();
  } else if (clicked == btnRank.Get()) {
    if (ui)
      ui->CreateAsync(PANEL_ID::RankingPanel, [](Engine::GameObject* go) {
        // The panel is created asynchronously, so the switch to the arena's board has to wait for
        // this callback, which also allows for a missing object or component.
        if (RankingPanel* ranking = go ? go->GetComponent<RankingPanel>() : nullptr)
          ranking->ChangeRank(RankPacket::XUEZHAN);
      });
  } else if (clicked == btnRule.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::XueZhanDuanWeiInfoPanel);
  } else if (clicked == btnZhanJi.Get()) {
    if (ui) ui->CreateAsync(PANEL_ID::XueZhanZhanJiPanel);
  } else if (clicked == btnBox.Get()) {
    const XueZhanModel* model = Model();
    if (!model) return;
    // From the tenth attack on, the chest either claims or says it was already claimed. At 9 it
    // falls through and previews the current tier's daily reward, which is empty when no tier row
    // is found.
    if (model->todayAttackTimes >= kDailyChallenges) {
      if (model->todayReward)
        Tip(kBoxClaimed);
      else
        Send(XueZhanPacket::DAILY_REWARD);
      return;
    }
    std::vector<DropVo> preview;
    if (const StaticPVPVo* tier = TierOf(model->jifen)) preview = tier->todayReward;
    if (ui) CompetitiveParts::OpenBoxPreview(preview, kBoxName, kBoxInfo);
  }
}

#if VEYRUN_DEV_TOOLS
// Writes the test points into the shared model, so other screens see them too, then opens the
// tier-change panel. Nothing is sent to the server.
void XueZhanChallengePanel::TestResult() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::TestResult, this);
  if (XueZhanModel* model = Model()) {
    model->lastJiFen = testLastJiFen;
    model->jifen = testNowJiFen;
  }
  if (UIManager* ui = UIManager::Instance()) ui->CreateAsync(PANEL_ID::XueZhanDuanWeiChangePanel);
}

// Sends the battle request directly, bypassing the checks in Challenge and the matching panel.
void XueZhanChallengePanel::TestBattle() {
  VEYRUN_HOTFIX(&XueZhanChallengePanel::TestBattle, this);
  Send(XueZhanPacket::BATTLE);
}
#endif

}  // namespace Veyrun
