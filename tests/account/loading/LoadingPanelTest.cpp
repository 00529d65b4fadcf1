// The loading screen of "PreLoadScene": the bar through the table steps, entering the world once
// after a fresh login, the retry button when the server is late, a table text no pool can
// read, and the success notice of a first-charge reward.

#include <algorithm>
#include <iterator>

#include "LoadingTestSupport.h"
#include "account/loading/ILoginReport.h"
#include "base/BoundCallback.h"
#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/BasePacket.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/panels/CheckDownloadPanel.h"
#include "framework/pathfinding/Map.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/Time.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun::Testing {
namespace {

TEST(LoadingProgressTest, TheParseStepFillsTheSecondQuarter) {
  struct Case {
    int32_t parsed, total, shown;
  };
  for (const Case& c : std::vector<Case>{{100, 200, 37}, {0, 200, 25}, {199, 200, 49}, {200, 200, 50}, {81, 162, 37}})
    EXPECT_EQ(LoadingPanel::ParseProgress(c.parsed, c.total), c.shown) << c.parsed << " of " << c.total;
}

class LoadingPanelTest : public LoadingTest {
 protected:
  // Assets up, the stand-in connected, then the switch to "MainScene" through the loading scene.
  void Enter(bool freshLogin) {
    Start();
    Engine::SceneManager::DontDestroyOnLoad(assets->gameObject());
    Connect();
    DataPool::instance->callLogin = freshLogin;
    LoadManager::LoadSceen("MainScene");
    ASSERT_TRUE(Run([&] { return Loading() != nullptr; }, 5));
  }
  bool RetryShown() const { return Loading() && Loading()->btnRetry->activeSelf(); }
  size_t WorldEntries() const { return static_cast<size_t>(std::ranges::count(PktIds(), 2)); }
};

TEST_F(LoadingPanelTest, TheBarGoesThroughTheTablesThenOneStepAFrameAndHoldsForTheServer) {
  answerWorld = false;
  Enter(true);
  ASSERT_TRUE(Run([&] { return !bar.empty() && bar.back() == 100; }));
  Run([] { return false; }, 30);
  ASSERT_FALSE(bar.empty());
  EXPECT_TRUE(std::ranges::is_sorted(bar)) << "the bar never goes back";
  // The table steps end at 50 (a frame may show it, or the count may start within that frame);
  // from there the bar counts one step a frame.
  const auto counting = std::ranges::find(bar, 51);
  ASSERT_NE(counting, bar.end());
  EXPECT_TRUE(std::any_of(bar.begin(), counting, [](int32_t v) { return v < 50; })) << "the tables step first";
  const auto hundred = std::ranges::find(bar, 100);
  for (auto it = counting; it != hundred; ++it) EXPECT_EQ(*(it + 1), *it + 1);
  EXPECT_EQ(bar.back(), 100);
  EXPECT_EQ(ActiveScene(), "PreLoadScene") << "held until the start sequence ends";
  EXPECT_EQ(tables->pbzList, (std::vector<std::string>{"丙", "丁", "甲", "乙"})) << "shipped words, then downloaded";
}

class LoadingRetryTest : public LoadingPanelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingRetryTest, TheRetryButtonComesTwentySecondsAfterTheWaitBeganAndLogsOut) {
  const bool freshLogin = GetParam();
  answerWorld = false;
  // Engine time well past 20 s before the loading starts: the wait must not count from 0.
  RunFrames(1500);
  Enter(freshLogin);
  ASSERT_TRUE(Run([&] { return !bar.empty() && bar.back() == 100; }));
  Run([] { return true; }, 1);  // the wait begins on the frame after the bar is full
  const float waitFrom = Loading()->waitFrom;
  EXPECT_GT(waitFrom, 20.0f);
  ASSERT_TRUE(Run([&] { return Engine::Time::time() - waitFrom > 19.9f; }, 1300));
  EXPECT_FALSE(RetryShown());
  ASSERT_TRUE(Run([&] { return RetryShown(); }, 30)) << "shown once 20 s have passed";
  // The entry went out at the start of the wait; it may still be on its way to the stand-in.
  if (freshLogin) server->WaitFor([&] { return WorldEntries() >= 1; });
  EXPECT_EQ(WorldEntries(), freshLogin ? 1u : 0u);
  ASSERT_TRUE(UiObject(Loading()->btnRetry.Get()).Click());
  EXPECT_TRUE(Run([&] { return ActiveScene() == "RestartScene"; }, 10)) << "a tap logs out";
}

