// The login-time prompt queue over the main panel: the six checks and their bounds, the start,
// main-task and hub-tab chains on the action queue, the mail arrival, the peak-tournament keys,
// a chain that loses its screen, and the hooks removed with the panel. The prompt screens come
// with later layers: here they are recording screens whose classes the stand-in names.

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/StandIns.h"
#include "framework/ui/PanelCloseActionQueue.h"
#include "framework/ui/SceneManagers.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "models/economy/PayModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/social/EmailModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/login/ServerTables.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/main/prompts/IStartTipScreens.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainScene.h"
#include "ui/main/roleinfo/RoleInfoBar.h"
#include "ui/main/prompts/StartTip.h"
#include "ui/main/UiMainInstall.h"
#include "ui/main/mail/EmailCell.h"
#include "ui/main/mail/EmailInfoPanel.h"
#include "ui/main/mail/EmailPanel.h"
#include "ui/main/mail/EmailSpecialInfoPanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

// A prompt screen: it records its id when it starts.
class PromptScreen : public BasePanel {
 public:
  static inline std::vector<int32_t> opened;
  void Start() override {
    BasePanel::Start();
    opened.push_back(intPanelId);
  }
};
class TestWuJinGuaJiPanel : public PromptScreen {};
class TestQiYueTipPanel : public PromptScreen {};

// A tutorial step is running.
class GuideInStep final : public GuideCommonManagerBase {
 public:
  bool HasCurrentStep() const override { return true; }
};

// Wednesday 06:13 at UTC+8: no betting round of the peak tournament is open.
constexpr int64_t kNow = 1'700'000'000'000;
// Friday 2023-11-17 19:00 at UTC+8, inside round 32's window (Friday 18:30 to 20:59).
constexpr int64_t kFriday = 1'700'218'800'000;
constexpr int64_t kRound32Start = 1'700'217'000'000;
constexpr int64_t kRound32End = 1'700'225'940'000;
constexpr const char* kRound32Key = "acc_7_xueZhanYaZhuTip32";

