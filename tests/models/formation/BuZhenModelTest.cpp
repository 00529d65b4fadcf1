/*
 * Drives BuZhenModel and its saved record BuZhenVo from server message to outgoing packet.
 * Response 1047 goes in as JSON text and is merged into the saved formations; edits work on a
 * separate copy, nowTempBuZhenVo, and go out as packets. The fixture replaces GameMain::Send and
 * listens for two events, so tests read what was sent or announced from two lists. A cell appears
 * in two forms, as an entry in a flat list of 20 or as column x and row y, joined by cell = y * 5
 * + x.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/StaticServerListVo.h"
#include "core/packets/BasePacket.h"
#include "core/services/IModelFactory.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/exploration/ShenYuanModel.h"
#include "models/exploration/TanSuoModel.h"
#include "models/formation/BuZhenModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/battle/SkillMainLevelVo.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

using Cell = BuZhenModel::Cell;

struct Sent {
  int32_t pktId = 0;
  bool offlineSave = false;
  Json data;
};

// Hero templates by role: 1 tank, 3 raider, 4 mage, 9 a role the grid has no row for.
constexpr int32_t kTank = 1;
constexpr int32_t kRaider = 3;
constexpr int32_t kMage = 4;
constexpr int32_t kNoRole = 9;

class BuZhenModelTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    // Installed before Boot, so that the data pool set up there comes with the models read through
    // pool->models below.
    modelLayer = Models::Install();
    Boot();
    pool = main->dataPool.get();
    model = pool->models->buZhenModel.get();
    // The replacement records packets in place of the real Send. It captures this, so TearDown has
    // to take it out before the fixture is destroyed.
    VEYRUN_HOTFIX_FILL(&GameMain::Send, [this](GameMain*, BasePacket& pkt) {
      sent.push_back({pkt.pktId, pkt.offlineSave, pkt.GetData()});
    });
    EventCenter::instance().AddListener(BuZhenModel::OnBuZhenPosChange,
                                        CallBackFunctionWithObject::Named(nullptr, "pos", [this](const Payload&) {
                                          events.push_back(BuZhenModel::OnBuZhenPosChange);
                                        }));
    EventCenter::instance().AddListener(BuZhenModel::BuZhenYiJianUpdate,
                                        CallBackFunctionWithObject::Named(nullptr, "fill", [this](const Payload&) {
                                          events.push_back(BuZhenModel::BuZhenYiJianUpdate);
                                        }));
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    // Each row uses its role as its id, so a hero's templateId alone picks the role. Only the mage
    // row has zhongzu 2, which the race limit case relies on.
    for (int32_t duty : {kTank, kRaider, kMage, kNoRole}) {
      StaticHeroVo row;
      row.id = duty;
      row.duty = duty;
      row.zhongzu = duty == kMage ? 2 : 0;
      heroes->datapool.push_back(row);
    }
    tables->staticHeroPool = heroes;
  }
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&GameMain::Send, nullptr);
    tables.reset();
    ModelFactorySeam::Set(nullptr);
    EntryTest::TearDown();
    modelLayer.End();
  }

  // Sets just the three fields the tests use: index names the hero in cells and packets,
  // templateId leads to the role, and zhanli decides the order in a fill.
  std::shared_ptr<HeroVo> Hero(int32_t index, int32_t templateId, int32_t zhanli) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = index;
    hero->templateId = templateId;
    hero->zhanli = zhanli;
    return hero;
  }
  void Own(std::vector<std::shared_ptr<HeroVo>> heroes) { pool->models->heroModel->heros = std::move(heroes); }
  // InitTempBuZhen has to come first, as it makes the copy whose poses are then replaced. The name
  // and skills stay as it left them.
  void Working(int32_t index, std::vector<BuZhenPosVo> poses = {}) {
    model->InitTempBuZhen(index);
    model->nowTempBuZhenVo->poses = std::move(poses);
  }
  // Server form of a formation: a is its index, b the hero index in each cell, c the skill slots.
  // The name key d is absent unless a test adds it.
  static Json Record(int32_t index, std::vector<int32_t> cells, std::vector<int32_t> skills = {0, 0, 0}) {
    return Json{{"a", index}, {"b", cells}, {"c", skills}};
  }
  // Builds the 20-entry list with 0 for an empty cell. The cell is used as an index unchecked, so
  // it has to be 0 to 19. The pair {16, 11} puts hero 11 at column 1, row 3, since 3 * 5 + 1 = 16.
  static std::vector<int32_t> Cells(std::vector<std::pair<int32_t, int32_t>> filled) {
    std::vector<int32_t> cells(20, 0);
    for (auto [cell, hero] : filled) cells[cell] = hero;
    return cells;
  }

  // Hands the text to the data pool and steps one frame, after which callers read the model at
  // once. The pd key carries the response number.
  void Dispatch(const Json& message) {
    pool->AddServerData(message.dump());
    Engine::Player::Step(1.0 / 60.0);
  }

  DataPool* pool = nullptr;
  BuZhenModel* model = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  std::vector<Sent> sent;
  std::vector<int32_t> events;
  InstallScope modelLayer;
};

// A position is written as hero, column, row. Cell 7 becomes column 2, row 1, because 7 = 1 * 5 +
// 2.
TEST_F(BuZhenModelTest, RecordPlacesEachNonEmptyCellInCellOrder) {
  BuZhenVo vo;
  ASSERT_TRUE(vo.Update(Record(3, Cells({{2, 15}, {7, 22}}), {61001, 0, 61003})));
  EXPECT_EQ(vo.index, 3);
  EXPECT_EQ(vo.poses, (std::vector<BuZhenPosVo>{{15, 2, 0}, {22, 2, 1}}));
  EXPECT_EQ(vo.skills, (std::vector<int32_t>{61001, 0, 61003}));
  EXPECT_EQ(vo.name, "新阵容");
}

TEST_F(BuZhenModelTest, RecordNameRules) {
  struct Case {
    const char* label;
    std::optional<std::string> d;
    std::string expected;
  } cases[] = {
      {"no d keeps the name", std::nullopt, "Vanguard"},
      {"empty d gives the default", "", "新阵容"},
      {"d replaces", "Rear", "Rear"},
  };
  for (const Case& c : cases) {
    BuZhenVo vo;
    vo.name = "Vanguard";
    Json record = Record(1, Cells({}));
    if (c.d) record["d"] = *c.d;
    ASSERT_TRUE(vo.Update(record)) << c.label;
    EXPECT_EQ(vo.name, c.expected) << c.label;
  }
}

TEST_F(BuZhenModelTest, CellsPastTheGridAreDroppedAndARecordWithoutItsIndexChangesNothing) {
  BuZhenVo vo;
  std::vector<int32_t> cells = Cells({{19, 8}});
  cells.push_back(9);  // a 21st cell
  ASSERT_TRUE(vo.Update(Record(1, cells)));
  EXPECT_EQ(vo.poses, (std::vector<BuZhenPosVo>{{8, 4, 3}}));

  // An absent index, an index sent as text and a value that is no object. Each is tried on a copy
  // of the filled record, so a partial write before the refusal would show.
  for (Json bad : {Json{{"b", Cells({})}, {"c", Json::array()}}, Json{{"a", "1"}, {"b", Cells({})}}, Json(5)}) {
    BuZhenVo kept = vo;
    std::string reason;
    EXPECT_FALSE(kept.Update(bad, &reason)) << bad.dump();
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(kept.poses, vo.poses);
    EXPECT_EQ(kept.index, 1);
  }
}

TEST_F(BuZhenModelTest, ResponseMergesByIndexAndCountsOwnLineUps) {
  Dispatch(Json{{"pd", 1047}, {"a", {Record(2, Cells({{0, 5}})), Record(320, Cells({}))}}});
  // Copying the vector copies shared pointers, so the later check on entry 0 compares the object
  // itself and not its contents.
  auto firstTwo = model->buzhenVos;
  Dispatch(Json{{"pd", 1047}, {"a", {Record(2, Cells({{1, 6}})), Record(1, Cells({}))}}});

  ASSERT_EQ(model->buzhenVos.size(), 3u);
  EXPECT_EQ(model->buzhenVos[0], firstTwo[0]);  // the same record, refreshed
  EXPECT_EQ(model->buzhenVos[0]->poses, (std::vector<BuZhenPosVo>{{6, 1, 0}}));
  EXPECT_EQ(model->buzhenVos[1]->index, 320);
  EXPECT_EQ(model->buzhenVos[2]->index, 1);
  // Formations 2 and 1 count; 320 is held as well but stays out of the total.
  EXPECT_EQ(model->totalNormalNum, 2);
}

// A formation merges by its index "a": an element without one is skipped; another key that
// cannot be read keeps its value (a new formation its default, a cell that cannot be read stays
// empty); a message that is no object is refused.
TEST_F(BuZhenModelTest, APartialResponseAppliesWhatItCanRead) {
  struct Case {
    const char* label;
    Json formations;  // the second message's "a"
    const char* logged;
    std::function<void(const BuZhenModel&)> check;
  };
  // The index picks the path: 2 is already held when the second message comes, so a lost key falls
  // back on its old value, while 5 is new and falls back on defaults.
  Json noCells = Record(2, Cells({}), {7, 8, 9});
  noCells.erase("b");
  Json badCell = Record(2, Cells({{3, 6}, {4, 7}}));
  // Hero 7 in cell 4 must still land on column 4, so the unreadable entry before it has to keep
  // its place in the numbering.
  badCell["b"][3] = "x";
  Json noSkills = Record(5, Cells({{0, 1}}));
  noSkills.erase("c");
  Json noIndex = Record(9, Cells({}));
  noIndex.erase("a");
  Json badName = Record(2, Cells({}));
  badName["d"] = 5;
  const Case cases[] = {
      {"a held formation without its cells", Json::array({noCells}), "formation 0: key \"b\" missing; the rest applied",
       [](const BuZhenModel& m) {
         EXPECT_EQ(m.buzhenVos[0]->poses, (std::vector<BuZhenPosVo>{{5, 0, 0}}));
         EXPECT_EQ(m.buzhenVos[0]->skills, (std::vector<int32_t>{7, 8, 9}));
       }},
      {"a cell that cannot be read", Json::array({badCell}),
       "formation 0: key \"b\" element 3 read as 0: not a 32-bit integer",
       [](const BuZhenModel& m) {
         EXPECT_EQ(m.buzhenVos[0]->poses, (std::vector<BuZhenPosVo>{{7, 4, 0}}));
       }},
      {"a new formation without its skills", Json::array({noSkills}), "formation 0: key \"c\" missing",
       [](const BuZhenModel& m) {
         ASSERT_EQ(m.buzhenVos.size(), 2u);
         EXPECT_EQ(m.buzhenVos[1]->skills, (std::vector<int32_t>{0, 0, 0}));
         EXPECT_EQ(m.buzhenVos[1]->poses, (std::vector<BuZhenPosVo>{{1, 0, 0}}));
       }},
      {"a formation without its index", Json::array({noIndex, Record(1, Cells({}))}),
       "formation 0 skipped: key \"a\" missing",
       [](const BuZhenModel& m) {
         ASSERT_EQ(m.buzhenVos.size(), 2u);
         EXPECT_EQ(m.buzhenVos[1]->index, 1);
         EXPECT_EQ(m.totalNormalNum, 2);
       }},
      {"a name of the wrong kind", Json::array({badName}), "formation 0: key \"d\": not a text",
       [](const BuZhenModel& m) {
         EXPECT_EQ(m.buzhenVos[0]->name, "前锋");
         EXPECT_TRUE(m.buzhenVos[0]->poses.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    model->buzhenVos.clear();
    Json first = Record(2, Cells({{0, 5}}));
    first["d"] = "前锋";
    Dispatch(Json{{"pd", 1047}, {"a", Json::array({first})}});
    Engine::LogRecorder log;
    Dispatch(Json{{"pd", 1047}, {"a", c.formations}});
    EXPECT_TRUE(log.Contains(std::string("BuZhenModel.Update: response 1047: ") + c.logged))
        << (log.Lines().empty() ? "" : log.Lines().back().text);
    c.check(*model);
  }

  // Without the array nothing changes; a message that is no object is refused.
  Engine::LogRecorder log;
  EXPECT_TRUE(model->Update(Json{{"b", 1}}));
  EXPECT_FALSE(model->Update(Json::array()));
  EXPECT_TRUE(log.Contains("BuZhenModel.Update: response 1047: key \"a\" missing"));
  EXPECT_TRUE(log.Contains("BuZhenModel.Update: response 1047: not a JSON object; nothing changed"));
  // One formation is left because the last case only touched formation 2.
  EXPECT_EQ(model->buzhenVos.size(), 1u);
}

TEST_F(BuZhenModelTest, CapacityFollowsRoleLevel) {
  // 7 is the value before a level is applied. The loop then checks both sides of each step, 11 and
  // 12, 21 and 22.
  EXPECT_EQ(model->shangzhenNum, 7);
  for (auto [level, capacity] : {std::pair{1, 5}, {11, 5}, {12, 6}, {21, 6}, {22, 7}}) {
    pool->models->roleVo->level = level;
    model->UpdateZhenNum();
    EXPECT_EQ(model->shangzhenNum, capacity) << "level " << level;
  }
}

TEST_F(BuZhenModelTest, DefaultIndexIsStoredPerAccountAndResetUntilTheGuideTaskIsDone) {
  main->loginName = "kestrel";
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 42;
  main->serverVo = server;
  const std::string key = "BuZhenDefaultIndex_kestrel_42";

  model->SetDefaultMainIndex(4);
  // The fallback -7 would come back if nothing were stored under the key, so it cannot pass for
  // the saved index. The key holds both login name and server id, which keeps accounts and servers
  // apart.
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -7), 4);

  pool->models->tanSuoModel->finishedTaskIds = {BuZhenModel::kDefaultIndexTask};
  model->defaultMainIndex = 0;
  model->GetDefaultMainIndex();
  EXPECT_EQ(model->defaultMainIndex, 4);

  // The finished list now lacks kDefaultIndexTask. The stored 4 is ignored and overwritten with 1,
  // so it does not return on a later read.
  pool->models->tanSuoModel->finishedTaskIds = {11000008};
  model->GetDefaultMainIndex();
  EXPECT_EQ(model->defaultMainIndex, 1);
  EXPECT_EQ(Store::PlayerPrefs::GetInt(key, -7), 1);
}

TEST_F(BuZhenModelTest, QuickPlacementFollowsTheRoleRows) {
  Working(5);
  std::vector<Cell> got;
  for (int32_t templateId : {kTank, kTank, kRaider, kMage}) {
    // GetQuickPos only proposes a cell. The loop adds it to the working copy itself, or the second
    // tank would be offered (2, 3) again. Tanks get row 3, the raider row 0 and the mage row 2.
    Cell cell = model->GetQuickPos(*Hero(1, templateId, 0), nullptr);
    got.push_back(cell);
    model->nowTempBuZhenVo->poses.emplace_back(1, cell.first, cell.second);
  }
  EXPECT_EQ(got, (std::vector<Cell>{{2, 3}, {1, 3}, {2, 0}, {2, 2}}));

  Working(5);
  std::vector<Cell> locked{{2, 3}};
  EXPECT_EQ(model->GetQuickPos(*Hero(1, kTank, 0), &locked), (Cell{1, 3}));
  // A role without a row gives (-1, -1), which is no cell; a caller has to check for it before
  // placing the hero.
  EXPECT_EQ(model->GetQuickPos(*Hero(1, kNoRole, 0), nullptr), (Cell{-1, -1}));
}

TEST_F(BuZhenModelTest, FillPlacesTheStrongestWithinCapacityAndSendsOnePacket) {
  model->shangzhenNum = 3;
  Own({Hero(11, kTank, 100), Hero(12, kMage, 300), Hero(13, kTank, 100), Hero(14, kRaider, 50)});
  Working(5, {{99, 0, 0}});
  model->nowTempBuZhenVo->name = "Main";
  std::vector<Cell> locked{{2, 3}};

  // Hero 12 comes first with 300 and takes the mage row. Hero 11 is a tank whose first choice (2,
  // 3) is locked, so it moves on to (1, 3). Heroes 13 and 14 then find no room, and hero 99 from
  // before the fill is gone.
  model->YiJianUp(nullptr, 1, -1, &locked, nullptr);

  // Capacity 3 - 1 locked; equal powers keep their order.
  EXPECT_EQ(model->nowTempBuZhenVo->poses, (std::vector<BuZhenPosVo>{{12, 2, 2}, {11, 1, 3}}));
  // The fill sorts the model's own hero list, not a copy, so other readers of heros see the new
  // order too.
  EXPECT_EQ(pool->models->heroModel->heros[0]->index, 12);
  EXPECT_EQ(pool->models->heroModel->heros[1]->index, 11);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].pktId, 34);
  std::vector<int32_t> heros = sent[0].data["heros"];
  EXPECT_EQ(heros, Cells({{12, 12}, {16, 11}}));
  EXPECT_EQ(sent[0].data["sysId"], 5);
  EXPECT_EQ(sent[0].data["bzName"], "Main");
  EXPECT_EQ(events, (std::vector<int32_t>{BuZhenModel::BuZhenYiJianUpdate}));
}

TEST_F(BuZhenModelTest, FillLeavesOutAHeroWithoutACellWithoutCountingIt) {
  // With room for one, hero 11 must not use up the place although it is the strongest. Tank 12
  // gets (2, 3), which is cell 3 * 5 + 2 = 17.
  model->shangzhenNum = 1;
  Own({Hero(11, kNoRole, 900), Hero(12, kTank, 100)});
  Working(5);
  model->YiJianUp(nullptr, 1, -1, nullptr, nullptr);
  EXPECT_EQ(model->nowTempBuZhenVo->poses, (std::vector<BuZhenPosVo>{{12, 2, 3}}));
  ASSERT_EQ(sent.size(), 1u);
  std::vector<int32_t> heros = sent[0].data["heros"];
  EXPECT_EQ(heros, Cells({{17, 12}}));
}

TEST_F(BuZhenModelTest, FillSkipsHeroesTheModeExcludes) {
  // Three heroes stay below the capacity of 7, so one missing from placed was excluded and not
  // crowded out. The expected order follows power: 300, 200, 100.
  struct Case {
    const char* label;
    int32_t battleType;
    int32_t limitZhongZu;
    int32_t workingIndex;
    std::vector<int32_t> placed;
  } cases[] = {
      {"abyss: spent heroes out, the others in", 17, -1, 5, {13}},
      {"weekly arena: lent assist out", 11, -1, 5, {11, 13}},
      {"race limit", -1, 2, 5, {13}},
      {"contest: standing in another team", 26, -1, 5, {11, 13}},
      {"contest: the team being edited", 26, -1, 621, {11, 12, 13}},
      {"advanced trial", 30, -1, 5, {11, 12}},
  };
  for (const Case& c : cases) {
    Own({Hero(11, kTank, 300), Hero(12, kTank, 200), Hero(13, kMage, 100)});
    // Spent heroes are matched by template: the tank entry at 0 hp takes out both 11 and 12, while
    // the mage at 1 hp can still fight.
    pool->models->shenYuanModel->shenYuanData.heros = {{.templateId = kTank, .hp = 0}, {.templateId = kMage, .hp = 1}};
    pool->models->xueZhanModel->zhuzhans = {12};
    // These saved teams decide the last three cases. Type 26 excludes hero 12, who stands in 621,
    // but not 13 in 701; type 30 does the opposite. While 621 itself is edited its hero stays
    // available, or a team could not be refilled with its own members.
    model->buzhenVos = {std::make_shared<BuZhenVo>(), std::make_shared<BuZhenVo>()};
    model->buzhenVos[0]->index = 621;
    model->buzhenVos[0]->poses = {{12, 0, 0}};
    model->buzhenVos[1]->index = 701;
    model->buzhenVos[1]->poses = {{13, 0, 0}};
    Working(c.workingIndex);
    model->YiJianUp(nullptr, c.battleType, c.limitZhongZu, nullptr, nullptr);
    std::vector<int32_t> placed;
    for (const BuZhenPosVo& pos : model->nowTempBuZhenVo->poses) placed.push_back(pos.heroIndex);
    EXPECT_EQ(placed, c.placed) << c.label;
  }
}

// The arena formation sends 274 where formation 5 sends 34. An ally holds back the packet but not
// the placement or the event, and battle type 21 sends nothing even without an ally.
TEST_F(BuZhenModelTest, FillSendsWeeklyArenaCodeAndNothingWithAnAlly) {
  Own({Hero(11, kTank, 100)});
  Working(BuZhenModel::kXueZhanIndex);
  model->YiJianUp(nullptr, 11, -1, nullptr, nullptr);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].pktId, 274);

  sent.clear();
  events.clear();
  model->allyVo = std::make_shared<StaticBattleEnemyVo>();
  model->YiJianUp(nullptr, 11, -1, nullptr, nullptr);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(model->nowTempBuZhenVo->poses.size(), 1u);
  EXPECT_EQ(events, (std::vector<int32_t>{BuZhenModel::BuZhenYiJianUpdate}));

  model->allyVo.reset();
  model->YiJianUp(nullptr, 21, -1, nullptr, nullptr);
  EXPECT_TRUE(sent.empty());
}

TEST_F(BuZhenModelTest, FillTakesFreeSkillsByLevel) {
  Working(5);
  // 61005 already sits in slot 1 and also has the highest level on offer. It must not be chosen
  // twice, so slot 0 gets 61007 at level 5 and slot 2 gets 61006 at level 3.
  model->nowTempBuZhenVo->skills = {0, 61005, 0};
  std::vector<SkillMainLevelVo> skills(3);
  skills[0].templateId = 61005, skills[0].level = 9;
  skills[1].templateId = 61006, skills[1].level = 3;
  skills[2].templateId = 61007, skills[2].level = 5;
  model->YiJianUp(nullptr, 1, -1, nullptr, &skills);
  EXPECT_EQ(model->nowTempBuZhenVo->skills, (std::vector<int32_t>{61007, 61005, 61006}));
  ASSERT_EQ(sent.size(), 1u);
  std::vector<int32_t> packetSkills = sent[0].data["skills"];
  EXPECT_EQ(packetSkills, (std::vector<int32_t>{61007, 61005, 61006}));
}

TEST_F(BuZhenModelTest, CellEditsSendOneMarkedChangeEach) {
  Working(5, {{21, 2, 3}, {22, 1, 0}});
  // Either of the two cells may be the empty one. Here hero 21 goes from the first cell to the
  // second; in the next call the first cell is empty, so the same hero goes from the second to the
  // first.
  model->ChangePos(2, 3, 1, 0);  // swap
  EXPECT_EQ(model->nowTempBuZhenVo->poses, (std::vector<BuZhenPosVo>{{21, 1, 0}, {22, 2, 3}}));
  model->ChangePos(4, 3, 1, 0);  // move onto an empty cell
  EXPECT_EQ(model->nowTempBuZhenVo->poses[0], (BuZhenPosVo{21, 4, 3}));
  model->ChangePos(0, 0, 0, 1);  // both empty
  model->RemoveCell(3, 3);       // empty
  model->RemoveCell(2, 3);
  model->AddCell(4, 3, 30);  // occupied
  model->AddCell(0, 2, 30);

  // Seven calls give four packets, as three find nothing to change. Operate 1 places and 2
  // removes; pos is the flat cell, so (4, 3) is 19. The swap sends one change that names hero 21
  // alone, though hero 22 moves too.
  struct Expect {
    int32_t operate, pos, hero;
  } expected[] = {{1, 1, 21}, {1, 19, 21}, {2, 17, 22}, {1, 10, 30}};
  ASSERT_EQ(sent.size(), std::size(expected));
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].pktId, 23);
    EXPECT_TRUE(sent[i].offlineSave);
    EXPECT_EQ(sent[i].data["operate"], expected[i].operate) << i;
    EXPECT_EQ(sent[i].data["pos"], expected[i].pos) << i;
    EXPECT_EQ(sent[i].data["heroIndex"], expected[i].hero) << i;
    EXPECT_EQ(sent[i].data["sysId"], 5);
  }
  EXPECT_EQ(events.size(), std::size(expected));
}

TEST_F(BuZhenModelTest, SkillAndNameChangesAreUnmarkedOperateThree) {
  Working(BuZhenModel::kXueZhanIndex);
  model->nowTempBuZhenVo->skills = {1, 2, 3};
  model->SendChangeSkillPacket();
  // The packet code follows the index passed in, not the open copy: 7 gives 23 while the arena
  // formation is being edited. The open copy takes the new name all the same.
  model->SendChangeNamePacket(7, "Night");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].pktId, 269);
  EXPECT_EQ(sent[1].pktId, 23);
  for (const Sent& s : sent) {
    EXPECT_FALSE(s.offlineSave);
    EXPECT_EQ(s.data["operate"], 3);
    EXPECT_EQ(s.data["pos"], 0);
    EXPECT_EQ(s.data["heroIndex"], 0);
  }
  EXPECT_EQ(sent[1].data["sysId"], 7);
  EXPECT_EQ(sent[1].data["bzName"], "Night");
  EXPECT_EQ(model->nowTempBuZhenVo->name, "Night");
  EXPECT_TRUE(events.empty());
}

TEST_F(BuZhenModelTest, PendingBattleOrLocalCopySendsNothing) {
  Own({Hero(11, kTank, 100)});
  // While loaded is false, a cell edit changes the copy without a packet or event. Renaming and
  // filling do nothing: the default name stays, and hero 11 remains on (0, 0), where a fill would
  // have put the tank on (2, 3).
  pool->models->battleVideoModel->loaded = false;
  Working(5);
  model->AddCell(0, 0, 11);
  EXPECT_EQ(model->nowTempBuZhenVo->poses.size(), 1u);  // the copy changes
  model->SendChangeNamePacket(5, "Late");
  EXPECT_EQ(model->nowTempBuZhenVo->name, "新阵容5");
  model->YiJianUp(nullptr, 1, -1, nullptr, nullptr);
  EXPECT_EQ(model->nowTempBuZhenVo->poses, (std::vector<BuZhenPosVo>{{11, 0, 0}}));

  pool->models->battleVideoModel->loaded = true;
  // With loaded true again, index -2 is enough by itself to hold back packets and events.
  Working(-2);
  model->AddCell(0, 0, 11);
  model->SendChangeSkillPacket();
  model->SendChangeNamePacket(-2, "Local");
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(BuZhenModelTest, LookupsCopiesAndComparisons) {
  // The checks below rest on how these four differ: 2 and 4 lack hero 12, 3 repeats 1 with a
  // fourth skill, and 4 has only two skills, which the working copy pads to three with a 0.
  ASSERT_TRUE(model->Update(
      Json{{"a",
            {Record(1, Cells({{3, 11}, {8, 12}}), {7, 8, 9}), Record(2, Cells({{3, 11}}), {7, 8, 9}),
             Record(3, Cells({{3, 11}, {8, 12}}), {7, 8, 9, 10}), Record(4, Cells({{3, 11}}), {7, 8})}}}));
  auto unsaved = model->GetBuZhenVo(6);
  EXPECT_EQ(unsaved->name, "新阵容6");
  EXPECT_TRUE(unsaved->poses.empty());
  EXPECT_EQ(model->buzhenVos.size(), 4u);
  EXPECT_EQ(model->GetFirstBZVo()->index, 1);

  Own({Hero(11, kTank, 100), Hero(13, kTank, 5)});
  EXPECT_EQ(model->GetZhanLi(1), 100);  // hero 12 is no longer owned
  EXPECT_EQ(model->GetZhanLi(6), 0);

  model->InitTempBuZhen(4);
  EXPECT_EQ(model->nowTempBuZhenVo->skills, (std::vector<int32_t>{7, 8, 0}));
  model->nowTempBuZhenVo->poses[0].x = 0;
  EXPECT_EQ(model->buzhenVos[3]->poses[0].x, 3);  // a copy, not the saved record

  // The comparison runs one way: what a has must be found in b, and b may hold more. Formation 2
  // fits into 1, but 1 does not fit into 2, where hero 12 is absent. The extra skill of 3 is
  // likewise accepted as b and refused as a. Index 9 is not saved and gives false.
  struct Case {
    int32_t a, b;
    bool equal;
  } cases[] = {{1, 3, true}, {2, 1, true}, {1, 2, false}, {1, 1, true}, {1, 9, false}, {3, 1, false}};
  for (const Case& c : cases) EXPECT_EQ(model->GetIfEquipBuZhenByTowIndex(c.a, c.b), c.equal) << c.a << "/" << c.b;
}

TEST_F(BuZhenModelTest, SortOrdersPositionsByCell) {
  BuZhenVo vo;
  // As flat cells these are 19, 5, 2 and 6, and they end as 2, 5, 6 and 19: row first, then
  // column, whatever the hero index.
  vo.poses = {{1, 4, 3}, {2, 0, 1}, {3, 2, 0}, {4, 1, 1}};
  vo.AutcSort();
  EXPECT_EQ(vo.poses, (std::vector<BuZhenPosVo>{{3, 2, 0}, {2, 0, 1}, {4, 1, 1}, {1, 4, 3}}));
}

}  // namespace
}  // namespace Veyrun
