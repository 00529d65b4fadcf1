// The battle scene as the 3D scene manager opens it, and a shown, seeded PvE battle run to its
// end the way the battle screen's PvE set-up runs one, without the screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleModel.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "battle/space/BattleV2.h"
#include "battle/view/BattleFxCenter.h"
#include "battle/view/NormalActive.h"
#include "battle/view/effects/CameraShake.h"
#include "core/defines/GameDefine.h"
#include "framework/effects/NumberEffect.h"
#include "framework/pools/ActivePool.h"
#include "framework/ui/SceneId.h"
#include "models/ModelSet.h"
#include "models/records/BatVideoRoleVo.h"
#include "models/records/BattleVideoModel.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Rendering.h"
#include "platform/ui/Widget.h"
#include "tables/battle/BattleEnemyTables.h"
#include "ui/battle/BattleScreenFixture.h"

namespace Veyrun::Testing {
namespace {

class BattleScreenFixtureTest : public BattleScreenTest {
 protected:
  struct Shown {
    Engine::Ref<BattleControl> control;
    Engine::Ref<BattleFxCenter> fxCenter;
    Engine::Ref<Engine::GameObject> map;
  };

  // What the PvE set-up does once the scene is there: the two components of its root, the
  // controller initialised for `type` with the presentation centre, the centre bound to the
  // battle and a map, and the battle built from the formation and the template.
  Shown StartPVE(int32_t type, int32_t buzhenId, const StaticBattleEnemyVo& enemies) {
    Engine::GameObject* root = OpenBattleScene();
    if (!root) return {};
    Shown shown{root->GetComponent<BattleControl>(), root->GetComponent<BattleFxCenter>(),
                Engine::GameObject::Create("Map")};
    EXPECT_TRUE(shown.control && shown.fxCenter);
    if (!shown.control || !shown.fxCenter) return shown;
    shown.control->Init(type, false, false, &enemies.battleBuffIds, 0, shown.fxCenter->Handle());
    shown.fxCenter->InitBattleFxCenter(&handles, shown.control.Get(), shown.map.Get());
    shown.control->InitPVE(buzhenId, enemies, nullptr, nullptr, 0);
    return shown;
  }

  // Closes the scene as the battle screen does when it goes.
  void CloseScene() {
    scenes->Destroy(Scenes::BattleScene);
    RunFrames(1);
  }

  std::vector<Assets::AssetHandlePtr> handles;
};

TEST_F(BattleScreenFixtureTest, TheBattleSceneOpensWithBothComponentsOnItsRootAndItsCameraStacked) {
  StartScreens();
  Engine::GameObject* root = OpenBattleScene();
  ASSERT_NE(root, nullptr);
  auto* fxCenter = root->GetComponent<BattleFxCenter>();
  ASSERT_NE(fxCenter, nullptr);
  EXPECT_NE(root->GetComponent<BattleControl>(), nullptr);
  EXPECT_EQ(fxCenter->intSceneId, Scenes::BattleScene);
  EXPECT_EQ(scenes->Get3DScene(Scenes::BattleScene), fxCenter);
  EXPECT_EQ(BattleFxCenter::instance, fxCenter);
  EXPECT_EQ(root->transform()->parent(), scenes->sceneContainerTrans.Get());

  // One camera is the battle camera, the scene's overlay camera and the shakers' camera; it goes
  // first in the main camera's stack.
  Engine::Camera* camera = fxCenter->mainCamera.Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(fxCenter->overlayCamera.Get(), camera);
  EXPECT_EQ(fxCenter->mainCameraTransform.Get(), camera->transform());
  EXPECT_EQ(camera->gameObject()->GetComponent<SC_shakeCamera>()->cam.Get(), camera);
  EXPECT_EQ(camera->gameObject()->GetComponent<ShakeCamera2>()->cam.Get(), camera);
  ASSERT_FALSE(scenes->_3DCamera->cameraStack.empty());
  EXPECT_EQ(scenes->_3DCamera->cameraStack.front().Get(), camera);
  EXPECT_EQ(log->Count("相机未设置"), 0u);

  for (Engine::Transform* t : {fxCenter->mainFxTrs.Get(), fxCenter->tsShipParent.Get(), fxCenter->tsTrail.Get()}) {
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->parent(), root->transform());
  }