class StartTipTest : public ScreenTest {
 protected:
  static constexpr int32_t kPlainScreens[] = {PANEL_ID::HomeCityPanel, PANEL_ID::TanSuoPanel2,
                                              PANEL_ID::BuZhenPanel, PANEL_ID::TanSuoMapLoadingPanel};
  // Screens the prompts open or wait for; each has a close button, so it counts as open on top.
  static constexpr int32_t kPromptScreens[] = {PANEL_ID::DailyRewardPanel,
                                               PANEL_ID::WeiMianZhanStartPanel, PANEL_ID::XueZhanDianFengPanel,
                                               PANEL_ID::CheckDownloadPanel};

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    uiMain = UiMain::Install();
    main->loginName = "acc";
    auto server = std::make_shared<StaticServerListVo>();
    server->serverId = 7;
    main->serverVo = server;
    AddPublicPanels();
    UsePrefab(RoleInfoBar::kPrefabPath);
    for (int32_t id : kPlainScreens)
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id),
                                   .panelIdString = std::string(PanelIds::Name(id)),
                                   .useDestroyTween = false}));
    for (int32_t id : kPromptScreens) AddScreen(id, Prompt<PromptScreen>(id));
    AddScreen(PANEL_ID::WuJinGuaJiPanel, Prompt<TestWuJinGuaJiPanel>(PANEL_ID::WuJinGuaJiPanel));
    // The real mail screens: the letter and the mailbox it leads to.
    for (const char* path : {EmailPanel::kPrefabPath, EmailCell::kPrefabPath, EmailInfoPanel::kPrefabPath,
                             EmailSpecialInfoPanel::kPrefabPath})
      UsePrefab(path);
    AddScreen(PANEL_ID::QiYueTipPanel, Prompt<TestQiYueTipPanel>(PANEL_ID::QiYueTipPanel));
    AddScreen(PANEL_ID::GetRewardPanel, Prompt<GetRewardPanel>(PANEL_ID::GetRewardPanel));
    StartTipScreensSeam::standIn() = {};
    StartTipScreensSeam::standIn().classes = {{PANEL_ID::WuJinGuaJiPanel, typeid(TestWuJinGuaJiPanel)},
                                              {PANEL_ID::QiYueTipPanel, typeid(TestQiYueTipPanel)}};
    GuideSeam::standIn().calls.clear();
    RedPointManager::Instance() = RedPointManager();
    PromptScreen::opened.clear();
    DataPool::instance->SetServerTime(kNow);
    // Nothing is due unless a test makes it so.
    models().wujinModel->lastGuaJiTime = kNow;
    FinishAll();
  }

  void TearDown() override {
    if (HasFailure())
      for (const Engine::LogLine& line : log->Lines()) std::cerr << "log: " << line.text << "\n";
    GuideSeam::Set(nullptr);
    server.reset();
    ScreenTest::TearDown();
    uiMain.End();
    modelLayer.End();
    RedPointManager::Instance() = RedPointManager();
  }

  template <class T>
  PrefabBuilder Prompt(int32_t id) {
    return ScreenBuilder<T>({.name = std::string(PanelIds::Name(id)),
                             .panelIdString = std::string(PanelIds::Name(id)),
                             .closeButtons = 1,
                             .useDestroyTween = false});
  }

  ModelSet& models() { return *DataPool::instance->models; }
  void FinishAll() {
    models().tanSuoModel->finishedTaskIds = {MainPanel::kTaskBuZhen, MainPanel::kTaskZhuJue, MainPanel::kTaskHuoBan,
                                             StartTip::kTaskStartTip};
  }

  // The main panel started over the exploration screen, the prompt queue not yet created.
  void StartPanel() {
    StartAssets();
    manager = CreateManager<MainSceneManager>("MainUIRoot");
    panel = UiMain::PlaceMainPanel(*manager);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return panel->started() && panel->init; }));
    ASSERT_TRUE(Opened(PANEL_ID::TanSuoPanel2));
  }
  // The map-loading screen has closed: the queue starts, and its start chain runs 0.1 s later.
  void StartQueue() {
    panel->CheckStartTip();
    RunFrames(12);
  }

  bool Opened(int32_t panelId) {
    return RunUntil([&] {
      auto* screen = ui->GetPanelComponentById<BasePanel>(panelId);
      return screen && screen->ifSart;
    });
  }
  // The player closes the screen.
  void Close(int32_t panelId) {
    ui->Destroy(panelId);
    ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(panelId); }));
  }
  // Opened or on its way.
  bool Asked(int32_t panelId) const { return ui->HadOpenPanel(panelId) || ui->IsLoading(panelId); }
  size_t TimesOpened(int32_t panelId) const { return std::ranges::count(PromptScreen::opened, panelId); }
  std::vector<std::string>& Calls() { return StartTipScreensSeam::standIn().calls; }
  // The mail the open special letter was given; -1 without one.
  int32_t Letter() {
    auto* letter = ui->GetPanelComponentById<EmailSpecialInfoPanel>(PANEL_ID::EmailSpecialInfoPanel);
    return letter && letter->emailVo ? letter->emailVo->id : -1;
  }

  void MailDue(int32_t id = 3) {
    Respond(Json{{"pd", Opcodes::RESPONSE_EMAIL},
                 {"operate", 1},
                 {"emails", Json::array({Json{{"a", 1}, {"b", 3}, {"i", true}}, Json{{"a", 2}, {"b", 1}, {"i", false}},
                                         Json{{"a", id}, {"b", 3}, {"i", false}},
                                         Json{{"a", id + 1}, {"b", 3}, {"i", false}}})}}
                .dump());
  }
  // Due, but not shown on arrival: the exploration widgets are hidden meanwhile.
  void MailDueQuietly(int32_t id = 3) {
    StartTipScreensSeam::standIn().tanSuoGroupUI = false;
    MailDue(id);
    StartTipScreensSeam::standIn().tanSuoGroupUI = true;
  }
  void MailRead(int32_t id) {
    Respond(Json{{"pd", Opcodes::RESPONSE_EMAIL}, {"operate", 1}, {"emails", Json::array({Json{{"a", id}, {"i", true}}})}}
                .dump());
  }
  void DailyDue() {
    models().chenLiePinModel->attributeVos = {AttributeVo(7, 90), AttributeVo(100, 50.9), AttributeVo(100, 80)};
    models().chenLiePinModel->lingquZuanShiNum = 49;
  }
  void IdleDue() { models().wujinModel->lastGuaJiTime = kNow - 64'800'000; }
  void CardDue() { models().payModel->yuekaEndTime = kNow + 1000; }
  void ContestDue(int64_t now = kNow) {
    models().weiMianZhanModel->baomingStartTime = now - 3'600'000;
    models().weiMianZhanModel->baomingEndTime = now + 3'600'000;
    models().weiMianZhanModel->baoming = false;
  }

  // The start chain has shown the special letter with the daily reward queued after the
  // mailbox; both mails are read meanwhile.
  void LetterShownWithDailyDue() {
    DailyDue();
    StartPanel();
    MailDue(3);
    StartQueue();
    ASSERT_TRUE(Opened(PANEL_ID::EmailSpecialInfoPanel));
    MailRead(3);
    MailRead(4);
  }
  // The connection to a scripted logic server, started here.
  void LinkServer() {
    server = std::make_unique<ScriptedLogicServer>();
    LinkTo(*server);
  }

  InstallScope modelLayer;
  InstallScope uiMain;
  std::unique_ptr<ScriptedLogicServer> server;
  MainSceneManager* manager = nullptr;
  MainPanel* panel = nullptr;
};