INSTANTIATE_TEST_SUITE_P(AfterLogin, LoadingRetryTest, ::testing::Bool());

TEST_F(LoadingPanelTest, AStartSequenceWithinTwentySecondsNeverShowsTheRetryButton) {
  Account::LoginReportSeam::Set(nullptr);  // heard by the recording stand-in
  const int logins = Account::LoginReportSeam::standIn().logins;
  Enter(true);
  ASSERT_TRUE(Run([&] { return Loading() && Loading()->blStartPacketEnd; }));
  EXPECT_FALSE(RetryShown());
  ASSERT_TRUE(Run([&] { return ActiveScene() == "MainScene"; }, 60));
  EXPECT_FALSE(RetryShown());
  EXPECT_EQ(WorldEntries(), 1u);
  EXPECT_EQ(Account::LoginReportSeam::standIn().logins, logins + 1) << "the login reported to attribution once";
}

TEST_F(LoadingPanelTest, ANewerLoadingScreenReplacesTheOneThatSurvived) {
  Enter(true);
  ASSERT_TRUE(Run([&] { return ActiveScene() == "MainScene"; }));
  Engine::Ref<Engine::GameObject> earlier(Loading()->gameObject());
  LoadManager::LoadSceen("MainScene");
  ASSERT_TRUE(Run([&] { return Loading() && Loading()->gameObject() != earlier.Get(); }, 5));
  RunFrames(1);
  EXPECT_FALSE(earlier.Alive());
  EXPECT_EQ(ActiveScene(), "PreLoadScene");
}

TEST_F(LoadingPanelTest, ALaterPassWithoutANewLoginDoesNotEnterTheWorldAgain) {
  Enter(true);
  ASSERT_TRUE(Run([&] { return ActiveScene() == "MainScene"; }));
  EXPECT_FALSE(DataPool::instance->callLogin) << "the login is used up by its entry";
  ASSERT_TRUE(server->WaitFor([&] { return WorldEntries() == 1; }));

  // Through the loading scene again with no login in between: the bar fills, and the screen
  // waits for the server without entering the world.
  LoadManager::LoadSceen("MainScene");
  ASSERT_TRUE(Run([&] { return ActiveScene() == "PreLoadScene" && !bar.empty() && bar.back() == 100; }));
  // A heartbeat behind it on the same connection: once it has arrived, so has any entry before it.
  const auto beats = [&] {
    return std::ranges::count_if(server->Received(), [](const std::string& text) {
      Json j = Json::parse(text, nullptr, false);
      return j.is_object() && j.value("pktId", -100) == -1;
    });
  };
  const auto beatsBefore = beats();
  HeatPacket beat;
  main->Send(beat);
  ASSERT_TRUE(server->WaitFor([&] {
    RunFrames(1);
    return beats() > beatsBefore;
  }));
  EXPECT_EQ(WorldEntries(), 1u);
}

TEST_F(LoadingPanelTest, ATableNoPoolCanReadStaysEmptyIsNamedAndLoadingGoesOn) {
  AddTable("Config/Hero", "\x01\x02\x03\r\nnot,a,hero,row\r\nx\xff\xfe,y\r\n");
  Enter(true);
  ASSERT_TRUE(Run([&] { return ActiveScene() == "MainScene"; }));
  // The bad table is counted, so the table steps end (the bar may pass 50 within that frame).
  EXPECT_TRUE(std::ranges::any_of(bar, [](int32_t v) { return v >= 50; }));
  ASSERT_NE(tables->staticHeroPool, nullptr);
  EXPECT_EQ(tables->staticHeroPool->RowCount(), 0u);
  EXPECT_TRUE(log->Contains("Config/Hero line 2")) << "the table and its line named";
  EXPECT_EQ(WorldEntries(), 1u);
}