  // A second request while it is open gets the same scene; closing it clears the centre.
  EXPECT_EQ(OpenBattleScene(), root);
  CloseScene();
  EXPECT_EQ(BattleFxCenter::instance, nullptr);
  EXPECT_EQ(scenes->Get3DScene(Scenes::BattleScene), nullptr);
}

TEST_F(BattleScreenFixtureTest, ASevenAgainstSevenPveBattleIsShownToItsEndReportAndRepeatsFromItsSeed) {
  UseFormation(7);
  StartScreens();
  const auto enemies = EnemyTemplate(7);

  Engine::Journal::Clear();
  SeedBattles(11);
  Shown first = StartPVE(BattleTypeDefine::FUBEN, 1, *enemies);
  ASSERT_TRUE(first.control && first.fxCenter);
  EXPECT_EQ(first.map->transform()->parent(), first.fxCenter->tsTrail.Get());
  // Every fighter is presented, and gets its model from the package once the loads are in (the
  // PvE set-up starts the battle without waiting for them).
  ASSERT_EQ(first.fxCenter->allNormalActive.size(), 14u);
  EXPECT_TRUE(first.control->ifWorking);
  EXPECT_TRUE(RunUntil([&] {
    for (const auto& fighter : first.fxCenter->allNormalActive)
      if (!fighter->HasModel()) return false;
    return true;
  }));
  EXPECT_EQ(first.control->delayStartTime, 30);
  const int32_t index = first.control->battleModel->batOnlyIndex;

  const BattleEndReport* report = RunBattleToEnd();
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->count, BattleEndReport::kItemCount);
  EXPECT_TRUE(report->AcceptedByScreen(index));
  EXPECT_TRUE(report->jieJuType == 1 || report->jieJuType == 2) << Describe(*report);
  EXPECT_GT(report->battleFm, 0);
  EXPECT_EQ(report->buZhenId, 1);
  EXPECT_EQ(report->heros.size(), 7u);
  // Every model, shadow and effect the battle asked for was in the package.
  EXPECT_EQ(log->Count("不存在") + log->Count("no url res") + log->Count("no model for"), 0u);
  const std::string firstRun = Describe(*report);
  // The fighters asked for their floating numbers, which the stand-in screen notes.
  const size_t numbers = Engine::Journal::Numbers().size();
  EXPECT_GT(numbers, 20u);
  CloseScene();

  // The same engine seed: the same battle, in a new scene with a new battle index.
  Engine::Journal::Clear();
  SeedBattles(11);
  Shown again = StartPVE(BattleTypeDefine::FUBEN, 1, *enemies);
  ASSERT_TRUE(again.control);
  report = RunBattleToEnd();
  ASSERT_NE(report, nullptr);
  EXPECT_NE(report->batOnlyIndex, index);
  EXPECT_EQ(Describe(*report), firstRun);
  EXPECT_EQ(Engine::Journal::Numbers().size(), numbers);
  CloseScene();

  // Another one draws another battle seed.
  SeedBattles(12);
  StartPVE(BattleTypeDefine::FUBEN, 1, *enemies);
  report = RunBattleToEnd();
  ASSERT_NE(report, nullptr);
  EXPECT_NE(Describe(*report), firstRun);
  EXPECT_EQ(screenReports.size(), 3u);
}

TEST_F(BattleScreenFixtureTest, ThePackageNumberShowsAHitPastTwoToTheThirtyFirst) {
  StartScreens();
  Engine::GameObject* go = ActivePool::instance->GetRes(kNumberPath, ui->center.Get(), {}, {1, 1, 1}, {}, {}, false);
  ASSERT_NE(go, nullptr);
  auto* number = go->GetComponent<NumberEffect>();
  ASSERT_NE(number, nullptr);
  ASSERT_EQ(number->nums.size(), 12u);
  number->Create(0, 3'000'000'000, -1);
  std::string shown;
  for (const auto& digit : number->nums)
    if (digit->gameObject()->activeSelf()) shown += digit->spriteName.back();
  EXPECT_EQ(shown, "3000000000");
  EXPECT_TRUE(number->groupNumber->activeSelf());
  EXPECT_FALSE(number->groupBuff->activeSelf());
}

TEST_F(BattleScreenFixtureTest, AVideoRecordHoldsTwoSidesInTheirCells) {
  UseVideo(77, 3, 2, kWolf, kWolfKing);
  const BattleVideoModel& video = *models->battleVideoModel;
  EXPECT_EQ(video.seed, 77);
  ASSERT_TRUE(video.roleVo_A && video.roleVo_B);
  ASSERT_EQ(video.roleVo_A->heros.size(), 3u);
  ASSERT_EQ(video.roleVo_B->heros.size(), 2u);
  struct Case {
    const BatVideoRoleVo* side;
    size_t k;
    int32_t camp;
    float x, y;
    bool boss;
  };
  const Case cases[] = {
      {video.roleVo_A.get(), 0, 1, 0, 0, false},
      {video.roleVo_A.get(), 2, 1, 2, 0, false},
      {video.roleVo_B.get(), 1, 2, 1, 7, true},
  };
  for (const Case& c : cases) {
    const auto vo = ReplayFighter::RecordOf(c.side->heros[c.k]);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->initCamp, c.camp);
    EXPECT_EQ(vo->initPosV2->x, c.x);
    EXPECT_EQ(vo->initPosV2->y, c.y);
    EXPECT_EQ(vo->ifBoss, c.boss);
  }
  // A seven-strong side takes two rows.
  EXPECT_EQ(Cell(2, 6), (std::array<int32_t, 2>{1, 6}));
  EXPECT_EQ(Cell(1, 6), (std::array<int32_t, 2>{1, 1}));
}

}  // namespace
}  // namespace Veyrun::Testing