TEST_F(StartTipTest, IdleRewardsFromExactly64800SecondsAlsoAfterAMonthAway) {
  struct Case {
    int32_t overSeconds;
    int64_t awayMs;
    bool offered;
  };
  const std::vector<Case> cases = {
      {0, 64'800'000, true},
      {0, 64'799'999, false},  // 64799.999 s truncates to 64799
      {64'799, 999, false},
      {64'799, 1000, true},
      {60'000, 4'800'000, true},
      // 30 days: a signed 32-bit difference would wrap negative and hide the prompt.
      {0, 2'592'000'000, true},
      {0, -5000, false},
  };
  StartTip tip;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.overSeconds) + " s banked, " + std::to_string(c.awayMs) + " ms away");
    models().wujinModel->guajiOverSecond = c.overSeconds;
    models().wujinModel->lastGuaJiTime = kNow - c.awayMs;
    EXPECT_EQ(static_cast<bool>(tip.CheckGuaJi()), c.offered);
  }
  // A last time the server cannot have meant gives a clear answer, not an overflow.
  models().wujinModel->lastGuaJiTime = std::numeric_limits<int64_t>::min();
  EXPECT_TRUE(tip.CheckGuaJi());
  models().wujinModel->lastGuaJiTime = std::numeric_limits<int64_t>::max();
  EXPECT_FALSE(tip.CheckGuaJi());
}

TEST_F(StartTipTest, CardExpiryPromptsWithinThreeDaysAheadAndOneDayBehind) {
  struct Case {
    int64_t yueka;
    int64_t jika;
    bool offered;
  };
  const std::vector<Case> cases = {
      {kNow + 259'200'000, 0, false},
      {kNow + 259'199'999, 0, true},
      {kNow - 86'399'999, 0, true},
      {kNow - 86'400'000, 0, false},
      {kNow, 0, true},
      {0, 0, false},
      {0, kNow + 259'199'999, true},
      {kNow + 259'200'000, kNow - 86'400'000, false},
      {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), false},
  };
  StartTip tip;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.yueka) + " / " + std::to_string(c.jika));
    models().payModel->yuekaEndTime = c.yueka;
    models().payModel->jikaEndTime = c.jika;
    EXPECT_EQ(static_cast<bool>(tip.CheckQiYueTip()), c.offered);
  }
  // An end time of 0 never prompts, even when "now" is within a day of it.
  DataPool::instance->SetServerTime(1000);
  models().payModel->yuekaEndTime = 0;
  models().payModel->jikaEndTime = 0;
  EXPECT_FALSE(tip.CheckQiYueTip());
}

TEST_F(StartTipTest, DailyDiamondsUseTheFirstAttributeOfLogic100Truncated) {
  StartTip tip;
  DailyDue();  // the first logic-100 entry: 50.9 → 50
  EXPECT_TRUE(tip.CheckDailyReward());
  models().chenLiePinModel->lingquZuanShiNum = 50;
  EXPECT_FALSE(tip.CheckDailyReward());
  models().chenLiePinModel->attributeVos = {AttributeVo(7, 90)};
  models().chenLiePinModel->lingquZuanShiNum = 0;
  EXPECT_FALSE(tip.CheckDailyReward());
}

