// The walkable maps of the daily dungeon, the race trial and the deification trial as the player
// ships them: over the player's installs and packages, with the sample world's tables and role,
// each mode's list screen opens its map screen, whose scene shows the hub with its entrances (and
// markers), and a battle of the mode starts from the map: the formation screen opens for it. A
// chest of a level plays the opening the player ships before its reward.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedWorldFixture.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMap.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/deification_trial/ShenHuaShiLianEnterPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianMap.h"
#include "features/pve/deification_trial/ShenHuaShiLianPanel.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "features/pve/race_trial/ShenGeShiLianListPanel.h"
#include "features/pve/race_trial/ShenGeShiLianPanel.h"
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"
#include "features/pve/race_trial/map/ShenGeShiLianMap.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/media/Timeline.h"
#include "scenes/walkable/Normal3DCellAnim.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalBoxOpen3DAnim.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/battle/formation/BuZhenPanel.h"
#include "ui/common/markers/NormalMapTracking.h"

#if VEYRUN_DEV_TOOLS

namespace Veyrun::Testing {
namespace {

// Battle types of the three modes.
constexpr int32_t kDailyBattle = 2;
constexpr int32_t kRaceBattle = 19;
constexpr int32_t kDeificationBattle = 22;
// Race type 1 open today, nothing cleared.
constexpr const char* kRaceTypeOneOpen =
    R"({"pd":1214,"a":[{"a":1,"b":0,"c":0,"d":true,"e":10,"f":[],"g":false}],"b":[]})";

class WalkableMapsTest : public ShippedWorldTest {
 protected:
  // The map screen `mapId` opened by the map button of list screen `listId`.
  bool OpenMapFrom(int32_t listId, int32_t mapId) {
    UiObject list = Open(listId);
    return list && list.Find("btnMap").Click() && Shown(mapId);
  }

  // The walkable scene of 3D scene `id` once its map holds `cells` cells; null when it does not
  // come.
  Normal3DScene* MapWithCells(int32_t id, size_t cells) {
    Normal3DScene* scene = nullptr;
    RunUntil([&] {
      _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
      scene = scenes ? dynamic_cast<Normal3DScene*>(scenes->Get3DScene(id)) : nullptr;
      return scene && scene->baseCells.size() == cells;
    });
    return scene && scene->baseCells.size() == cells ? scene : nullptr;
  }
  template <class Cell>
  static Cell* CellOf(Normal3DScene& scene, size_t index) {
    return index < scene.baseCells.size() ? dynamic_cast<Cell*>(scene.baseCells[index].Get()) : nullptr;
  }
  template <class Cell>
  static std::vector<Cell*> CellsOf(Normal3DScene& scene) {
    std::vector<Cell*> found;
    for (const auto& held : scene.baseCells)
      if (auto* cell = dynamic_cast<Cell*>(held.Get())) found.push_back(cell);
    return found;
  }

  // The battle type the formation screen was opened for; 0 when it did not open.
  int32_t FormationBattleType() {
    if (!Shown(PANEL_ID::BuZhenPanel)) return 0;
    BuZhenPanel* formation = ui->GetPanelComponentById<BuZhenPanel>(PANEL_ID::BuZhenPanel);
    RunUntil([&] { return formation && formation->battleType != 0; });
    return formation ? formation->battleType : 0;
  }

