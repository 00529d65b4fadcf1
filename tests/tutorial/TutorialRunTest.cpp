// The whole tutorial layer as the player installs it: the guide engine, the real guide mask and
// the target lookup over the recruitment screen. A forced guide points at the screen's
// ten-draw button through its target row, only that button takes the click, its own handler runs,
// the guide's finish is recorded and the follow-up is shown; a click off its target ends that
// one, and the button is back where it was.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "core/DataPool.h"
#include "core/services/GuideCommonManagerBase.h"
#include "features/recruit/ZhaoMuPanel.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/OpenSystemModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "tutorial/TutorialInstall.h"
#include "tutorial/engine/GuideCommonManager.h"
#include "tutorial/engine/GuideDefine.h"
#include "tutorial/mask/GuideMaskPanel.h"
#include "ui/common/toolkit/UiToolkit.h"

namespace Veyrun::Testing {
namespace {

// Target 2 is the recruitment screen's ten-draw button.
constexpr int32_t kTenDrawTarget = 2;

// Builds an enabled guide. `conditionId` chains the guides: guide 1 has 0 and can start at once,
// guide 2 has 1, the id of guide 1, and is entered after that one is finished.
StaticGuideOpenVo Guide(int32_t id, int32_t conditionId, bool forced) {
  StaticGuideOpenVo row;
  row.id = id;
  row.openCondition = 1;
  row.conditionId = conditionId;
  row.forceGuide = forced;
  row.packetStep = -1;
  row.open = true;
  return row;
}

// Gives a guide its single step, a click on target `posId`. The row's table id equals the guide's
// id, which is why the test expects stepId 1 while guide 1 runs.
StaticGuideStepVo PointAt(int32_t guideId, int32_t posId) {
  StaticGuideStepVo row;
  row.id = guideId;
  row.step = 0;
  row.guideType = GuideDefine::ClickBtn;
  row.openType = GuideDefine::TriggerNormal;
  row.posId = posId;
  row.flyId = -1;
  row.desc = "点这里招募";
  row.continueGuide = true;
  return row;
}

class TutorialRunTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // A borrowed pointer: DataPool owns the models, so it is good only until the model layer ends
    // in TearDown.
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    auto open = std::make_shared<StaticGuideOpenPool>();
    open->datapool = {Guide(1, 0, true), Guide(2, 1, false)};
    tables->staticGuideOpenPool = open;
    auto steps = std::make_shared<StaticGuideStepPool>();
    steps->datapool = {PointAt(1, kTenDrawTarget), PointAt(2, kTenDrawTarget)};
    tables->staticGuideStepPool = steps;
    // The click steps, which tell the tutorial of every delivered click.
    UiToolkit::Install(toolkit);
    tutorial = Tutorial::Install();
    // Panels and prefabs are registered before the assets start and the manager is created, so
    // both mask panels can be opened by the guide engine later.
    AddScreen(PANEL_ID::ZhaoMuPanel, ZhaoMuPanel::Describe());
    UsePrefab(PathOf(PANEL_ID::GuideMaskPanel));
    UsePrefab(PathOf(PANEL_ID::GuideIconFlyPanel));
    AddPublicPanels();
    StartAssets();
    CreateManager();
    // Finished() reads its finish packets from the texts recorded through this.
    CaptureSends();
  }
  void TearDown() override {
    // The layers end in the reverse order of their installation. The frame that follows lets work
    // put off to the next frame run while the fixture's objects still exist; tables and models go
    // last.
    tutorial.End();
    toolkit.End();
    RunFrames(1);
    ScreenTest::TearDown();
    tables.reset();
    modelLayer.End();
  }

  // Gives null while the mask is not open. The wait conditions call it afresh each time, since the
  // panel appears and disappears during the test.
  GuideMaskPanel* Mask() {
    Engine::GameObject* go = ui->GetPanelByIntId(PANEL_ID::GuideMaskPanel);
    return go ? go->GetComponent<GuideMaskPanel>() : nullptr;
  }
  // Collects the guide ids of the sent packets numbered 248, in sending order. A packet lacking
  // "pktId" or "id" reads as 0, but each recorded text must be valid JSON or the parse throws.
  std::vector<int32_t> Finished() const {
    std::vector<int32_t> ids;
    for (const std::string& text : sent) {
      const nlohmann::json j = nlohmann::json::parse(text);
      if (j.value("pktId", 0) == 248) ids.push_back(j.value("id", 0));
    }
    return ids;
  }

  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope toolkit;
  InstallScope tutorial;
};