TEST_F(StartTipTest, PeakRoundsPromptOncePerStoredWindowStart) {
  struct Case {
    std::string name;
    int64_t now;
    std::string stored;
    bool offered;
    std::string after;  // the key's value afterwards
  };
  const std::string start = std::to_string(kRound32Start);
  const std::vector<Case> cases = {
      {"never stored", kFriday, "", true, start},
      {"stored 0", kFriday, "0", true, start},
      {"stored this window", kFriday, start, false, start},
      {"a day exactly", kFriday, std::to_string(kFriday - 86'400'000), false, std::to_string(kFriday - 86'400'000)},
      {"a day and 1 ms", kFriday, std::to_string(kFriday - 86'400'001), true, start},
      {"not a number", kFriday, "soon", true, start},
      {"at the window's start", kRound32Start, "", false, ""},
      {"at the window's end", kRound32End, "", true, start},
      {"no window open", kNow, "", false, ""},
  };
  StartTip tip;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataPool::instance->SetServerTime(c.now);
    localStorage::setItem(kRound32Key, c.stored);
    EXPECT_EQ(static_cast<bool>(tip.CheckXueZhan()), c.offered);
    EXPECT_EQ(localStorage::getItem(kRound32Key), c.after);
  }
  EXPECT_TRUE(log->Contains("StartTip: preference acc_7_xueZhanYaZhuTip32 holds \"soon\", not a time; read as 0"));
  EXPECT_EQ(StartTip::XueZhanKey(2), "acc_7_xueZhanYaZhuTip2");
}

TEST_F(StartTipTest, TheSpecialMailIsTheFirstUnreadOfType3) {
  StartPanel();
  StartQueue();
  // The mails arrive on a busy exploration screen: none is shown on arrival.
  StartTipScreensSeam::standIn().tanSuoGroupUI = false;
  MailDue(3);
  StartTip tip;
  StartTip::Prompt prompt = tip.CheckSpecialEmail();
  ASSERT_TRUE(prompt);
  // Read later: the prompt keeps the mail it found.
  MailRead(3);
  prompt({});
  ASSERT_TRUE(Opened(PANEL_ID::EmailSpecialInfoPanel));
  EXPECT_EQ(Letter(), 3);
  EXPECT_TRUE(Calls().empty());
  MailRead(4);
  EXPECT_FALSE(tip.CheckSpecialEmail());
}

TEST_F(StartTipTest, FiveDuePromptsOpenOneAfterAnotherAsEachNamedScreenCloses) {
  IdleDue();
  DailyDue();
  CardDue();
  ContestDue();
  StartPanel();
  MailDue(3);
  StartQueue();
  ASSERT_TRUE(Opened(PANEL_ID::WuJinGuaJiPanel));
  EXPECT_EQ(Calls(), std::vector<std::string>{"WuJinGuaJiPanel.InitForce"});
  EXPECT_FALSE(Asked(PANEL_ID::EmailSpecialInfoPanel));

  Close(PANEL_ID::WuJinGuaJiPanel);
  ASSERT_TRUE(Opened(PANEL_ID::EmailSpecialInfoPanel));
  EXPECT_EQ(Letter(), 3);
  // The letter leads on to the mailbox; only the mailbox's closing moves the chain.
  ui->CreateAsync(PANEL_ID::EmailPanel);
  ASSERT_TRUE(Opened(PANEL_ID::EmailPanel));
  Close(PANEL_ID::EmailSpecialInfoPanel);
  RunFrames(5);
  EXPECT_FALSE(Asked(PANEL_ID::DailyRewardPanel));
  Close(PANEL_ID::EmailPanel);
  ASSERT_TRUE(Opened(PANEL_ID::DailyRewardPanel));

  // The daily screen's claim shows the reward window; its closing moves the chain.
  ui->CreateAsync(PANEL_ID::GetRewardPanel);
  ASSERT_TRUE(Opened(PANEL_ID::GetRewardPanel));
  Close(PANEL_ID::DailyRewardPanel);
  RunFrames(5);
  EXPECT_FALSE(Asked(PANEL_ID::QiYueTipPanel));
  Close(PANEL_ID::GetRewardPanel);
  ASSERT_TRUE(Opened(PANEL_ID::QiYueTipPanel));
  EXPECT_FALSE(Asked(PANEL_ID::WeiMianZhanStartPanel));

  Close(PANEL_ID::QiYueTipPanel);
  ASSERT_TRUE(Opened(PANEL_ID::WeiMianZhanStartPanel));
  EXPECT_EQ(PromptScreen::opened,
            (std::vector<int32_t>{PANEL_ID::WuJinGuaJiPanel, PANEL_ID::DailyRewardPanel, PANEL_ID::QiYueTipPanel,
                                  PANEL_ID::WeiMianZhanStartPanel}));
  // The last prompt has run: the queue is gone.
  RunFrames(2);
  EXPECT_EQ(panel->gameObject()->GetComponent<PanelCloseActionQueue>(), nullptr);
}

