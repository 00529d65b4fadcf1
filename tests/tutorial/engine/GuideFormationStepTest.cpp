// A guide step that starts the formation screen's drag guide: it reaches the guide component of
// the open formation screen; without one it is logged and the step stays.

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/ui/EventListener.h"
#include "tutorial/engine/GuideEngineFixture.h"
#include "ui/battle/formation/BuZhenGuideComponent.h"
#include "ui/battle/formation/BuZhenPanel.h"

namespace Veyrun::Testing {
namespace {

// The formation screen without its scene: only the field the guide step reads.
class FixtureFormation : public BuZhenPanel {
 public:
  void Awake() override { BasePanel::Awake(); }
  void Start() override { BasePanel::Start(); }
  void OnDestroy() override { BasePanel::OnDestroy(); }
};

class GuideFormationStepTest : public GuideEngineTest {
 protected:
  void AddScreens() override {
    AddScreen(PANEL_ID::BuZhenPanel, ScreenBuilder<FixtureFormation>(
                                         {.name = "BuZhenPanel", .intPanelId = PANEL_ID::BuZhenPanel}));
  }
  void TearDown() override {
    Ui::EventListener::blockClick = false;
    GuideEngineTest::TearDown();
  }
  void StartStep() {
    StaticGuideStepVo step = StepRow(1, 0, GuideDefine::OpenBuZhanGuide);
    step.posId = 31;
    Tables({GuideRow(1)}, {step, StepRow(1, 1)});
    Begin();
    RunFrames(2);
  }
};

TEST_F(GuideFormationStepTest, TheStepStartsTheOpenFormationScreensDragGuide) {
  UiObject screen = Open(PANEL_ID::BuZhenPanel);
  ASSERT_TRUE(screen);
  auto* formation = screen.get()->GetComponent<BuZhenPanel>();
  ASSERT_NE(formation, nullptr);
  formation->buZhenGuideComponent = screen.get()->AddComponent<BuZhenGuideComponent>();
  StartStep();
  EXPECT_TRUE(formation->buZhenGuideComponent->startGuide);
  EXPECT_EQ(Engine().NowGuideStep().nowStep, 0) << "the drag guide's end moves the guide on";
}

TEST_F(GuideFormationStepTest, WithoutAFormationScreenTheStepIsLoggedAndStays) {
  Engine::LogRecorder log;
  StartStep();
  EXPECT_EQ(log.Count("starts a formation guide, but no formation screen is open"), 1u);
  EXPECT_EQ(Engine().NowGuideStep().guideOpenId, 1);
  EXPECT_EQ(Engine().NowGuideStep().nowStep, 0);
}

}  // namespace
}  // namespace Veyrun::Testing
