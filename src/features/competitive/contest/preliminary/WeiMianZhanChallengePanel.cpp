/*
 * Draws the player's preliminary standing from WeiMianZhanModel, counts down to the settlement,
 * and turns taps into requests or further panels. Start shows what the model already holds,
 * subscribes, hooks the frame callback and then asks the server for fresh data, whose response
 * arrives in ShowView. OnDestroy takes back the subscriptions, the frame hook and the timer. The
 * formation button has its own short cycle: it blocks the buttons until three answers have come or
 * the link is lost. Send, TierOf and Closing are static and also serve the result screen.
 */
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/competitive/CompetitiveParts.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Playback.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/ObjectSteps.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun {
namespace {

using P = WeiMianZhanChallengePanel;

// Held from Start to OnDestroy; listening_ keeps the two sides balanced.
constexpr EventSubscription<P> kEvents[] = {
    {Opcodes::RESPONSE_WEIMIANZHAN_DATA, &P::ShowView},
    {GameEventTypeDefine::XueZhanLianXuChallenge, &P::OnXueZhanLianXuChallenge},
};
// Only while the formation screen is being prepared.
constexpr EventSubscription<P> kBuZhenEvents[] = {
    {Opcodes::RESPONSE_BUZHEN, &P::OnBuZhen},
    {GameEventTypeDefine::NetConnectError, &P::OnBuZhenLost},
};

// Adding and removing both build the action here, so the removal names the same panel and method
// as the registration.
FrameAction Hook(P* panel) { return FrameAction::Make(panel, &P::OnFrameCountDown); }

WeiMianZhanModel* Model() { return ModelOf(&ModelSet::weiMianZhanModel); }
// Compared directly with GetTargetTime, so both must be on the same clock. Without a data pool it
// is 0, and a positive settlement time then does not count as passed.
int64_t Now() { return DataPool::instance ? DataPool::instance->GetServerTime() : 0; }

void Tip(const std::string& text) {
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(text);
}

void SetText(const Engine::Ref<Ui::Label>& label, const std::string& text) {
  if (Ui::Label* l = label.Get()) l->text = text;
}

Prefab::Node Text(const char* name, float x, float y, Engine::Ref<Ui::Label> P::*field, int width = 200) {
  using namespace Prefab;
  return std::move(Node(name).At(x, y).Add(Label().Size(width, 30).Depth(3), field));
}

Prefab::Node ScreenButton(const char* name, float x, float y, Engine::Ref<Engine::GameObject> P::*field) {
  return std::move(CompetitiveParts::ScreenButton(name, x, y).Bind(field));
}

// Starts hidden; ShowView decides on each draw whether the dot is seen.
Prefab::Node Dot(const char* name, Engine::Ref<Engine::GameObject> P::*field) {
  using namespace Prefab;
  return std::move(Node(name).At(50, 25).Inactive().Add(Sprite().Size(24, 24).Depth(6)).Bind(field));
}

}  // namespace

Prefab::Node WeiMianZhanChallengePanel::Describe() {
  // Ties the nodes to the panel's fields through member pointers. A node that is not bound here
  // leaves its field an empty Ref, so the other methods test Get() before they use one.
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::Describe);
  using namespace Prefab;
  const auto skeleton = [](const char* name, Engine::Ref<Engine::SkeletonAnimation> P::*field) {
    return std::move(Node(name).Add(Script<Engine::SkeletonAnimation>(), field));
  };
  return Node("WeiMianZhanChallengePanel")
      .Add(Panel(0))
      .Add(Script<P>([](P& panel) {
        panel.panelIdString = "WeiMianZhanChallengePanel";
        panel.intPanelId = PANEL_ID::WeiMianZhanChallengePanel;
      }))
      .Children({
          Node("BtnClose")
              .At(300, 600)
              .Add(Sprite().Size(60, 60))
              .Add(BoxCollider({60, 60, 0}))
              .Add(Prefab::Button())
              .Bind(&BasePanel::btnCloseBgs),
          Node("rank").At(0, 380).Children({
              skeleton("rankAnim", &P::rankAnim),
              Node("imgIcon").Add(Sprite().Size(160, 160).Depth(3), &P::imgIcon),
              Node("imgRankName").At(0, -100).Add(Sprite().Size(160, 40).Depth(3), &P::imgRankName),
          }),
          Text("txtZhanQu", -220, 560, &P::txtZhanQu, 260),
          Text("txtZhanQuRank", -220, 520, &P::txtZhanQuRank),
          Text("txtJiFen", -220, 480, &P::txtJiFen),
          Text("txtChallengeNum2", 200, -460, &P::txtChallengeNum2, 100),
          Node("imgProgress").At(0, -420).Add(Sprite().Size(300, 20).Depth(3), &P::imgProgress),
          Text("txtCountJieSuan", 0, 160, &P::txtCountJieSuan, 240),
          Node("btnBox")
              .At(-250, -300)
              .Add(BoxCollider({120, 120, 0}))
              .Add(Prefab::Button())
              .Bind(&P::btnBox)
              .Children({skeleton("boxAnim", &P::boxAnim)}),
          ScreenButton("btnBuZhen", -250, -540, &P::btnBuZhen),
          ScreenButton("btnRank", 250, 560, &P::btnRank),
          ScreenButton("btnZhanJi", 250, 480, &P::btnZhanJi),
          ScreenButton("btnReward", 250, 400, &P::btnReward).Children({Dot("ptReward", &P::ptReward)}),
          ScreenButton("btnRule", 250, 320, &P::btnRule),
          ScreenButton("btnStart", 0, -540, &P::btnStart).Children({Dot("ptChallenge", &P::ptChallenge)}),
          ScreenButton("btnLianXu", 200, -540, &P::btnLianXu),
      });
}