TEST_F(StartTipTest, WithTheContestDueThePeakPromptIsNotQueuedYetItsRoundKeyIsWritten) {
  DataPool::instance->SetServerTime(kFriday);
  models().wujinModel->lastGuaJiTime = kFriday;
  ContestDue(kFriday);
  StartPanel();
  StartQueue();
  ASSERT_TRUE(Opened(PANEL_ID::WeiMianZhanStartPanel));
  EXPECT_EQ(localStorage::getItem(kRound32Key), std::to_string(kRound32Start));
  Close(PANEL_ID::WeiMianZhanStartPanel);
  RunFrames(10);
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
  EXPECT_FALSE(ui->IsLoading(kConfirmPanelId));
}

TEST_F(StartTipTest, ThePeakPromptAsksAndItsConfirmGoesToTheHomeCityAndTheTournament) {
  DataPool::instance->SetServerTime(kFriday);
  models().wujinModel->lastGuaJiTime = kFriday;
  StartPanel();
  StartQueue();
  UiObject dialog = Shown(kConfirmPanelId);
  ASSERT_TRUE(dialog);
  const ConfirmRequest& asked = dialog.get()->GetComponent<TestConfirmPanel>()->request;
  EXPECT_EQ(asked.desc, "巅峰血战已开启，前往支持您心仪的选手。");
  EXPECT_EQ(asked.strTitle, "提示");
  EXPECT_EQ(asked.strOK, "确认");
  EXPECT_EQ(asked.strCancel, "取消");
  EXPECT_TRUE(asked.exceptGuide);
  EXPECT_EQ(panel->nowPage, 2);
  ASSERT_TRUE(dialog.Find("BtnOK").Click());
  EXPECT_EQ(panel->nowPage, 1);
  ASSERT_TRUE(Opened(PANEL_ID::XueZhanDianFengPanel));
}

TEST_F(StartTipTest, Task11000013UnfinishedMeansNoStartChainUntilTheServerFinishesIt) {
  models().tanSuoModel->finishedTaskIds = {MainPanel::kTaskBuZhen};
  StartPanel();
  const size_t listeners = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK);
  MailDue(3);
  StartQueue();
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), listeners + 1);
  RunFrames(30);
  EXPECT_FALSE(Asked(PANEL_ID::EmailSpecialInfoPanel));

  // A 1202 that leaves the task unfinished changes nothing.
  LinkServer();
  auto tasks = [](std::vector<int32_t> ids) {
    return Json{{"pd", Opcodes::RESPONSE_MAINTASK}, {"a", Json::array()}, {"b", ids}}.dump();
  };
  server->Send(0, tasks({MainPanel::kTaskBuZhen, MainPanel::kTaskZhuJue}));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models().tanSuoModel->finishedTaskIds.size() == 2; }));
  RunFrames(30);
  EXPECT_FALSE(Asked(PANEL_ID::EmailSpecialInfoPanel));
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), listeners + 1);

  // The 1202 that finishes it: the main-task chain 0.1 s later, and the listener goes.
  server->Send(0, tasks({MainPanel::kTaskBuZhen, MainPanel::kTaskZhuJue, StartTip::kTaskStartTip}));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models().tanSuoModel->finishedTaskIds.size() == 3; }));
  const float reported = Engine::Time::time();
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), listeners);
  ASSERT_TRUE(RunUntil([&] { return Asked(PANEL_ID::EmailSpecialInfoPanel); }));
  const float built = Engine::Time::time();
  EXPECT_GE(built - reported, 0.1f - 1e-4f);
  EXPECT_LT(built - reported, 0.1f + 1.0f / 60 + 1e-3f);
  ASSERT_TRUE(Opened(PANEL_ID::EmailSpecialInfoPanel));
  EXPECT_EQ(Letter(), 3);
}