  // Every marker of the layer bound to an object of the map.
  static bool MarkersFollow(const NormalMapTrackingComponent* layer) {
    if (!layer || layer->staticCells.empty()) return false;
    for (const auto& marker : layer->staticCells)
      if (!marker || !marker->followedTrans) return false;
    return true;
  }

};

TEST_F(WalkableMapsTest, TheDailyDungeonsMapOpensOnItsHubAndAMapFightStartsItsBattle) {
  ASSERT_TRUE(OpenMapFrom(PANEL_ID::EverydayFuBenListPanel, PANEL_ID::EverydayFuBenPanel));
  Normal3DScene* scene = MapWithCells(Scenes::EverydayFuBenScene, EverydayFuBenMap::kMenuTypes);
  ASSERT_NE(scene, nullptr) << "the hub's entrances are not on scene 11";
  EXPECT_TRUE(scene->map) << "the hub's walk grid is built";
  // Type 1 is open to the sample role; type 2 waits for a higher rank.
  auto* open = CellOf<EverydayFuBenEnterCell>(*scene, 0);
  auto* locked = CellOf<EverydayFuBenEnterCell>(*scene, 1);
  ASSERT_TRUE(open && locked);
  EXPECT_TRUE(open->objActive->activeSelf());
  EXPECT_TRUE(locked->objInactive->activeSelf());

  // The avatar walks to the open entrance, which opens the type's enter panel.
  scene->OnTanSuoItemClick(open, open->transform()->localPosition());
  // About 500 floor units at 64 a second, after the search.
  ASSERT_TRUE(Shown(PANEL_ID::EverydayFuBenEnterPanel, 1800)) << "the walk never reached the entrance";
  EXPECT_EQ(ui->GetPanelComponentById<EverydayFuBenEnterPanel>(PANEL_ID::EverydayFuBenEnterPanel)->type, 1);
  ui->DestroyInt(PANEL_ID::EverydayFuBenEnterPanel);

  // With type 1's level in progress the entrance switches the map to it: its enemy and chest.
  Respond(R"({"pd":1216,"a":[{"a":1,"b":1,"c":[],"d":[],"e":1,"f":0}]})");
  RunFrames(1);
  open->ShowClickEvent();
  auto* map = scene->gameObject()->GetComponent<EverydayFuBenMap>();
  ASSERT_TRUE(map);
  ASSERT_TRUE(RunUntil([&] { return map->level && map->level->cells.size() == 2; }))
      << "the level of type 1 has not its enemy and chest";
  EXPECT_EQ(scene->baseCells.size(), 2u);
  EXPECT_TRUE(map->level->blocker) << "the terrain's blocker";
  auto enemies = CellsOf<EverydayFuBenEnemyCell>(*scene);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(CellsOf<EverydayFuBenResourceCell>(*scene).size(), 1u);
  enemies.front()->ShowClickEvent();
  EXPECT_EQ(FormationBattleType(), kDailyBattle);
}

TEST_F(WalkableMapsTest, ADailyChestPlaysItsShippedOpeningThenItsRewardAndReportsTheBox) {
  // The guard of chest 1, enemy 1, is beaten.
  Respond(R"({"pd":1216,"a":[{"a":1,"b":1,"c":[1],"d":[],"e":1,"f":0}]})");
  RunFrames(1);
  CaptureSends();
  Open(PANEL_ID::EverydayFuBenPanel);
  if (ui->HasConfirmPanel()) ui->PressConfirmOK();  // on to the level in progress
  Normal3DScene* scene = nullptr;
  EverydayFuBenResourceCell* chest = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    _3DSceneManager* scenes = _3DSceneManager::Instance.Get();
    scene = scenes ? dynamic_cast<Normal3DScene*>(scenes->Get3DScene(Scenes::EverydayFuBenScene)) : nullptr;
    const std::vector<EverydayFuBenResourceCell*> boxes =
        scene ? CellsOf<EverydayFuBenResourceCell>(*scene) : std::vector<EverydayFuBenResourceCell*>{};
    chest = boxes.empty() ? nullptr : boxes.front();
    return chest && chest->boxOpenAnim;
  })) << "the level's chest never had its opening";
  NormalBoxOpen3DAnim* opening = chest->boxOpenAnim.Get();
  Engine::PlayableDirector* director = opening->cellAnim ? opening->cellAnim->director.Get() : nullptr;
  ASSERT_TRUE(director && director->playableAsset());
  chest->ShowClickEvent();
  EXPECT_FALSE(scene->clickable) << "the map is held while the chest opens";
  ASSERT_TRUE(RunUntil([&] { return director->playing; })) << "the opening never played";
  ASSERT_TRUE(Shown(PANEL_ID::GetRewardSmallPanel, 300)) << "no reward after the opening";
  EXPECT_GE(director->time, opening->showGetRewardTime - 0.5) << "the reward waits for the opening";
  ui->DestroyInt(PANEL_ID::GetRewardSmallPanel);
  ASSERT_TRUE(RunUntil([&] {
    return std::any_of(sent.begin(), sent.end(), [](const std::string& s) {
      return s.find("\"pktId\":243") != std::string::npos && s.find("\"operate\":3") != std::string::npos;
    });
  })) << "the opened box is not reported";
  EXPECT_TRUE(scene->clickable);
}

