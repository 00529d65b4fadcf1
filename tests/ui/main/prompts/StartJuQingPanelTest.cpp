// The opening story over the test package: the pages typed out and turned, the task report
// after the last page as the logic server receives it, the close on the server's confirmation,
// and what its closing starts (the tutorial, then the main panel's prompt queue).

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include <memory>
#include <string>
#include <vector>

#include "StartJuQingFixture.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/Json.h"
#include "base/TimeLine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/StandIns.h"
#include "framework/ui/SceneManagers.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/common/tweens/TypewriterEffect.h"
#include "ui/main/MainPanel.h"
#include "ui/main/MainScene.h"
#include "ui/main/roleinfo/RoleInfoBar.h"
#include "ui/main/prompts/StartJuQingPanel.h"
#include "ui/main/prompts/StartTip.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kStory = PANEL_ID::StartJuQingPanel;
// The asset's pages as the player reads them ("#" became a line break).
const std::vector<std::string> kPages = {
    "风暴过后，港口只剩下一盏灯。\n灯下站着一个无人认识的旅人。",
    "他说自己来自雾海的另一边，\n要寻找散落在大陆各处的英灵。",
    "而你，是第一个听见他呼唤的人。",
};

class StartJuQingPanelTest : public StartJuQingScreenTest {
 protected:
  // The screens the main panel opens at start.
  static constexpr int32_t kPlainScreens[] = {PANEL_ID::HomeCityPanel, PANEL_ID::TanSuoPanel2,
                                              PANEL_ID::TanSuoMapLoadingPanel};

  void SetUp() override {
    StartJuQingScreenTest::SetUp();
    UsePrefab(PathOf(kStory));
    UsePrefab(RoleInfoBar::kPrefabPath);
    for (int32_t id : kPlainScreens)
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id),
                                   .panelIdString = std::string(PanelIds::Name(id)),
                                   .useDestroyTween = false}));
    GuideSeam::standIn().calls.clear();
    RedPointManager::Instance() = RedPointManager();
  }

  void TearDown() override {
    StartJuQingScreenTest::TearDown();
    RedPointManager::Instance() = RedPointManager();
  }

  // The main scene's manager with the main panel started under it.
  void StartMainScene() {
    StartAssets();
    auto* manager = CreateManager<MainSceneManager>("MainUIRoot");
    mainPanel = UiMain::PlaceMainPanel(*manager);
    ASSERT_NE(mainPanel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return mainPanel->started(); }));
  }
  void OpenStory() {
    story = Open(kStory);
    ASSERT_TRUE(story);
    panel = story.get()->GetComponent<StartJuQingPanel>();
    ASSERT_NE(panel, nullptr);
  }
  std::string Shown() const { return story.Find("txtDesc").Text(); }
  bool Tap() const { return story.Find("btnSkip").Click(); }
  // Frames until the page being typed is done.
  bool Typed() {
    return RunUntil([&] { return panel->ifnowEnd; });
  }
  // The task reports (exploration request, operate 4) the stand-in received so far.
  size_t Reports() const {
    size_t count = 0;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 4 &&
          j.value("id", -1) == StartJuQingPanel::kTaskId)
        ++count;
    }
    return count;
  }
  bool AwaitReports(size_t count) {
    return EntryTest::RunUntil([&] { return Reports() >= count; });
  }
  // Taps through every page: each typed out by a tap, then turned by the next.
  void ReadToTheEnd() {
    for (size_t page = 0; page < kPages.size(); ++page) {
      ASSERT_TRUE(RunUntil([&] { return panel->typewriterContent->isActive(); }));
      ASSERT_TRUE(Tap());
      ASSERT_EQ(Shown(), kPages[page]);
      if (page + 1 < kPages.size()) {
        ASSERT_TRUE(Tap());
      }
    }
  }
  static std::string MainTask(const std::vector<int32_t>& finished) {
    return Json{{"pd", Opcodes::RESPONSE_MAINTASK}, {"a", Json::array()}, {"b", finished}}.dump();
  }
  // Closed and its object gone (its destruction has run).
  bool Closed() {
    return RunUntil([&] { return !ui->HadOpenPanel(kStory) && !story; });
  }
  // The tutorial calls, without the main panel's own restart on every closed panel.
  static std::vector<std::string> GuideCalls() {
    std::vector<std::string> calls = GuideSeam::standIn().calls;
    std::erase(calls, "ForceStart");
    return calls;
  }

  MainPanel* mainPanel = nullptr;
  UiObject story;
  StartJuQingPanel* panel = nullptr;
};

TEST_F(StartJuQingPanelTest, TheFirstPageComesAfterAFifthOfASecondAndEachTapCompletesThenTurns) {
  StartAssets();
  CreateManager();
  RecordSounds();
  OpenStory();
  EXPECT_EQ(Shown(), "");
  RunFrames(9);  // 0.15 s
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(played.empty());
  RunFrames(6);  // 0.25 s
  EXPECT_EQ(played, std::vector<std::string>{"TanSuo_SoundEffects/44-jqwz@1"});
  const std::string typing = Shown();
  EXPECT_FALSE(typing.empty());
  EXPECT_LT(typing.size(), kPages[0].size());
  EXPECT_EQ(kPages[0].compare(0, typing.size(), typing), 0) << typing;
  EXPECT_FALSE(panel->ifnowEnd);

  // A tap while typing completes the page, "#" shown as a line break, and does not turn it.
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Shown(), kPages[0]);
  EXPECT_TRUE(panel->ifnowEnd);
  EXPECT_EQ(panel->nowIndex, 0);
  RunFrames(30);
  EXPECT_EQ(Shown(), kPages[0]);

  // The next tap turns it: the second page starts typing.
  ASSERT_TRUE(Tap());
  EXPECT_EQ(panel->nowIndex, 1);
  EXPECT_EQ(played.size(), 2u);
  EXPECT_FALSE(panel->ifnowEnd);
  EXPECT_LT(Shown().size(), kPages[1].size());
  // Left alone, the page types itself out and waits for the turn.
  ASSERT_TRUE(Typed());
  EXPECT_EQ(Shown(), kPages[1]);
  ASSERT_TRUE(Tap());
  EXPECT_EQ(panel->nowIndex, 2);
}

