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

namespace Veyrun {
class BatVideoRoleVo;
class BattleControl;
class BattleFxCenter;
class ModelSet;
struct StaticBattleEnemyVo;
}  // namespace Veyrun

namespace Veyrun::Testing {

class BattleScreenTest : public ScreenTest {
 public:
  // The hero template of the fixture hero table, and its stat rows of enemies.
  static constexpr int32_t kHeroTemplate = 80300001;
  static constexpr int32_t kWolf = 2002;
  static constexpr int32_t kWolfKing = 2001;  // a boss of 6000000000 hit points
  static constexpr int32_t kMainSkill = 60001;
  // The models those rows name, each a prefab of the package; kFallbackModel is the view's.
  static constexpr const char* kModels[] = {"hero_jianshi", "wolf", "wolf_king", "hero003"};
  static constexpr const char* kNumberPath = "Effects/UIFX/NumberEftFxTxt";
  static constexpr const char* kMapPath = "Model/BattleMap/MHSC";
  // The fighters' shadow and the effect of the fixture's effect row (plain objects).
  static constexpr const char* kShadowPath = "Model/ZhanDouShadow";
  static constexpr const char* kHitEffectPath = "Effects/Skills/fx/fx_a";

  // Cell of fighter k (from 0) of a side of up to 10: camp 1 fills rows 0 and 1, camp 2 rows 7
  // and 6 of the 5-column battle grid, five a row.
  static std::array<int32_t, 2> Cell(int32_t camp, int32_t k);
  // A template of `count` enemies of stat row `enemy` (factor 1) in the camp-2 cells.
  static std::shared_ptr<StaticBattleEnemyVo> EnemyTemplate(int32_t count, int32_t enemy = kWolf,
                                                            int32_t tempLateId = 5);
  // The number template: twelve digit places under "Num", the three marker groups, the state
  // text group.
  static Prefab::Node DescribeNumber();

 protected:
  void SetUp() override;
  void TearDown() override;

  // `heroes` heroes of kHeroTemplate (indexes 1 …, armed with their normal attack) in the hero
  // model and, in their cells, in the current formation, which is also stored under `buzhenId`;
  // the main skills are learned at level 1 and put in the formation's slots.
  void UseFormation(int32_t heroes, int32_t buzhenId = 1, const std::vector<int32_t>& mainSkills = {kMainSkill});
  // The record of a server-resolved battle in BattleVideoModel: its seed and two sides of
  // `countA` and `countB` fighters of the stat rows given (side A camp 1, side B camp 2), each
  // with main skill kMainSkill at level 1.
  void UseVideo(int32_t seed, int32_t countA, int32_t countB, int32_t enemyA = kWolf, int32_t enemyB = kWolf);
  // A side of such a record.
  std::shared_ptr<BatVideoRoleVo> VideoSide(int32_t camp, int32_t count, int32_t enemy);
  // The engine's random from `seed`, so the battles started next draw the same battle seed.
  static void SeedBattles(int32_t seed);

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

// The items of a report a battle's identity shows, as one line: result, end frame, formation,
// anger, boss damage, every hero's template, hp and anger, boss stage, the manual casts, seed.
std::string Describe(const BattleEndReport& report);

}  // namespace Veyrun::Testing
