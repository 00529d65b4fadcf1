// A first login end to end: the opening story is read and closed against the logic-server
// stand-in, the tutorial prepares and starts, guide 1's steps are shown and clicked through the
// fixture mask, its finish reaches the server and its follow-up is entered.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/Opcodes.h"
#include "models/ModelSet.h"
#include "models/role/OpenSystemModel.h"
#include "support/JsonInstances.h"
#include "tutorial/engine/GuideEngineFixture.h"
#include "ui/common/tweens/TypewriterEffect.h"
#include "ui/main/prompts/StartJuQingFixture.h"
#include "ui/main/prompts/StartJuQingPanel.h"

namespace Veyrun::Testing {
namespace {

class FirstLoginRunTest : public StartJuQingScreenTest {
 protected:
  void SetUp() override {
    StartJuQingScreenTest::SetUp();
    GuideCommonManager::Install(engine);
    FixtureGuideMask::Calls().clear();
    UsePrefab(PathOf(PANEL_ID::StartJuQingPanel));
    AddScreen(PANEL_ID::GuideMaskPanel,
              ScreenBuilder<FixtureGuideMask>({.name = "GuideMaskPanel", .intPanelId = PANEL_ID::GuideMaskPanel}));
  }
  void TearDown() override {
    engine.End();
    StartJuQingScreenTest::TearDown();
  }
  bool MaskAsked(const std::string& call) {
    const std::vector<std::string>& calls = FixtureGuideMask::Calls();
    return RunUntil([&] { return std::find(calls.begin(), calls.end(), call) != calls.end(); });
  }
  // The guide finish records (248) the stand-in received, by guide id.
  std::vector<int> Finished() const {
    std::vector<int> ids;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_BTNTIPS) ids.push_back(j.value("id", 0));
    }
    return ids;
  }

  InstallScope engine;
};

TEST_F(FirstLoginRunTest, TheStoryClosesGuideOneRunsToItsEndAndItsFollowUpStarts) {
  // Guide 1 from the start, two clicks; guide 2 after it.
  auto open = std::make_shared<StaticGuideOpenPool>();
  StaticGuideOpenVo first = GuideRow(1, 1);
  first.forceGuide = true;
  open->datapool = {first, GuideRow(2, 1, false, 1)};
  tables->staticGuideOpenPool = open;
  auto steps = std::make_shared<StaticGuideStepPool>();
  steps->datapool = {StepRow(1, 0, GuideDefine::ClickBtn), StepRow(1, 1, GuideDefine::ClickBtn),
                     StepRow(2, 0, GuideDefine::ClickBtn)};
  tables->staticGuideStepPool = steps;
  StartAssets();
  CreateManager();
  Connect([](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 4)
      reply.texts.push_back(
          Json{{"pd", Opcodes::RESPONSE_MAINTASK}, {"a", Json::array()}, {"b", {StartJuQingPanel::kTaskId}}}.dump());
    return reply;
  });

  UiObject story = Open(PANEL_ID::StartJuQingPanel);
  ASSERT_TRUE(story);
  auto* panel = story.get()->GetComponent<StartJuQingPanel>();
  ASSERT_NE(panel, nullptr);
  // Every page typed out and turned, then the last tap reports the story's task.
  for (int taps = 0; taps < 40 && ui->HadOpenPanel(PANEL_ID::StartJuQingPanel); ++taps) {
    RunUntil([&] { return panel->typewriterContent->isActive() || panel->ifnowEnd; }, 30);
    story.Find("btnSkip").Click();
    EntryTest::RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::StartJuQingPanel) || panel->ifnowEnd; });
  }
  // The story closes on the server's answer to its task: wait in real time, as for any answer.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::StartJuQingPanel); }));

  GuideCommonManager& guides = GuideCommonManager::Instance();
  EXPECT_TRUE(guides.loaded && guides.startGuide);
  ASSERT_TRUE(MaskAsked("AddGuideBtn 1/0"));
  EXPECT_EQ(guides.NowGuideStep().guideOpenId, 1);
  EXPECT_TRUE(guides.NowGuideStep().forceGuide);
  GuideMaskPanelBase* mask = guides.GuideMaskPanel();
  ASSERT_NE(mask, nullptr);
  mask->OnGuideClick();
  ASSERT_TRUE(MaskAsked("AddGuideBtn 1/1"));
  mask->OnGuideClick();
  ASSERT_TRUE(MaskAsked("AddGuideBtn 2/0")) << "the follow-up is entered";
  EXPECT_EQ(guides.NowGuideStep().guideOpenId, 2);
  EXPECT_EQ(ModelOf(&ModelSet::openSystemModel)->openBtns, Ints{1});
  ASSERT_TRUE(EntryTest::RunUntil([&] { return !Finished().empty(); }));
  EXPECT_EQ(Finished(), std::vector<int>{1});
  std::vector<int> started;
  for (const std::string& text : server->Received()) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_OPENSYSTEM) started.push_back(j.value("id", 0));
  }
  EXPECT_EQ(started, std::vector<int>{1}) << "the forced guide's start, recorded once";
}

}  // namespace
}  // namespace Veyrun::Testing