TEST_F(LoadingPanelTest, TheCurrentExplorationMapIsReadyBeforeTheSwitch) {
  AddTable("Config/TanSuoMap",
           "id\r\n7,300,40,art,forest/a,3#4,森林,512|256,fog1,foot|step,7,xuedi,0,10,2#50,0#0,0,900,0,bg\r\n");
  AddAsset("MapData/forest/a.txt", Assets::AssetKind::Text,
           "3#2\r\n32#24\r\n010001\r\n5|0|0##6|-8|9\r\n1|1|10|11#2|2|11\r\n012210");
  DataPool::instance->models->tanSuoModel->nowMapId = 7;
  std::shared_ptr<AStarSpace::Map> atSwitch;
  EventCenter::instance().AddListener(GameEventTypeDefine::ChangeScene,
                                      CallBackFunctionWithObject::Named(nullptr, "atSwitch", [&](const Payload&) {
                                        auto& maps = DataPool::instance->models->tanSuoModel->loadedMapData;
                                        if (auto it = maps.find(7); it != maps.end()) atSwitch = it->second;
                                      }));
  Enter(true);
  ASSERT_TRUE(Run([&] { return ActiveScene() == "MainScene"; }));
  ASSERT_NE(atSwitch, nullptr) << "the map was made before the switch";
  EXPECT_TRUE(atSwitch->IsLoadFinish());
  EXPECT_EQ(atSwitch->Width, 3);
}

TEST_F(LoadingPanelTest, APendingDownloadHoldsTheSwitchUntilTheForcedDownloadScreenFinishes) {
  InstallScope downloadScreen;
  CheckDownloadPanel::Install(downloadScreen);
  UsePrefab(CheckDownloadPanel::kPrefabPath);
  VEYRUN_HOTFIX_FILL(&PackageDownloader::CheckWhenLoadEnd, [](PackageDownloader*) { return false; });
  Start();
  Engine::SceneManager::DontDestroyOnLoad(assets->gameObject());
  Engine::SceneManager::DontDestroyOnLoad(CreateManager()->gameObject());
  Connect();
  DataPool::instance->callLogin = true;
  LoadManager::LoadSceen("MainScene");
  auto download = [&] { return ui->GetPanelComponentById<CheckDownloadPanel>(PANEL_ID::CheckDownloadPanel); };
  ASSERT_TRUE(Run([&] { return download() != nullptr; }));
  ASSERT_TRUE(download()->blForce);
  ASSERT_TRUE(download()->onFinish);
  Run([] { return false; }, 30);
  EXPECT_EQ(ActiveScene(), "PreLoadScene") << "held while the download runs";
  download()->onFinish();
  EXPECT_TRUE(
      Run([&] { return ActiveScene() == "MainScene" && !ui->HadOpenPanel(PANEL_ID::CheckDownloadPanel); }, 120));
}

TEST_F(LoadingPanelTest, OnlyAFirstChargeRewardNoticeShowsTheRewards) {
  struct Case {
    int32_t type, request;
    bool shown;
  };
  answerWorld = false;
  Enter(false);
  for (const Case& c : std::vector<Case>{{1, 35, true}, {1, 36, false}, {2, 35, false}}) {
    SCOPED_TRACE(c.request);
    log->Clear();
    Respond(R"({"pd":1004,"a":)" + std::to_string(c.type) + R"(,"b":0,"c":"5|1|1","d":)" + std::to_string(c.request) +
            "}");
    EXPECT_EQ(log->Contains("GetRewardTips.DropItem(3, 2)"), c.shown);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
