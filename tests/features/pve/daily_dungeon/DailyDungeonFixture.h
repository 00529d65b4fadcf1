/*
 * Puts the models, the features and the daily dungeon tables in place for each test, then catches
 * what the client sends out. A test feeds server state in with Record and Respond1216, acts on a
 * screen, and reads the outcome from the screen, the models, sends or fights. SetUp's order
 * matters: panels are registered before the assets start, the manager comes after the assets, and
 * the rows are loaded before a test opens its first screen. TearDown clears the static fight state
 * first, so one test's pending fight can't reach the next.
 */
#pragma once
// The daily dungeon and dungeon screens over the real models, the features' install and the test
// tips: two daily dungeon types read from CSV text (type 1: five levels, level 4 and 5 need rank
// level 30; type 2: two levels needing level 50), their enemies and boxes, the daily battle rows,
// the main-character ranks, and a recording in place of the battle start. Every request sent is
// kept with its offline mark.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/NetWebSocket.h"
#include "core/packets/BasePacket.h"
#include "features/FeaturesInstall.h"
#include "features/pve/daily_dungeon/EverydayFuBenEnterPanel.h"
#include "features/common/FightReport.h"
#include "features/pve/daily_dungeon/FuBenPanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/TableReport.h"
#include "ui/battle/formation/BattleStartTool.h"

