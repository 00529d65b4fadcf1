/*
 * Sets up the exploration model with small hand-made tables whose ids refer to each other, so that
 * tests can count on fixed results. The row builders fill single table rows, and SetUp puts them
 * into a StaticDataPool next to the models of the base fixture. Tests then feed the model through
 * Tasks and MapObject, shaped like the server's task and map data, and inspect the model or the
 * packets it queued. The ids are shared between the tables, so changing one row can shift
 * expectations in several tests.
 */
#pragma once
// The exploration model over the models fixture, with small task, map and progress tables.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "../ModelsFixture.h"
#include "base/EventCenter.h"
#include "core/NetWebSocket.h"
#include "core/StaticServerListVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/pathfinding/Map.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/WuJinModel.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "models/services/ITanSuoScreens.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun {

using ModelServices::TanSuoScreensSeam;

// Conditions are given as table text: "#" separates conditions and "|" the parts of one, so
// "2|0|3#2|0|2" makes two.
inline StaticTanSuoTaskVo TaskRow(int32_t id, const char* conditions, int32_t taskType = 1, int32_t npcId = 0) {
  StaticTanSuoTaskVo row;
  row.id = id;
  row.npcId = npcId;
  row.condition = StaticTanSuoTaskCondition::GetList(conditions);
  row.taskType = taskType;
  return row;
}

// A taskId or bossId of 0 sets no such condition for entering the map; map 1 has both at 0 and can
// be entered at once.
inline StaticTanSuoMapVo MapRow(int32_t id, int32_t taskId, int32_t bossId, Tables::IntPair start,
                                int32_t finalTaskId = 0) {
  StaticTanSuoMapVo row;
  row.id = id;
  row.taskId = taskId;
  row.bossId = bossId;
  row.startPos = start;
  row.finalTaskId = finalTaskId;
  return row;
}

// What param holds depends on the type: task ids for 1, enemies for 2, boxes for 3, and for kBox
// the points needed, such as 30 in row 4.
inline StaticTanSuoProgressVo ProgressRow(int32_t id, int32_t mapId, int32_t type, std::vector<int32_t> param,
                                          int32_t jifen) {
  StaticTanSuoProgressVo row;
  row.id = id;
  row.mapId = mapId;
  row.type = type;
  row.param = std::move(param);
  row.jifen = jifen;
  return row;
}

// One map object of 1201 with the given enemies, claimed progress and buffs.
inline Json MapObject(int32_t id, std::vector<int32_t> enemies = {}, std::vector<int32_t> claimed = {},
                      std::vector<int32_t> buffs = {}) {
  // The "e" list is fixed to box 51, so progress entry 3 of map 1 is complete whenever this object
  // is used.
  return {{"a", id},   {"b", {1, 2}},        {"c", {3}},     {"d", enemies},
          {"e", {51}}, {"f", Json::array()}, {"g", claimed}, {"h", buffs}};
}

class TanSuoModelTest : public Testing::ModelsTest {
 protected:
  void SetUp() override {
    ModelsTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    auto taskPool = std::make_shared<StaticTanSuoTaskPool>();
    taskPool->datapool = {
        TaskRow(100, ""),                 // nothing to do
        TaskRow(101, "2|0|3#2|0|2"),      // two counters: "b", then "c"
        TaskRow(102, "4|0|10"),           // tower floor 10
        TaskRow(103, "3|0|10", 1, 7),     // role level 10, given by NPC 7
        TaskRow(104, "5|66|1", 2),        // teleport 66 opened
        TaskRow(105, "1|900|2#1|901|1"),  // bag items; 901 is a hidden kind
        TaskRow(106, "2|0|1", 2, 8),      // a second-kind chain
    };
    store->staticTanSuoTaskPool = taskPool;
    auto mapPool = std::make_shared<StaticTanSuoMapPool>();
    mapPool->datapool = {MapRow(1, 0, 0, {4, 5}), MapRow(2, 300, 0, {8, 9}), MapRow(3, 0, 77, {1, 1}),
                         MapRow(4, 0, 0, {6, 7}, 104)};
    store->staticTanSuoMapPool = mapPool;
    auto progressPool = std::make_shared<StaticTanSuoProgressPool>();
    progressPool->datapool = {
        ProgressRow(1, 1, 1, {100, 101, 102}, 10), ProgressRow(2, 1, 2, {77, 78}, 20), ProgressRow(3, 1, 3, {51}, 40),
        ProgressRow(4, 1, StaticTanSuoProgressVo::kBox, {30}, 500), ProgressRow(5, 2, 1, {100}, 5)};
    store->staticTanSuoProgressPool = progressPool;
    auto buffPool = std::make_shared<StaticBattleBuffPool>();
    StaticBattleBuffVo buff;
    buff.id = 11;
    buff.buffType = 12;
    // push_back stores a copy, so the same local is changed and pushed again for the second row. A
    // field that is not set anew carries over from the first.
    buffPool->datapool.push_back(buff);
    buff.id = 12;
    buff.buffType = 13;
    buffPool->datapool.push_back(buff);
    store->staticBattleBuffPool = buffPool;
    auto itemPool = std::make_shared<StaticItemPool>();
    StaticItemVo item;
    item.recordId = 900;
    itemPool->datapool.push_back(item);
    item.recordId = 901;
    item.subType = 4;
    itemPool->datapool.push_back(item);
    store->staticItemPool = itemPool;
    model = pool->models->tanSuoModel.get();
    TanSuoScreensSeam::standIn().Reset();
  }
  void TearDown() override {
    TanSuoScreensSeam::standIn().Reset();
    store.reset();
    ModelsTest::TearDown();
  }

  // Passes a task list and the finished ids as one update. The assertion returns from this helper
  // only; the calling test runs on after a failure.
  void Tasks(Json tasks, std::vector<int32_t> finished = {}) {
    ASSERT_TRUE(model->UpdateTask({{"a", std::move(tasks)}, {"b", std::move(finished)}}));
  }
  // Returns the record the model itself holds, or null if the id is not among its tasks.
  std::shared_ptr<TanSuoTaskVo> Task(int32_t id) const {
    for (const auto& vo : model->tasks)
      if (vo->id == id) return vo;
    return nullptr;
  }
  // Returns a copy, so it does not follow later changes; call it again after each action.
  std::vector<std::string> Offline() const { return main->net->offlinePackets; }

  std::unique_ptr<StaticDataPool> store;
  TanSuoModel* model = nullptr;
};

}  // namespace Veyrun
