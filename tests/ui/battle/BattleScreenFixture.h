#pragma once
// Screens over a shown, seeded battle. Every layer the battle screen stands on is installed
// (models, battle, battle view, ui) and the battle tables of tests/fixtures/battle are loaded;
// the test package carries the battle scene of the view layer, the fixture hero models at
// "Model/ZhanDouHeros/<model>" (BuildHero), the number template with its NumberEffect, the map
// "Model/BattleMap/MHSC", the fighters' shadow and the fixture skill's effect, and the battle
// screen itself once the ui layer registers one.
//
//   class MyTest : public BattleScreenTest {};
//   TEST_F(MyTest, Ends) {
//     UseFormation(7);
//     StartScreens();                                  // package, UI manager, 3D scene manager
//     Engine::GameObject* root = OpenBattleScene();    // what the battle screen's set-up does …
//     … Init, InitBattleFxCenter, InitPVE(1, *EnemyTemplate(7), …) …
//     const BattleEndReport* report = RunBattleToEnd();
//   }
//
// A battle draws its seed from the engine's random when it starts (SeedBattles fixes it), so
// the same seed gives the same battle.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/BoundCallback.h"
#include "base/InstallScope.h"
#include "battle/core/BattleEndReport.h"
#include "framework/pools/ActivePool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "ui/battle/ShownBattleKit.h"

namespace Veyrun {
class BatVideoRoleVo;
class BattleControl;
class BattleFxCenter;
struct ModelSet;
struct StaticBattleEnemyVo;
}  // namespace Veyrun

namespace Veyrun::Testing {

class BattleScreenTest : public ScreenTest {
 public:
  // The fixture's tables, models and paths (ShownBattleKit.h).
  static constexpr int32_t kHeroTemplate = ShownBattleKit::kHeroTemplate;
  static constexpr int32_t kWolf = ShownBattleKit::kWolf;
  static constexpr int32_t kWolfKing = ShownBattleKit::kWolfKing;
  static constexpr int32_t kMainSkill = ShownBattleKit::kMainSkill;
  static constexpr const char* kNumberPath = ShownBattleKit::kNumberPath;
  static constexpr const char* kMapPath = ShownBattleKit::kMapPath;
  static std::array<int32_t, 2> Cell(int32_t camp, int32_t k) { return ShownBattleKit::Cell(camp, k); }
  static std::shared_ptr<StaticBattleEnemyVo> EnemyTemplate(int32_t count, int32_t enemy = kWolf,
                                                            int32_t tempLateId = 5) {
    return ShownBattleKit::EnemyTemplate(count, enemy, tempLateId);
  }

 protected:
  void SetUp() override;
  void TearDown() override;

  // ShownBattleKit::UseFormation on the data pool's models.
  void UseFormation(int32_t heroes, int32_t buzhenId = 1, const std::vector<int32_t>& mainSkills = {kMainSkill}) {
    ShownBattleKit::UseFormation(*models, heroes, buzhenId, mainSkills);
  }
  // The record of a server-resolved battle in BattleVideoModel: its seed and two sides of
  // `countA` and `countB` fighters of the stat rows given (side A camp 1, side B camp 2), each
  // with main skill kMainSkill at level 1.
  void UseVideo(int32_t seed, int32_t countA, int32_t countB, int32_t enemyA = kWolf, int32_t enemyB = kWolf);
  // The engine's random from `seed`, so the battles started next draw the same battle seed.
  static void SeedBattles(int32_t seed);
  // The fixture hero's and wolf's rows name these models (the scenes load them by icon).
  static void UseUnitModels(const char* heroModel, const char* wolfModel);

  // Lists the prefabs, writes the package, creates the UI manager (M), the 3D scene manager and,
  // when none is there, the object pool.
  // Register test screens (AddScreen) before.
  template <class M = UIManager>
  M* StartScreens(bool asyncLoads = true) {
    ListPrefabs();
    StartAssets(asyncLoads);
    M* manager = CreateManager<M>();
    StartScenes();
    return manager;
  }
  // CreateAsync of the battle scene and frames until it arrives: its root, or null.
  Engine::GameObject* OpenBattleScene();
  // Frames of 1/60 s until the battle screen's end report (BattlePanelWhileResult) is raised
  // with a BattleEndReport, at most `maxFrames`: that report, or null.
  const BattleEndReport* RunBattleToEnd(int maxFrames = 60 * 240);

  // Every end report raised for the battle screen, in order.
  std::vector<BattleEndReport> screenReports;
  _3DSceneManager* scenes = nullptr;
  ModelSet* models = nullptr;
  InstallScope modelLayer;
  InstallScope battleLayer;
  InstallScope viewLayer;
  InstallScope uiLayer;

 private:
  void LoadTables();
  void ListPrefabs();
  void StartScenes();
  CallBackFunctionWithObject ReportRecorder();

  std::unique_ptr<StaticDataPool> ownTables_;
  std::unique_ptr<ActivePool> pools_;
};

using ShownBattleKit::Describe;

}  // namespace Veyrun::Testing
