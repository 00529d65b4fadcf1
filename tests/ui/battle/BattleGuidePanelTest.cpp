#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleControl.h"
#include "battle/view/effects/BattleTimelineAnim.h"
#include "battle/view/effects/CutSceneFixture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/BattleGuidePanel.h"

namespace Veyrun::Testing {
namespace {

class BattleGuidePanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    CutScenePlan plan;
    plan.tracks = {
        {"Battle_Camera", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Camera), {{0, 3}}}};
    AddPrefab("PlayableAssets/BattleGuide/guide1", [plan](Engine::Transform* parent) {
      Engine::GameObject* go = MakeCutScene(plan, parent, "guide1")->gameObject();
      go->transform()->SetLocalPosition({1, 2, 3});  // as authored; placing resets it
      go->transform()->SetLocalScale({2, 2, 2});
      return go;
    });
    StartAssets(false);
    control = Engine::GameObject::Create("BattleMap")->AddComponent<BattleControl>();
    panel = Engine::GameObject::Create("BattleGuidePanel")->AddComponent<BattleGuidePanel>();
    panel->battleControl = control;
    RunFrames(1);
  }
  std::vector<BattleTimelineAnim*> Placed() const {
    std::vector<BattleTimelineAnim*> found;
    for (const auto& child : control->gameObject()->children())
      if (auto* anim = child->GetComponent<BattleTimelineAnim>()) found.push_back(anim);
    return found;
  }

  BattleControl* control = nullptr;
  BattleGuidePanel* panel = nullptr;
};

TEST_F(BattleGuidePanelTest, TheRowsCutScenePlaysUnderTheBattleAndTriggerFourHoldsTheResult) {
  struct Case {
    const char* name;
    std::string timeLinePath;
    int32_t triggerType;
    bool placed;
    float delayEndTime;
  };
  const std::vector<Case> cases = {
      {"trigger 4", "guide1", 4, true, 3},
      {"another trigger", "guide1", 2, true, 1},
      {"not in the manifest", "guide2", 4, false, 1},
      {"a path out of its folder", "../BattleGuide/guide1", 4, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (BattleTimelineAnim* anim : Placed()) Engine::Object::DestroyImmediate(anim->gameObject());
    control->delayEndTime = 1;
    Engine::LogRecorder log;
    StaticBattleGuideVo row;
    row.timeLinePath = c.timeLinePath;
    row.triggerType = c.triggerType;
    panel->PlayTimeLine(row);
    const std::vector<BattleTimelineAnim*> placed = Placed();
    ASSERT_EQ(placed.size(), c.placed ? 1u : 0u);
    EXPECT_FLOAT_EQ(control->delayEndTime, c.delayEndTime);
    if (!c.placed) {
      EXPECT_TRUE(log.Contains("is not loaded"));
      continue;
    }
    Engine::Transform* t = placed[0]->transform();
    EXPECT_EQ(t->localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(t->localScale(), Engine::Vector3::one());
    EXPECT_TRUE(placed[0]->director->playing);
    EXPECT_EQ(placed[0]->battleControl.Get(), control);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