TEST_F(StartTipTest, ATutorialStepHiddenWidgetsOrAnOpenPanelBuildNoChain) {
  StartPanel();
  StartQueue();
  MailDueQuietly(3);
  DailyDue();
  struct Case {
    std::string name;
    int32_t page;
    bool guideStep;
    bool groupUI;
    bool panelOpen;
    bool built;
  };
  const std::vector<Case> cases = {
      {"tutorial step", 2, true, true, false, false},
      {"exploration widgets hidden", 2, false, false, false, false},
      {"a panel open on top", 2, false, true, true, false},
      {"a panel open on tab 1", 1, false, true, true, false},
      {"tab 1 ignores the exploration widgets", 1, false, false, false, true},
      {"quiet exploration tab", 2, false, true, false, true},
  };
  GuideInStep inStep;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GuideSeam::Set(c.guideStep ? &inStep : nullptr);
    StartTipScreensSeam::standIn().tanSuoGroupUI = c.groupUI;
    panel->nowPage = c.page;
    if (c.panelOpen) {
      ui->CreateAsync(PANEL_ID::QiYueTipPanel);
      ASSERT_TRUE(Opened(PANEL_ID::QiYueTipPanel));
    }
    EXPECT_EQ(panel->startTip->CheckMainPanel(), c.built);
    RunFrames(2);
    EXPECT_EQ(Asked(PANEL_ID::EmailSpecialInfoPanel), c.built);
    ui->ClearPanel(PANEL_ID::NONE);
    ASSERT_TRUE(RunUntil([&] { return !Asked(PANEL_ID::EmailSpecialInfoPanel) && !Asked(PANEL_ID::QiYueTipPanel); }));
  }
  // The start chain had the same conditions: with the exploration widgets hidden it builds nothing.
  GuideSeam::Set(nullptr);
  StartTipScreensSeam::standIn().tanSuoGroupUI = false;
  panel->startTip->CheckStartTip({});
  RunFrames(2);
  EXPECT_FALSE(Asked(PANEL_ID::EmailSpecialInfoPanel));
}

TEST_F(StartTipTest, AHubTabShowsTheSpecialMailThenTheDailyRewardAndSkipsTheTutorial) {
  StartPanel();
  StartQueue();
  MailDueQuietly(3);
  DailyDue();
  GuideSeam::standIn().calls.clear();
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(1));
  EXPECT_TRUE(GuideSeam::standIn().calls.empty());
  ASSERT_TRUE(Opened(PANEL_ID::EmailSpecialInfoPanel));
  EXPECT_EQ(Letter(), 3);
  ui->CreateAsync(PANEL_ID::EmailPanel);
  ASSERT_TRUE(Opened(PANEL_ID::EmailPanel));
  Close(PANEL_ID::EmailSpecialInfoPanel);
  Close(PANEL_ID::EmailPanel);
  ASSERT_TRUE(Opened(PANEL_ID::DailyRewardPanel));
  Close(PANEL_ID::DailyRewardPanel);
  // Nothing left to show: the tutorial is asked on the next hub tab.
  MailRead(3);
  MailRead(4);
  models().chenLiePinModel->lingquZuanShiNum = 50;
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(2));
  EXPECT_EQ(GuideSeam::standIn().calls, std::vector<std::string>{"ForceStart"});
}

