/*
 * Sets up a complete small daily dungeon in memory, so that map tests need no game files. SetUp
 * registers the prefabs, fills the dungeon, enemy, box and battle tables, and replaces the battle
 * start with a recorder. A test then starts the assets and the manager, sends a record built by
 * Daily, and calls ShowLevel on the map from Scene. Positions in the tables come from the same
 * grid helpers that place the avatar, so distances can be worked out in cells.
 */
#pragma once
// The daily-dungeon map over the trial-map fixture: one dungeon type (2) whose level row 1 has
// three enemies (9003, the boss, after 9001 and 9002), a chest guarded by 9001 and a pickup
// guarded by 9002, read from table text as the game reads it; a hub with one enter cell; battle
// starts recorded instead of run.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/pve/TrialMapFixture.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMap.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenPanel.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "scenes/walkable/NormalMapData.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/reader/TableReport.h"
#include "ui/battle/formation/BattleStartTool.h"

namespace Veyrun::Testing {
namespace dailymap {

using namespace trialmap;

// One recorded battle start. The id is the battle row's tempLateId, or -1 when the start got no
// row.
struct Fight {
  int32_t battleType;
  int32_t battleId;
};

// Turns a grid cell into the "x|y" text that the tables use for positions.
inline std::string Real(int32_t x, int32_t y) {
  return std::to_string(static_cast<int32_t>(At(x, y).x)) + "|" + std::to_string(RealY(y));
}

// One dungeon record of 1216: type, stage in progress, beaten enemies, opened boxes.
inline std::string Daily(int32_t type, int32_t nowId, const std::vector<int32_t>& kills,
                         const std::vector<int32_t>& opened) {
  // An empty list gives "[]". Daily(2, 1, {9001}, {}) therefore carries "c":[9001] and "d":[].
  const auto list = [](const std::vector<int32_t>& ids) {
    std::string s;
    for (int32_t id : ids) s += (s.empty() ? "" : ",") + std::to_string(id);
    return "[" + s + "]";
  };
  return R"({"pd":1216,"a":[{"a":)" + std::to_string(type) + R"(,"b":)" + std::to_string(nowId) + R"(,"c":)" +
         list(kills) + R"(,"d":)" + list(opened) + R"(,"e":1,"f":0}]})";
}

// Parses rows through the game's own loader, with a first line in the header's place. A non-empty
// report fails the test, so a mistyped fixture row shows up here and not as a strange map.
template <class Pool>
std::shared_ptr<Pool> Read(const std::string& rows) {
  Tables::TableReport report("fixture");
  auto pool = std::make_shared<Pool>();
  pool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
  EXPECT_TRUE(report.empty()) << rows;
  return pool;
}

class DailyMapTest : public TrialMapTest {
 public:
  // These ids repeat values in the table text below, so change both together.
  static constexpr int32_t kType = 2;
  static constexpr int32_t kBoss = 9003;
  static constexpr int32_t kChest = 3;
  static constexpr int32_t kPickup = 4;

  void SetUp() override {
    TrialMapTest::SetUp();
    for (const char* p :
         {EverydayFuBenLevel::kPrefabPath, EverydayFuBenEnemyCell::kPrefabPath, EverydayFuBenResourceCell::kPrefabPath})
      UsePrefab(p);
    AddPrefab("3DScene/EverydayFuBenScene/terrain", Terrain<EverydayFuBenBlocker>(1));
    AddPrefab(EverydayFuBenMap::kMenuPath, [](Engine::Transform* parent) {
      Engine::GameObject* root = Engine::GameObject::Create("Menu", parent);
      // The root stays inactive until its data and its cell are filled in, so nothing on it starts
      // with unset fields.
      root->SetActive(false);
      auto* data = root->AddComponent<NormalMapData>();
      data->realSize = {1280, 939};
      data->startPos = {160, 100};
      data->mapDataPath = kMapText;
      Engine::GameObject* enter = Engine::GameObject::Create("Enter2", root->transform());
      enter->transform()->SetLocalPosition(At(10, 10));
      auto* cell = enter->AddComponent<EverydayFuBenEnterCell>();
      cell->type = kType;
      data->cells.emplace_back(cell);
      root->SetActive(true);
      return root;
    });
    // Type 2 needs role level 30. Type 5 has a single row, and its id is 77, which serves the test
    // of a type whose level cannot be found.
    tables->staticEverydayFuBenPool = Read<StaticEverydayFuBenPool>(
        "1,2,金币,30,6,1,icon,trial/free,terrain,1280|939,160|100,2,1|0|500,9\r\n"
        "77,5,经验,1,6,1,icon,trial/free,terrain,1280|939,160|100,2,1|0|500,9\r\n");
    // The third column lists the enemies that must be beaten first: 0 for none, 9001#9002 for
    // both.
    tables->staticEverydayFuBenEnemyPool = Read<StaticEverydayFuBenEnemyPool>(
        "9001,1,0,60001,1|0|10,enemy," + Real(10, 10) + "\r\n" +  //
        "9002,1,0,60002,1|0|10,enemy," + Real(20, 10) + "\r\n" +  //
        "9003,1,9001#9002,60003,1|0|10,enemy," + Real(30, 10) + "\r\n");
    // The third column is the guarding enemy. The number after the position is the kind: 1 for the
    // chest, 2 for the pickup.
    tables->staticEverydayFuBenResourcePool = Read<StaticEverydayFuBenResourcePool>(
        "3,1,9001,1|0|150000,box," + Real(10, 20) + ",1,0|0\r\n" +  //
        "4,1,9002,1|0|100000,box," + Real(20, 20) + ",2,0|0\r\n");
    auto battles = std::make_shared<StaticBattleEnemyPool>();
    // One battle row for each enemy, so a recorded start shows which enemy was fought.
    for (int32_t id : {60001, 60002, 60003}) {
      StaticBattleEnemyVo row;
      row.tempLateId = id;
      battles->datapool.push_back(row);
    }
    tables->staticBattleMeiRiPool = battles;
    HotFix::MethodSlot<&BattleStartTool::Init>().Fill(
        [this](BattleStartTool*, int32_t type, BattleStartTool::EnemyRow row, BattleStartTool::Hook,
               BattleStartTool::Buffs, bool) { fights.push_back({type, row ? row->tempLateId : -1}); });
    // Static, so a fight started in an earlier test would still be set.
    EverydayFuBenPanel::nowBattleVo.reset();
  }

  // The scene with its daily map, after its first frame.
  EverydayFuBenMap* Scene() { return BuildScene<EverydayFuBenMap>(); }

  // The level of type 2 shown once its cells are in.
  EverydayFuBenLevel* ShowLevel(EverydayFuBenMap* map) {
    // The dungeon's record must have arrived before this. The wait ends with the first cell, so a
    // test that needs a certain cell waits for that one itself.
    map->Init(kType);
    EXPECT_TRUE(RunUntil([&] { return map->level && !map->level->cells.empty(); }));
    return map->level.Get();
  }

  std::vector<Fight> fights;
};

}  // namespace dailymap
}  // namespace Veyrun::Testing