TEST_F(StartJuQingPanelTest, APageTypedWithinItsOwnStartStillWaitsForOneTurningTap) {
  StartAssets();
  CreateManager();
  OpenStory();
  panel->strs = {"一", "二"};
  ASSERT_TRUE(RunUntil([&] { return !Shown().empty(); }));
  EXPECT_EQ(Shown(), "一");
  EXPECT_TRUE(panel->ifnowEnd);
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Shown(), "二");
  EXPECT_EQ(panel->nowIndex, 1);
}

TEST_F(StartJuQingPanelTest, EveryTapAfterTheLastPageReportsTheTaskUntilTheServerListsIt) {
  StartAssets();
  CreateManager();
  Connect();
  OpenStory();
  int ranBeforeReport = 0;
  panel->onDestroy = [&] {
    ++ranBeforeReport;
    EXPECT_EQ(Reports(), static_cast<size_t>(ranBeforeReport - 1));
  };
  ReadToTheEnd();
  ASSERT_NO_FATAL_FAILURE();
  EXPECT_EQ(Reports(), 0u);

  // Not confirmed: one report per tap, each with onDestroy first.
  for (size_t taps = 1; taps <= 3; ++taps) {
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(AwaitReports(taps));
    EXPECT_EQ(Reports(), taps);
  }
  EXPECT_EQ(ranBeforeReport, 3);
  EXPECT_EQ(panel->nowIndex, static_cast<int32_t>(kPages.size()));
  EXPECT_EQ(Shown(), kPages.back());

  // A task list without the story's task leaves the panel up.
  server->Send(0, MainTask({1002}));
  ASSERT_TRUE(EntryTest::RunUntil([&] {
    const auto* model = ModelOf(&ModelSet::tanSuoModel);
    return model && model->finishedTaskIds == std::vector<int32_t>{1002};
  }));
  RunFrames(30);
  EXPECT_TRUE(ui->HadOpenPanel(kStory));
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), 1u);
}

TEST_F(StartJuQingPanelTest, TheServersConfirmationClosesThePanelATenthOfASecondLater) {
  StartAssets();
  CreateManager();
  // The server confirms the report with the task list holding the story's task.
  Connect([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 4)
      reply.texts.push_back(MainTask({1002, StartJuQingPanel::kTaskId}));
    return reply;
  });
  OpenStory();
  ReadToTheEnd();
  ASSERT_NO_FATAL_FAILURE();
  const auto* model = ModelOf(&ModelSet::tanSuoModel);
  ASSERT_TRUE(Tap());
  // The confirmation comes back over the connection: wait for it by the wall clock.
  ASSERT_TRUE(EntryTest::RunUntil([&] {
    return std::find(model->finishedTaskIds.begin(), model->finishedTaskIds.end(), StartJuQingPanel::kTaskId) !=
           model->finishedTaskIds.end();
  }));
  // The 1202 listener went at once; the panel closes 0.1 s after the confirmation.
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), 0u);
  RunFrames(3);  // 0.05 s
  EXPECT_TRUE(ui->HadOpenPanel(kStory));
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Reports(), 1u);
  EXPECT_EQ(GuideSeam::standIn().calls, (std::vector<std::string>{"Init", "StartGuide"}));
}

TEST_F(StartJuQingPanelTest, ClosingStartsTheTutorialBeforeTheMainPanelsPromptQueue) {
  StartMainScene();
  ASSERT_FALSE(mainPanel->startTip);
  // The order of the calls as the tutorial's stand-in records them, the queue's request with them.
  HotFix::MethodSlot<&MainPanel::CheckStartTip>{}.Fill(
      [](MainPanel*) { GuideSeam::standIn().calls.emplace_back("MainPanel.CheckStartTip"); });
  OpenStory();
  ui->Destroy(kStory);  // closed by other means, before any page
  ASSERT_TRUE(Closed());
  EXPECT_EQ(GuideCalls(), (std::vector<std::string>{"Init", "StartGuide", "MainPanel.CheckStartTip"}));

  // Unpatched, the main panel creates its queue.
  HotFix::Registry::Instance().ClearAll();
  OpenStory();
  ui->Destroy(kStory);
  ASSERT_TRUE(Closed());
  EXPECT_NE(mainPanel->startTip, nullptr);
}

TEST_F(StartJuQingPanelTest, WithoutAMainPanelTheTutorialStillStartsAndTheMissingQueueIsLogged) {
  StartAssets();
  CreateManager();
  const size_t listeners = EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK);
  const size_t delayed = TimeLine::GetInstance()->Count();
  OpenStory();
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), listeners + 1);
  EXPECT_EQ(TimeLine::GetInstance()->Count(), delayed + 1);  // the first page
  // Closed before its first page: the listener and the delayed page go with it.
  ui->Destroy(kStory);
  ASSERT_TRUE(Closed());
  EXPECT_EQ(EventCenter::instance().ListenerCount(Opcodes::RESPONSE_MAINTASK), listeners);
  EXPECT_EQ(TimeLine::GetInstance()->Count(), delayed);
  EXPECT_EQ(GuideSeam::standIn().calls, (std::vector<std::string>{"Init", "StartGuide"}));
  EXPECT_TRUE(log->Contains("no main panel open"));
}

}  // namespace
}  // namespace Veyrun::Testing
