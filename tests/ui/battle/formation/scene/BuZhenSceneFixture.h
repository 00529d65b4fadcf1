#pragma once
// The formation scene opened through the 3D scene manager over the shown-battle fixture tables:
// the fixture hero and the wolf get models of their own ("Model/ZhanDouHeros/bz_hero",
// "bz_wolf": a pick box and a "shadow" child of scale 2), and the map "Model/BattleMap/MHSC".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/view/ViewTestSupport.h"
#include "core/GameMain.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/SceneId.h"
#include "models/formation/BuZhenPosVo.h"
#include "models/hero/HeroModel.h"
#include "models/ModelSet.h"
#include "platform/assets/Package.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Layers.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/formation/scene/BuZhen3DCell.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/battle/formation/scene/BuZhenTargetLine.h"

namespace Veyrun::Testing {

class BuZhenSceneTest : public BattleScreenTest {
 public:
  static constexpr const char* kHeroModel = "bz_hero";
  static constexpr const char* kWolfModel = "bz_wolf";

 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    main->testTouch = true;
    Engine::Screen::SetResolution(720, 1280, false);
    UseUnitModels(kHeroModel, kWolfModel);
    for (const char* name : {kHeroModel, kWolfModel}) {
      using namespace Prefab;
      AddPrefab(std::string("Model/ZhanDouHeros/") + name,
                Node(name)
                    .Add(Script<Engine::BoxCollider>([](Engine::BoxCollider& box) {
                      box.size = {1, 2, 1};
                      box.center = {0, 1, 0};
                      box.gameObject()->SetLayer(BuZhenScene::ObjectLayer());
                    }))
                    .Children({Node("shadow").Add(Script<ScaleTwo>())}));
    }
    UsePrefab(SceneIds::GetSceneString(Scenes::BuZhenScene));
    UsePrefab(BuZhenTargetLine::kPrefabPath);
  }

  void TearDown() override {
    Engine::Input::SetTouches({});
    BattleScreenTest::TearDown();
  }

  // Screens started (loads as `asyncLoads` says) and the scene opened; its component, or null
  // (the test has failed then).
  BuZhenScene* OpenScene() {
    if (!scenes) StartScreens(asyncLoads);
    Engine::Ref<Engine::GameObject> root;
    bool done = false;
    scenes->CreateAsync(Scenes::BuZhenScene, [&](Engine::GameObject* go) {
      done = true;
      root = go;
    });
    EXPECT_TRUE(RunUntil([&] { return done; })) << "the formation scene never arrived";
    RunFrames(1);  // its first frame
    scene = root ? root->GetComponent<BuZhenScene>() : nullptr;
    EXPECT_NE(scene.Get(), nullptr);
    return scene.Get();
  }

  BuZhen3DCell* Own(int32_t x, int32_t y) const { return scene->buZhen3DCells[static_cast<size_t>(x + 5 * y)].Get(); }
  BuZhen3DCell* Enemy(int32_t x, int32_t y) const {
    return scene->enemy3DCells[static_cast<size_t>(x + 5 * (y - 4))].Get();
  }

  bool RunUntilLoaded() {
    return RunUntil([&] { return scene && scene->AllModelsLoaded(); });
  }

  // A line-up of the wolf (or of `enemyHeroId`) at the given cells.
  static std::shared_ptr<StaticBattleEnemyVo> Wolves(const std::vector<std::array<int32_t, 2>>& cells,
                                                     int32_t tempLateId = 5, int32_t enemyHeroId = kWolf) {
    auto lineUp = std::make_shared<StaticBattleEnemyVo>();
    lineUp->tempLateId = tempLateId;
    for (auto [x, y] : cells) {
      EnemyBuZhenVo entry;
      entry.x = x;
      entry.y = y;
      entry.posId = x + 5 * y;
      entry.enemyHeroId = enemyHeroId;
      entry.QiangHuaXiShu = 1;
      lineUp->buZhenVos.push_back(entry);
    }
    return lineUp;
  }

  std::shared_ptr<HeroVo> OwnedHero(int32_t index) const {
    for (const auto& hero : models->heroModel->heros)
      if (hero->index == index) return hero;
    return nullptr;
  }

  // The models' "shadow" marker, scaled so the blob's scale shows it was read.
  class ScaleTwo : public Engine::Behaviour {
   public:
    void Awake() override { transform()->SetLocalScale({2, 2, 2}); }
  };

  Engine::Ref<BuZhenScene> scene;
  bool asyncLoads = true;
};

// The tests of loads and hand-overs run with the loader synchronous and asynchronous.
class BuZhenSceneLoadTest : public BuZhenSceneTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    BuZhenSceneTest::SetUp();
    asyncLoads = GetParam();
  }

  // Unreleased handles of the prefab at `path`.
  int HandlesOf(const std::string& path) const {
    return assets->resourcePackage->ReferenceCount(std::string(YooAssetManager::kDefaultRoot) + path + ".prefab");
  }
};

}  // namespace Veyrun::Testing