namespace Veyrun::Testing {

class DailyDungeonTest : public ScreenTest {
 protected:
  struct Sent {
    Json packet;
    bool offline = false;
  };
  // battleId is the tempLateId of the enemy row handed to the battle start, or -1 when no row came
  // with it.
  struct Fight {
    int32_t battleType = 0;
    int32_t battleId = 0;
  };

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // A plain pointer into the DataPool, which keeps ownership; it has a value only once Init has
    // run.
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::EverydayFuBenEnterPanel, PANEL_ID::EverydayFuBenSaoDangConfirmPanel,
                       PANEL_ID::EverydayFuBenLevelUpPanel, PANEL_ID::EverydayFuBenListPanel, PANEL_ID::FuBenPanel,
                       PANEL_ID::FuBenDifficultyPanel, PANEL_ID::EverydayTaskPanel, PANEL_ID::JumpGuidePanel})
      UsePrefab(PathOf(id));
    for (const char* path :
         {"UI/EverydayFuBenPanel/EverydayFuBenListBar", "UI/FuBenPanel/FuBenBar", "UI/FuBenPanel/FuBenDifficultyBar",
          "UI/EverydayTaskPanel/EverydayTaskBar", "UI/EverydayTaskPanel/EverydayTaskWeeklyBar"})
      UsePrefab(path);
    // These panels get a bare BasePanel under their real id, so a test can see that a screen
    // opened them without running their own code.
    for (int32_t id : {PANEL_ID::SharePanel, PANEL_ID::ChengJiuZongLanPanel, PANEL_ID::HeroSingleSkillInfoPanel,
                       PANEL_ID::ItemInfoPanel})
      AddScreen(id, ScreenBuilder<BasePanel>(
                        {.name = "Panel" + std::to_string(id), .intPanelId = id, .useDestroyTween = false}));
    AddMoreScreens();
    AddPublicPanels();
    StartAssets();
    CreateManager();
    // Read once, here, so a derived class has to set it before SetUp runs. When it is false the
    // slot stays unfilled and packets go out over the socket.
    if (recordSends) {
      using Send = void (NetWebSocket::*)(BasePacket&);
      // The cast picks the SendPacket signature that takes a BasePacket&. The filled slot keeps
      // the packet's data as it was at the moment of sending.
      VEYRUN_HOTFIX_SLOT_(static_cast<Send>(&NetWebSocket::SendPacket)).Fill([this](NetWebSocket*, BasePacket& pkt) {
        sends.push_back({pkt.GetData(), pkt.offlineSave});
      });
    }
    HotFix::MethodSlot<&BattleStartTool::Init>().Fill([this](BattleStartTool*, int32_t type,
                                                             BattleStartTool::EnemyRow enemy, BattleStartTool::Hook,
                                                             BattleStartTool::Buffs, bool) {
      fights.push_back({type, enemy ? enemy->tempLateId : -1});
    });
    LoadTables();
    // Level 20 opens levels 1 to 3 of type 1 and leaves its levels 4 and 5 (30) and all of type 2
    // (50) locked. Tests that need more raise it themselves.
    Role().level = 20;
    Role().tili = 100;
    RunFrames(1);
  }
  void TearDown() override {
    FightReport::StopWatching();
    // Both nowBattleVo members are static and outlive the fixture, so a fight that a test started
    // but never finished has to be dropped here.
    EverydayFuBenEnterPanel::nowBattleVo.reset();
    FuBenPanel::nowBattleVo.reset();
    // The slot's function holds this fixture's pointer, so it has to be gone before the fixture
    // is.
    HotFix::MethodSlot<&BattleStartTool::Init>().Clear();
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // Screens a test adds before the package is written.
  virtual void AddMoreScreens() {}

  // Rows must each end in \r\n. The first line stands for the table's header, so the data begins
  // on the second. Reading problems are gathered in the report under the asset name and logged.
  template <class Pool>
  std::shared_ptr<Pool> Table(const std::string& asset, const std::string& rows) {
    Tables::TableReport report(asset);
    auto pool = std::make_shared<Pool>();
    pool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
    report.Log();
    return pool;
  }

  void LoadTables() {
    // id,type,levelName,needLevel,tili,level,icon,mapData,mapResource,realSize,startPos,saodangtili,saodangreward
    std::string fuBen;
    // The id is 100 + level, and the sweep reward grows with the level: level 4 gives id 104,
    // needed level 30 and reward 3|1|400.
    for (int32_t l = 1; l <= 5; ++l)
      fuBen += std::to_string(100 + l) + ",1,金币副本," + std::to_string(l >= 4 ? 30 : 1) + ",6," + std::to_string(l) +
               ",jb,map,res,10|10,1|1,6,3|1|" + std::to_string(100 * l) + "\r\n";
    fuBen += "201,2,经验副本,50,6,1,jy,map,res,10|10,1|1,6,3|2|10\r\n";
    fuBen += "202,2,经验副本,50,6,2,jy,map,res,10|10,1|1,6,3|2|20\r\n";
    tables->staticEverydayFuBenPool = Table<StaticEverydayFuBenPool>("Config/FuBen", fuBen);
    // id,fubenId,qianzhi,battleId,reward,resourcePath,realX|realY: two enemies per level, the last the boss.
    std::string enemies;
    std::string boxes;
    for (int32_t f : {101, 102, 103, 104, 105, 201, 202}) {
      // Enemy ids are the level id times ten plus 1 or 2, and the box adds 5. Level 102 therefore
      // has enemies 1021 and 1022 and box 1025, the ids the request checks expect.
      enemies += std::to_string(f * 10 + 1) + "," + std::to_string(f) + ",0,9001,0|0|0,e,1|1\r\n";
      enemies += std::to_string(f * 10 + 2) + "," + std::to_string(f) + ",0,9002,0|0|0,e,1|1\r\n";
      // Level 105 has no box.
      if (f != 105) boxes += std::to_string(f * 10 + 5) + "," + std::to_string(f) + ",0,3|1|50#3|1|20,b,1|1,1,1|1\r\n";
    }
    tables->staticEverydayFuBenEnemyPool = Table<StaticEverydayFuBenEnemyPool>("Config/FuBenEnemy", enemies);
    tables->staticEverydayFuBenResourcePool = Table<StaticEverydayFuBenResourcePool>("Config/FuBenBox", boxes);
    auto battles = std::make_shared<StaticBattleEnemyPool>();
    for (int32_t id : {9001, 9002}) {
      StaticBattleEnemyVo row;
      row.tempLateId = id;
      EnemyBuZhenVo boss;
      // Both battle rows hold the same enemy, 7001, with skill level 2. The boss test adds
      // attribute and skill rows to match.
      boss.enemyHeroId = 7001, boss.weijie = 1, boss.jiNengLv = 2;
      row.buZhenVos.push_back(boss);
      battles->datapool.push_back(row);
    }
    tables->staticBattleMeiRiPool = battles;
    auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
    for (int32_t level : {1, 10, 20, 30, 50}) {
      StaticZhuJueWeiJieVo row;
      // Integer division gives the step shown in the tips: level 1 gives 0, level 30 gives 3 and
      // level 50 gives 5. The rank tips are built from these numbers, so changing them changes the
      // expected texts.
      row.level = level, row.lLevel = 3, row.sLevel = level / 10, row.exp = 1000;
      row.weiJieName = "位阶" + std::to_string(level);
      ranks->datapool.push_back(row);
    }
    tables->staticZhuJueWeiJiePool = ranks;
  }

  RoleVo& Role() { return *models->roleVo; }

  // One 1216 record: type, progress as the client keeps it (the server's count + 1), sweeps used.
  static Json Record(int32_t type, int32_t progress, int32_t saoDang = 0, int32_t nowId = 0) {
    // Progress 3 means levels 1 and 2 are cleared and goes out as e = 2; progress 1 means nothing
    // is cleared and goes out as 0.
    return Json{{"a", type},          {"b", nowId},        {"c", Json::array()},
                {"d", Json::array()}, {"e", progress - 1}, {"f", saoDang}};
  }
  void Respond1216(std::vector<Json> records) {
    Json list = Json::array();
    for (Json& r : records) list.push_back(std::move(r));
    Respond(Json{{"pd", 1216}, {"a", list}}.dump());
    RunFrames(2);
  }

  // The daily dungeon requests (243), as (operate, id), in order.
  std::vector<std::pair<int32_t, int32_t>> DungeonSends() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Sent& s : sends)
      if (s.packet.value("pktId", 0) == 243) out.emplace_back(s.packet.value("operate", -1), s.packet.value("id", -1));
    return out;
  }

  // False for tests over a real socket.
  bool recordSends = true;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  // Grows through the whole test, so tests clear it before the step whose requests they want to
  // check.
  std::vector<Sent> sends;
  std::vector<Fight> fights;
};

}  // namespace Veyrun::Testing