const StaticWeiMianZhanJiFenVo* WeiMianZhanChallengePanel::TierOf(int32_t jifen) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::TierOf, jifen);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWeiMianZhanJiFenPool* pool = tables ? tables->staticWeiMianZhanJiFenPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(jifen) : nullptr;
}

bool WeiMianZhanChallengePanel::Closing() {
  // True once less than kLastMinuteMs remains: with a target of 1000000 it is still false at
  // 940000 and true from 940001 on. A null model also gives true, so nothing can be started
  // without one.
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::Closing);
  const WeiMianZhanModel* model = Model();
  return !model || model->GetTargetTime(0, 2) - kLastMinuteMs < Now();
}

// Also carries the result screen's polling. With no GameMain the request is logged and dropped,
// and the caller gets no sign of it.
void WeiMianZhanChallengePanel::Send(int32_t operate, int32_t id) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::Send, operate, id);
  GameMain* main = GameMain::instance.Get();
  if (!main) {
    Engine::Debug::LogError("WeiMianZhan: no entry object; operate " + std::to_string(operate) + " is not sent");
    return;
  }
  WeiMianZhanChallengePacket packet;
  packet.operate = operate;
  packet.id = id;
  main->Send(packet);
}

void WeiMianZhanChallengePanel::Start() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::Start, this);
  BasePanel::Start();
  // The click handlers hold a Ref and look the panel up again at each tap, so a tap that finds no
  // panel does nothing.
  Engine::Ref<P> self(this);
  for (Engine::GameObject* button : {btnStart.Get(), btnLianXu.Get(), btnBuZhen.Get(), btnBox.Get(), btnRank.Get(),
                                     btnZhanJi.Get(), btnReward.Get(), btnRule.Get()})
    BindClick(button, [self](Engine::GameObject* clicked) {
      if (P* panel = self.Get()) panel->BtnClick(clicked);
    });
  ShowView();
  // Must run before the frame hook is added: with jieSuanTime still 0 the first frame would take
  // the settlement as passed and use up the one refresh.
  CheckJieSuanTime();
  if (!listening_) {
    listening_ = true;
    SubscribeAll(this, kEvents, true);
  }
  // hooked_ is set only if the listener was really added, so OnDestroy removes only what exists.
  if (FrameCenterManager* frames = FrameCenterManager::instance) {
    frames->AddListener(gameObject(), Hook(this));
    hooked_ = true;
  }
  // Sent after the subscription, so the response finds ShowView listening. Until then the screen
  // shows the model's earlier values.
  if (GameMain* main = GameMain::instance.Get()) {
    WeiMianZhanDataPacket data;
    main->Send(data);
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::PnOpen, Payload::Of(Engine::Ref<BasePanel>(this)));
  // OnDestroy sends the same event with false; the two calls must stay paired.
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(true));
  if (WeiMianZhanModel* model = Model()) model->InitBuZhen();
}