TEST_F(WalkableMapsTest, TheRaceTrialsMapOpensOnItsHubAndItsStagesLeadToTheChallengeAndItsBattle) {
  Respond(kRaceTypeOneOpen);
  RunFrames(1);
  ASSERT_TRUE(OpenMapFrom(PANEL_ID::ShenGeShiLianListPanel, PANEL_ID::ShenGeShiLianPanel));
  // Four entrances and the big box.
  Normal3DScene* scene = MapWithCells(Scenes::ShenGeShiLianScene, 5);
  ASSERT_NE(scene, nullptr) << "the hub's cells are not on scene 10";
  auto* screen = ui->GetPanelComponentById<ShenGeShiLianPanel>(PANEL_ID::ShenGeShiLianPanel);
  EXPECT_TRUE(MarkersFollow(screen->menuTracking.Get())) << "each hub marker follows its cell";
  EXPECT_EQ(CellsOf<ShenGeShiLianBigBoxCell>(*scene).size(), 1u);

  // The open type's entrance opens its dialog, whose enter moves the map onto the type's stage.
  auto* enter = CellOf<ShenGeShiLianEnterCell>(*scene, 0);
  ASSERT_TRUE(enter && enter->type == 1);
  enter->ShowClickEvent();
  UiObject dialog = Shown(PANEL_ID::ShenGeShiLianEnterPanel);
  ASSERT_TRUE(dialog.Find("btnEnter").Click());
  // Two levels and the box after the first.
  scene = MapWithCells(Scenes::ShenGeShiLianScene, 3);
  ASSERT_NE(scene, nullptr) << "the stage map of type 1 has not its levels and box";
  auto* map = scene->gameObject()->GetComponent<ShenGeShiLianMap>();
  ASSERT_TRUE(map && map->nowMap);
  EXPECT_EQ(map->nowMap->blockers.size(), 2u) << "the terrain's blockers, one after each level";
  auto levels = CellsOf<ShenGeShiLianEnemyCell>(*scene);
  ASSERT_EQ(levels.size(), 2u);
  levels.front()->ShowClickEvent();
  ASSERT_TRUE(Shown(PANEL_ID::ShenGeShiLianChallengePanel));
  auto* challenge = ui->GetPanelComponentById<ShenGeShiLianChallengePanel>(PANEL_ID::ShenGeShiLianChallengePanel);
  challenge->BtnClick(challenge->btnChallenge.Get());
  EXPECT_EQ(FormationBattleType(), kRaceBattle);
}

TEST_F(WalkableMapsTest, TheRaceTrialListsEnterOpensTheChallengeOfItsNextStage) {
  Respond(kRaceTypeOneOpen);
  RunFrames(1);
  Open(PANEL_ID::ShenGeShiLianListPanel);
  auto* cell = ui->GetPanelComponentById<ShenGeShiLianListPanel>(PANEL_ID::ShenGeShiLianListPanel)->cell.Get();
  ASSERT_TRUE(cell);
  cell->BtnClick(cell->btnEnter.Get());
  ASSERT_TRUE(Shown(PANEL_ID::ShenGeShiLianChallengePanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShenGeShiLianPanel)) << "the map opens from its own button";
  auto* challenge = ui->GetPanelComponentById<ShenGeShiLianChallengePanel>(PANEL_ID::ShenGeShiLianChallengePanel);
  ASSERT_TRUE(challenge->shenGeShiLianVo);
  EXPECT_EQ(challenge->shenGeShiLianVo->type, 1);
  ASSERT_TRUE(ShenGeShiLianChallengePanel::nowBattle);
  EXPECT_EQ(ShenGeShiLianChallengePanel::nowBattle->level, 1);
  ShenGeShiLianChallengePanel::nowBattle.reset();  // the shown stage outlives its screen
}

TEST_F(WalkableMapsTest, TheDeificationHubOpensWithItsEntrancesAndMarkersAndAnEnterStartsItsBattle) {
  Respond(R"({"pd":1221,"a":[{"a":1,"b":0,"c":0,"d":true}]})");
  RunFrames(1);
  ASSERT_TRUE(OpenMapFrom(PANEL_ID::ShenHuaShiLianListPanel, PANEL_ID::ShenHuaShiLianPanel));
  Normal3DScene* scene = MapWithCells(Scenes::ShenHuaShiLianScene, 4);
  ASSERT_NE(scene, nullptr) << "the hub's entrances are not on scene 13";
  auto* screen = ui->GetPanelComponentById<ShenHuaShiLianPanel>(PANEL_ID::ShenHuaShiLianPanel);
  EXPECT_TRUE(MarkersFollow(screen->menuTracking.Get())) << "each type's marker follows its entrance";
  auto* open = CellOf<ShenHuaShiLianEnterCell>(*scene, 0);
  auto* closed = CellOf<ShenHuaShiLianEnterCell>(*scene, 1);
  ASSERT_TRUE(open && closed);
  EXPECT_TRUE(open->groupOpen->activeSelf());
  EXPECT_FALSE(closed->groupOpen->activeSelf());
  open->ShowClickEvent();
  UiObject enter = Shown(PANEL_ID::ShenHuaShiLianEnterPanel);
  ASSERT_TRUE(enter);
  EXPECT_EQ(ui->GetPanelComponentById<ShenHuaShiLianEnterPanel>(PANEL_ID::ShenHuaShiLianEnterPanel)->type, 1);
  ASSERT_TRUE(enter.Find("btnEnter").Click());
  EXPECT_EQ(FormationBattleType(), kDeificationBattle);
}

}  // namespace
}  // namespace Veyrun::Testing

#endif  // VEYRUN_DEV_TOOLS
