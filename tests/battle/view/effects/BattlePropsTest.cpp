/*
 * Checks battle props by stepping the engine and reading back their pose, visibility, texts or log
 * lines. The chest tests build a chest from simple curves, launch it with Create and follow it
 * until `ifWorking` turns false. The suite is the shared effects fixture under another name, which
 * supplies the stepping helpers and the view centre.
 */
#include <memory>

#include <gtest/gtest.h>

#include "battle/core/BattleControl.h"
#include "battle/view/effects/BattleProps.h"
#include "battle/view/effects/ViewEffectsFixture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

using BattlePropsTest = ViewEffectsTest;

// A chest with straight curves: scale and the way across from 0 to 1, and a height curve.
Battle3DBaoXiang* Chest(float allTime, Engine::AnimationCurve height) {
  Engine::GameObject* go = Engine::GameObject::Create("Chest");
  auto* box = go->AddComponent<Battle3DBaoXiang>();
  box->all_Time = allTime;
  box->aniTweSize = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  box->aniTweX = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  box->aniTweZ = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  // The height curve counts from 1, not 0: a value of 1 adds nothing and 1.5 lifts the chest by
  // 0.5.
  box->aniTweY = std::move(height);
  box->aniTweR_Y = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  box->mainTrs = Engine::GameObject::Create("Body", go->transform())->transform();
  box->minBox = Engine::GameObject::Create("Lid", go->transform())->transform();
  return box;
}

TEST_F(BattlePropsTest, AChestFliesItsTimeOnEngineTimeAndLandsOnTheGround) {
  struct Case {
    float allTime;
    double seconds;
  };
  // A paused battle does not hold the chest.
  centre->battleControl = Engine::GameObject::Create("Battle")->AddComponent<BattleControl>();
  centre->battleControl->batTool.pfbPlaySpeed = 0;
  // A time of 0 falls back to a flight of one second; 0.5 is used as given.
  for (const Case& c : {Case{0, 1.0}, Case{0.5f, 0.5}}) {
    SCOPED_TRACE(testing::Message() << "time " << c.allTime);
    Battle3DBaoXiang* box = Chest(c.allTime, Engine::AnimationCurve::Linear(0, 0, 1, 1.5f));
    box->Create({1, 0, 2}, {5, 3, -6}, 200);
    // The turn is compared through the direction it gives the forward axis, because a quaternion
    // and its negative are the same rotation and their components could differ in sign.
    const Engine::Vector3 lid = box->minBox->localRotation().Rotate({0, 0, 1});
    const Engine::Vector3 yaw200 = Engine::Quaternion::Euler(0, 200, 0).Rotate({0, 0, 1});
    EXPECT_NEAR(lid.x, yaw200.x, 1e-5f);
    EXPECT_NEAR(lid.z, yaw200.z, 1e-5f);
    EXPECT_NEAR(SecondsUntil([&] { return !box->ifWorking; }), c.seconds, 0.03);
    // The final pose: the end on the ground plus the curve's last height less one.
    const Engine::Vector3 at = box->transform()->localPosition();
    EXPECT_NEAR(at.x, 5, 1e-4f);
    // The curve ends at 1.5, so the height is 1.5 - 1 = 0.5; the end point's own y of 3 plays no
    // part.
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, -6, 1e-4f);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1);
  }
}

TEST_F(BattlePropsTest, AChestsStartHeightFadesOutLinearly) {
  // A height curve fixed at 1 adds nothing, which leaves the start height alone to be seen: at
  // progress 0.25 the chest is at y 2 * 0.75 = 1.5 and x 4 * 0.25 = 1.
  Battle3DBaoXiang* box = Chest(1, Engine::AnimationCurve::Linear(0, 1, 1, 1));
  box->Create({0, 2, 0}, {4, 0, 0}, 270);
  // The limit of 60 steps ends the loop even for a chest that never lands; the check after the
  // loop then fails.
  for (int step = 0; step < 60 && box->ifWorking; ++step) {
    Steps(1);
    // Progress is read from the chest after each step, so the expected pose does not depend on the
    // step length.
    const float p = box->tempJinDu;
    EXPECT_NEAR(box->transform()->localPosition().y, 2 * (1 - p), 1e-4f);
    EXPECT_NEAR(box->transform()->localPosition().x, 4 * p, 1e-4f);
  }
  EXPECT_FALSE(box->ifWorking);
  EXPECT_NEAR(box->transform()->localPosition().y, 0, 1e-4f);
}

TEST_F(BattlePropsTest, TheWarningMarkerHidesItsTimeAfterEachShowing) {
  Engine::GameObject* go = Engine::GameObject::Create("Warning");
  auto* marker = go->AddComponent<gongjijinggao>();
  Steps(1);
  // Arrived without its timer armed: it hides on its first frame.
  EXPECT_FALSE(go->activeSelf());
  // The marker stays hidden for a while first, so the 2 seconds below are counted from the new
  // showing and not from its creation.
  Steps(20);
  go->SetActive(true);
  EXPECT_NEAR(SecondsUntil([&] { return !go->activeSelf(); }), 2.0, 0.05);
  EXPECT_TRUE(marker->hide);
}

TEST_F(BattlePropsTest, TheSmallPropComponents) {
  Engine::LogRecorder log;
  auto* level = Engine::GameObject::Create("LevelUp")->AddComponent<LevelUp>();
  level->txtGold = Engine::GameObject::Create("Gold", level->transform())->AddComponent<Ui::Label>();
  level->txtShengWang = Engine::GameObject::Create("ShengWang", level->transform())->AddComponent<Ui::Label>();
  level->Create(1200, -5);
  EXPECT_EQ(level->txtGold->text, "1200");
  EXPECT_EQ(level->txtShengWang->text, "-5");

  auto* tower = Engine::GameObject::Create("Tower")->AddComponent<Tower>();
  tower->UpTower = Engine::GameObject::Create("Top", tower->transform())->transform();
  const Engine::Quaternion turn = Engine::Quaternion::Euler(0, 45, 0);
  // Emptied here so that the two entries counted below come from LookAt alone.
  log.Clear();
  tower->LookAt(turn);
  EXPECT_TRUE(tower->UpTower->localRotation() == turn);
  EXPECT_EQ(log.CountOf(Engine::LogType::Log), 2u);

  auto* build = Engine::GameObject::Create("Build")->AddComponent<Build>();
  build->Create(7);
  EXPECT_EQ(build->index, 7);
}

}  // namespace
}  // namespace Veyrun::Testing