void WeiMianZhanChallengePanel::OnDestroy() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::OnDestroy, this);
  BasePanel::OnDestroy();
  if (listening_) {
    listening_ = false;
    SubscribeAll(this, kEvents, false);
  }
  // Needed when the panel goes away between the formation tap and the third answer; at other times
  // the call has no effect.
  ListenBuZhen(false);
  if (hooked_)
    if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), Hook(this));
  hooked_ = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::OnHomecityHide, Payload(false));
  // The delayed refresh was registered under this object, so it is cancelled by the same object.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void WeiMianZhanChallengePanel::ShowView(const Payload& unused) {
  // Runs once from Start and again for each data response, so it only overwrites widgets and keeps
  // no state except zoneLogged_. Without a model the screen stays as it is.
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::ShowView, this, unused);
  const WeiMianZhanModel* model = Model();
  if (!model) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticWeiMianZhanServerPool* zones = tables ? tables->staticWeiMianZhanServerPool.get() : nullptr;
  const StaticWeiMianZhanServerVo* zone = zones ? zones->GetStaticDataVoById(model->zhanquID) : nullptr;
  // One warning per panel is enough, as each response would otherwise repeat it.
  if (!zone && !zoneLogged_) {
    zoneLogged_ = true;
    Engine::Debug::LogWarning("WeiMianZhanChallengePanel: no zone row for zone " + std::to_string(model->zhanquID) +
                              "; the zone name stays empty");
  }
  SetText(txtZhanQu, zone ? zone->desc : std::string());
  SetText(txtJiFen, std::to_string(model->saijiJiFen));
  SetText(txtZhanQuRank, std::to_string(model->rank));
  SetText(txtChallengeNum2, std::to_string(model->todayTimes));
  // The casts matter: 4 of 10 challenges fill 0.4 of the bar, while integer division would leave
  // it at 0 until the tenth.
  if (Ui::Sprite* bar = imgProgress.Get())
    bar->fillAmount = static_cast<float>(model->todayTimes) / static_cast<float>(kBoxChallenges);
  // Without a tier row the emblem keeps what it showed before.
  if (const StaticWeiMianZhanJiFenVo* tier = TierOf(model->saijiJiFen))
    CompetitiveParts::ShowTierEmblem(rankAnim, imgIcon, imgRankName, tier->icon, tier->lLevel, tier->sLevel);
  if (Engine::SkeletonAnimation* box = boxAnim.Get())
    box->SetAnimation(0, CompetitiveParts::BoxAnimation(model->todayTimes, kBoxChallenges, model->todayReward), true);
  // The dot marks a day without a challenge and goes out after the first one.
  ShowObject(ptChallenge, model->todayTimes == 0);
  ShowObject(ptReward, RedPointManager::Instance().blWeiMianZhanDuanWeiReward);
}

void WeiMianZhanChallengePanel::CheckJieSuanTime() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::CheckJieSuanTime, this);
  // Without a model the previous time is kept.
  if (const WeiMianZhanModel* model = Model()) jieSuanTime = model->GetTargetTime(0, 2);
}

void WeiMianZhanChallengePanel::OnFrameCountDown() {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::OnFrameCountDown, this);
  // Fires once in the panel's life. checkedJieSuan is what stops the following frames from adding
  // another timer each while the time still lies in the past. The target is read again first, so
  // the countdown below already uses the new value.
  if (jieSuanTime < Now() && !checkedJieSuan) {
    CheckJieSuanTime();
    checkedJieSuan = true;
    if (TimeLine* timeLine = TimeLine::GetInstance())
      timeLine->AddTimeEvent(TimeLineCall::Make(this, &P::RefreshAfterSettlement), kRefreshDelay, {}, gameObject());
  }
  SetText(txtCountJieSuan, AITool::GetCountDownString4(jieSuanTime));
}

// Only asks for the data; the redraw follows when the response reaches ShowView.
void WeiMianZhanChallengePanel::RefreshAfterSettlement(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::RefreshAfterSettlement, this, unused);
  if (GameMain* main = GameMain::instance.Get()) {
    WeiMianZhanDataPacket data;
    main->Send(data);
  }
}