TEST_F(TutorialRunTest, AForcedGuidePointsAtItsTargetRowAndItsClickFinishesItAndShowsTheFollowUp) {
  UiObject screen = Open(PANEL_ID::ZhaoMuPanel);
  ASSERT_TRUE(screen);
  // Kept as a pointer because the guide moves this button under the mask, where the path
  // "groupUI/btnTen" no longer leads to it.
  Engine::GameObject* ten = screen.Find("groupUI/btnTen").get();
  Engine::GameObject* one = screen.Find("groupUI/btnOne").get();
  std::vector<std::string> ownClicks;
  // Assigning onClick replaces the screen's own handler, so a click is recorded and no recruitment
  // starts. This happens before the guide runs, so the recorder is what the guide has to let
  // through.
  Ui::EventListener::Get(ten)->onClick = [&](Engine::GameObject*) { ownClicks.push_back("ten"); };
  Ui::EventListener::Get(one)->onClick = [&](Engine::GameObject*) { ownClicks.push_back("one"); };
  Engine::Transform* home = ten->transform()->parent();
  // Parent and dump are taken before the guide touches anything; the end of the test compares
  // against both.
  const std::string before = screen.Dump();

  GuideSeam::Get().Init();
  GuideSeam::Get().StartGuide();
  ASSERT_TRUE(RunUntil([&] { return Mask() && ten->transform()->parent() == Mask()->transform(); }))
      << "the ten-draw button lifted above the cover";
  EXPECT_EQ(GuideSeam::Get().NowGuideStep().guideOpenId, 1);
  EXPECT_EQ(GuideSeam::Get().NowGuideStep().stepId, 1) << "the running step row's table id";
  EXPECT_TRUE(Ui::EventListener::blockClick);

  // Click() answers false when the click is not delivered, so the handler must not have run and
  // guide 1 must still be the current one.
  EXPECT_FALSE(screen.Find("groupUI/btnOne").Click()) << "a forced guide lets only its target be clicked";
  EXPECT_TRUE(ownClicks.empty());
  EXPECT_EQ(GuideSeam::Get().NowGuideStep().guideOpenId, 1);

  EXPECT_TRUE(UiObject(ten).Click());
  EXPECT_EQ(ownClicks, std::vector<std::string>{"ten"});
  EXPECT_EQ(models->openSystemModel->openBtns, std::vector<int32_t>{1});
  EXPECT_EQ(Finished(), std::vector<int32_t>{1});
  // Entering guide 2 and lifting the button are awaited separately, as the current guide can
  // change some frames before the mask has the button.
  ASSERT_TRUE(RunUntil([&] { return GuideSeam::Get().NowGuideStep().guideOpenId == 2; }))
      << "the follow-up is entered";
  ASSERT_TRUE(RunUntil([&] { return Mask() && ten->transform()->parent() == Mask()->transform(); }))
      << "and points at the same button";
  EXPECT_FALSE(Ui::EventListener::blockClick) << "the follow-up is not forced";

  EXPECT_TRUE(UiObject(one).Click()) << "other buttons work, and a click off the target ends the guide";
  EXPECT_EQ(ownClicks, (std::vector<std::string>{"ten", "one"}));
  // Ending guide 2 by a click elsewhere is reported just like finishing it on its target.
  EXPECT_EQ(Finished(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(RunUntil([&] { return !Mask(); })) << "no guide left: the mask goes";
  EXPECT_EQ(GuideSeam::Get().NowGuideStep().guideOpenId, -1);
  EXPECT_EQ(GuideSeam::Get().NowGuideStep().stepId, -1);
  EXPECT_EQ(ten->transform()->parent(), home);
  // Comparing the whole dump also catches a change left on some other part of the screen, beyond
  // the button's parent.
  EXPECT_EQ(screen.Dump(), before);
}

}  // namespace
}  // namespace Veyrun::Testing