TEST_F(StartTipTest, AMailArrivingOnAQuietHubTabShowsAtOnceAndNotUnderAnOpenScreen) {
  StartPanel();
  StartQueue();
  LinkServer();
  auto mail = [](int32_t id) {
    return Json{{"pd", Opcodes::RESPONSE_EMAIL},
                {"operate", 1},
                {"emails", Json::array({Json{{"a", id}, {"b", 3}, {"i", false}}})}}
        .dump();
  };
  server->Send(0, mail(5));
  // The socket's answer comes in real time; the letter then opens in frames.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models().emailModel->cells.size() == 1; }));
  ASSERT_TRUE(Opened(PANEL_ID::EmailSpecialInfoPanel));
  EXPECT_EQ(Letter(), 5);
  server->Send(0, mail(6));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models().emailModel->cells.size() == 2; }));
  RunFrames(5);
  // Shown once: the letter's one READ, and still mail 5.
  EXPECT_EQ(Letter(), 5);
  size_t reads = 0;
  for (const std::string& text : server->Received()) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", 0) == 29 && j.value("operate", 0) == 1) ++reads;
  }
  EXPECT_EQ(reads, 1u);
}

TEST_F(StartTipTest, AChainWhoseAwaitedScreenNeverOpensStopsAndShowsNothingTwice) {
  LetterShownWithDailyDue();
  // The letter is closed without going on to the mailbox: the chain waits on it.
  Close(PANEL_ID::EmailSpecialInfoPanel);
  RunFrames(10);
  EXPECT_FALSE(Asked(PANEL_ID::DailyRewardPanel));

  // Arriving on a hub tab shows the daily reward once; the lost chain is ended.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ChangeMainPanel, Payload(1));
  ASSERT_TRUE(Opened(PANEL_ID::DailyRewardPanel));
  EXPECT_TRUE(log->Contains("StartTip: a prompt chain waited for screen 1023, which never opened; its remaining "
                            "prompts are dropped"));
  Close(PANEL_ID::DailyRewardPanel);
  // A mailbox the player opens later does not wake it.
  ui->CreateAsync(PANEL_ID::EmailPanel);
  ASSERT_TRUE(Opened(PANEL_ID::EmailPanel));
  Close(PANEL_ID::EmailPanel);
  RunFrames(10);
  EXPECT_EQ(TimesOpened(PANEL_ID::DailyRewardPanel), 1u);
  EXPECT_FALSE(Asked(PANEL_ID::DailyRewardPanel));
}

TEST_F(StartTipTest, AChainWhoseMailboxIsStillLoadingIsNotTakenForLost) {
  LetterShownWithDailyDue();
  // The letter goes on to the mailbox; while it loads the player arrives on a hub tab.
  Close(PANEL_ID::EmailSpecialInfoPanel);
  ui->CreateAsync(PANEL_ID::EmailPanel);
  ASSERT_TRUE(ui->IsLoading(PANEL_ID::EmailPanel));
  models().chenLiePinModel->lingquZuanShiNum = 50;
  EXPECT_FALSE(panel->startTip->CheckMainPanel());
  ASSERT_TRUE(Opened(PANEL_ID::EmailPanel));
  Close(PANEL_ID::EmailPanel);
  // The start chain goes on with the daily prompt it built.
  ASSERT_TRUE(Opened(PANEL_ID::DailyRewardPanel));
  EXPECT_FALSE(log->Contains("StartTip: a prompt chain waited"));
}

TEST_F(StartTipTest, TheDestroyedPanelTakesTheQueuesListenersAndDelayedCallsWithIt) {
  MailDue(3);
  StartAssets();
  manager = CreateManager<MainSceneManager>("MainUIRoot");
  const size_t mailListeners = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL);
  const size_t taskListeners = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK);
  panel = UiMain::PlaceMainPanel(*manager);
  ASSERT_TRUE(RunUntil([&] { return panel->started() && panel->init; }));
  ASSERT_TRUE(Opened(PANEL_ID::TanSuoPanel2));
  models().tanSuoModel->finishedTaskIds = {MainPanel::kTaskBuZhen};
  panel->CheckStartTip();
  // Gone before its start chain is due.
  Engine::Object::Destroy(panel->gameObject());
  RunFrames(12);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_EMAIL), mailListeners);
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), taskListeners);
  FinishAll();
  MailDue(7);
  Respond(Json{{"pd", Opcodes::RESPONSE_MAINTASK}, {"a", Json::array()}, {"b", {StartTip::kTaskStartTip}}}.dump());
  RunFrames(12);
  EXPECT_FALSE(Asked(PANEL_ID::EmailSpecialInfoPanel));
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