void WeiMianZhanChallengePanel::ListenBuZhen(bool on) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::ListenBuZhen, this, on);
  // Makes repeated calls harmless: the third answer, a lost link and OnDestroy can each switch the
  // listening off without checking first.
  if (on == buZhenListening_) return;
  buZhenListening_ = on;
  SubscribeAll(this, kBuZhenEvents, on);
}

void WeiMianZhanChallengePanel::OnBuZhen(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::OnBuZhen, this, unused);
  // Lets only the third answer through. packetNum starts at 0 on the formation tap, so the answers
  // see 0, 1 and 2, and the formation screen opens on the 2, when all three teams have been
  // answered.
  if (packetNum++ != 2) return;
  clickable = true;
  ListenBuZhen(false);
  CompetitiveParts::OpenFormation(kFormationMap, "WeiMianZhanChallengePanel",
                                  [](BuZhenPanel& formation) { formation.InitWeiMianZhan(1); });
}

void WeiMianZhanChallengePanel::OnBuZhenLost(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::OnBuZhenLost, this, unused);
  Engine::Debug::LogWarning(
      "WeiMianZhanChallengePanel: the connection was lost before the three teams were answered; the buttons take "
      "taps again");
  // The formation tap set this to false and the third answer will not come to set it back;
  // BtnClick would go on ignoring each tap.
  clickable = true;
  ListenBuZhen(false);
}

void WeiMianZhanChallengePanel::OnXueZhanLianXuChallenge(const Payload& unused) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::OnXueZhanLianXuChallenge, this, unused);
  // Treated as a tap on the series button, so it passes the same checks for blocked buttons,
  // closing time and remaining challenges.
  BtnClick(btnLianXu.Get());
}

void WeiMianZhanChallengePanel::BtnClick(Engine::GameObject* clicked) {
  VEYRUN_HOTFIX(&WeiMianZhanChallengePanel::BtnClick, this, clicked);
  // clickable is false while the team answers are awaited, which blocks all buttons handled here,
  // not just the formation one.
  if (!clicked || !clickable) return;
  WeiMianZhanModel* model = Model();
  UIManager* ui = UIManager::Instance();
  if (!model || !ui) return;
  if (clicked == btnStart.Get() || clicked == btnLianXu.Get()) {
    if (Closing()) {
      Tip(kClosing);
      return;
    }
    // Past this check at least one challenge is left, so the series length worked out below is 1
    // or more, provided maxLianXuNum is.
    if (model->todayTimes >= model->maxChallengeTime) {
      Tip(kNoChallenges);
      return;
    }
    ui->CreateAsync(PANEL_ID::WeiMianZhanPiPeiPanel);
    // -1 marks a single challenge, and the result screen starts no countdown for it. A series is
    // cut to what is left today: with maxLianXuNum 10, maxChallengeTime 30 and 25 done, it is
    // min(10, 5) = 5.
    model->lianXuNum =
        clicked == btnStart.Get() ? -1 : std::min(model->maxLianXuNum, model->maxChallengeTime - model->todayTimes);
  } else if (clicked == btnBuZhen.Get()) {
    clickable = false;
    // The count must be back at 0 before the listening starts; a leftover from an earlier tap
    // would make the wrong answer open the formation screen.
    packetNum = 0;
    model->InitBuZhen();
    ListenBuZhen(true);
  } else if (clicked == btnRank.Get()) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanRankingPanel);
  } else if (clicked == btnZhanJi.Get()) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanZhanJiPanel);
  } else if (clicked == btnReward.Get()) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanChallengeRewardPanel);
  } else if (clicked == btnRule.Get()) {
    ui->CreateAsync(PANEL_ID::WeiMianZhanRulePanel);
  } else if (clicked == btnBox.Get()) {
    // From the tenth challenge on, a tap claims the box, or says that it has been claimed. Below
    // that it falls through to the preview.
    if (model->todayTimes > kBoxChallenges - 1) {
      if (model->todayReward)
        Tip(kBoxClaimed);
      else
        Send(WeiMianZhanChallengePacket::GET_REWARD);
      return;
    }
    // Stays empty when there is no tier row, and the preview is opened all the same.
    std::vector<DropVo> preview;
    if (const StaticWeiMianZhanJiFenVo* tier = TierOf(model->saijiJiFen)) preview = tier->dailyReward;
    CompetitiveParts::OpenBoxPreview(preview, kBoxName, kBoxInfo);
  }
}

}  // namespace Veyrun
