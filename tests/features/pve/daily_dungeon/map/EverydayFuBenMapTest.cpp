// The daily-dungeon map over the test package: hub and level, enemies after their
// prerequisites, the blocker and the boss's appearance, guidance, self-collection, the cells'
// taps and the bad rows.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "exploration/TestListeners.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenBossAnim.h"
#include "features/pve/daily_dungeon/map/DailyMapFixture.h"
#include "framework/ui/PanelId.h"
#include "core/defines/Opcodes.h"
#include "models/role/RoleVo.h"
#include "tables/hero/RankTables.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

using namespace dailymap;

// Takes the place of the real enter screen and notes the type it was created with, so a test can
// check both that it opened and for which dungeon.
class RecordingEnter : public RecordingScreen, public IEverydayFuBenEnterPanel {
 public:
  void Create(int32_t type) override { calls.push_back("Create " + std::to_string(type)); }
};

// Runs each test twice, once with assets that load at once and once with assets that arrive later.
// That is why the tests wait for a condition with RunUntil where cells or maps must load, instead
// of counting frames.
class EverydayFuBenMapTest : public DailyMapTest, public ::testing::WithParamInterface<bool> {
 public:
  void SetUp() override {
    DailyMapTest::SetUp();
    // The recording screen is registered before the assets start, and sends are captured once the
    // manager exists.
    RecordScreen<RecordingEnter>(PANEL_ID::EverydayFuBenEnterPanel, "EverydayFuBenEnterPanel");
    StartAssets(GetParam());
    CreateManager();
    CaptureSends();
  }
};

INSTANTIATE_TEST_SUITE_P(Loaders, EverydayFuBenMapTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "AtOnce"; });

TEST_P(EverydayFuBenMapTest, TheHubComesWithoutALevelAndALaterTypeReplacesIt) {
  EverydayFuBenMap* map = Scene();
  // Type 0 stands for the hub.
  map->Init(0);
  ASSERT_TRUE(RunUntil([&] { return map->mapTrans->childCount() == 1; }));
  EXPECT_FALSE(map->level) << "the hub has no level controller";
  // A tracked reference and not a raw pointer, because the hub may be fully destroyed by the time
  // it is looked at again.
  const Engine::Ref<Engine::GameObject> hub(map->mapTrans->GetChild(0)->gameObject());
  ASSERT_TRUE(RunUntil([&] { return scene->baseCells.size() == 1; })) << "the hub's enter cell";
  // The record goes first: the map change names just the type, and the stage to build comes from
  // the record.
  Respond(Daily(kType, 1, {}, {}));
  RunFrames(1);
  EventCenter::instance().CallEvent(GameEventTypeDefine::EverydayFubenMapChange, Payload(kType));
  ASSERT_TRUE(RunUntil([&] { return map->level && !map->level->cells.empty(); }));
  EXPECT_TRUE(!hub || hub->IsDestroyPending()) << "the hub goes";
  EXPECT_EQ(map->level->type, kType);
  EXPECT_EQ(map->level->staticEverydayFuBenVo->id, 1);
}

TEST_P(EverydayFuBenMapTest, AnEnemyComesOnTheFirstRefreshAfterBothItsPrerequisitesAreBeaten) {
  Respond(Daily(kType, 1, {}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_NE(level, nullptr);
  // Two of the three enemies: the boss still has both its prerequisites standing.
  ASSERT_TRUE(RunUntil([&] { return level->enemyCells.size() == 2; }));
  EXPECT_EQ(level->GetEnemyCell(kBoss), nullptr);
  // Each response replaces the whole record, so it lists every enemy beaten so far and not just
  // the latest.
  Respond(Daily(kType, 1, {9001}, {}));
  RunFrames(3);
  EXPECT_EQ(level->GetEnemyCell(9001), nullptr) << "beaten enemies go";
  EXPECT_EQ(level->GetEnemyCell(kBoss), nullptr) << "one prerequisite is not enough";
  EXPECT_TRUE(level->blocker->gameObject()->activeSelf());
  Respond(Daily(kType, 1, {9001, 9002}, {}));
  ASSERT_TRUE(RunUntil([&] { return level->GetEnemyCell(kBoss) != nullptr; }));
  // The boss is the one left, since 9001 and 9002 are beaten.
  EXPECT_EQ(level->enemyCells.size(), 1u);
}

TEST_P(EverydayFuBenMapTest, EveryPickupOpenedClearsTheBlockAndTheBossAppearsAgainOnEachRefresh) {
  Respond(Daily(kType, 1, {9001, 9002}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_TRUE(RunUntil([&] { return level->GetEnemyCell(kBoss) && level->resourceCells.size() == 2; }));
  EverydayFuBenBlocker* blocker = level->blocker.Get();
  ASSERT_NE(blocker, nullptr);
  // Beating both guards brings in the boss's cell but does not show it. The block holds as long as
  // a pickup is unopened.
  EXPECT_TRUE(blocker->block);
  EXPECT_EQ(level->anim->playCount, 0) << "the pickup still summons";
  EXPECT_FALSE(level->GetEnemyCell(kBoss)->gameObject()->activeSelf()) << "the boss waits";

  // The chest (type 1) stays; the only pickup is opened.
  Respond(Daily(kType, 1, {9001, 9002}, {kPickup}));
  RunFrames(2);
  EXPECT_FALSE(blocker->block);
  EXPECT_EQ(level->anim->playCount, 1);
  EverydayFuBenEnemyCell* boss = level->GetEnemyCell(kBoss);
  // The boss is switched on when the animation ends, not when it starts, hence the longer wait.
  ASSERT_TRUE(RunUntil([&] { return boss->gameObject()->activeSelf(); }, 200)) << "at the animation's end";
  EXPECT_FALSE(blocker->gameObject()->activeSelf());

  // The same record again, with nothing new in it. The appearance still restarts, and the boss is
  // hidden until it ends.
  Respond(Daily(kType, 1, {9001, 9002}, {kPickup}));
  RunFrames(2);
  EXPECT_EQ(level->anim->playCount, 2) << "a refresh while the boss stands plays it again";
  EXPECT_FALSE(boss->gameObject()->activeSelf());
}

TEST_P(EverydayFuBenMapTest, GuidanceTakesTheFirstOfEquallyNearCellsAndKeepsItsAimWhenNoBoxIsLeft) {
  Respond(Daily(kType, 1, {9001, 9002}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_TRUE(RunUntil([&] { return level->resourceCells.size() == 2; }));
  // Chest at (10, 20), pickup at (20, 20): 5 from each.
  AvatarOn(15, 20);
  // At equal distance the earlier cell wins, and the chest's row comes before the pickup's.
  EXPECT_EQ(level->GetNearestResource(-1), level->GetResourceCell(kChest));
  level->OnTracking();
  EXPECT_EQ(scene->trackingCell.Get(), level->GetResourceCell(kChest)) << "its guard is beaten";
  EverydayFuBenEnemyCell* boss = level->GetEnemyCell(kBoss);
  ASSERT_NE(boss, nullptr);
  // With both boxes opened no resource is left to aim at, and the guidance must not fall back on
  // the boss.
  Respond(Daily(kType, 1, {9001, 9002}, {kChest, kPickup}));
  RunFrames(2);
  EXPECT_TRUE(level->resourceCells.empty());
  EXPECT_NE(scene->trackingCell.Get(), boss) << "the boss is not tracked";
}

TEST_P(EverydayFuBenMapTest, APickupIsCollectedByItselfBelowSquaredDistance32OnlyOnceItsGuardIsBeaten) {
  Respond(Daily(kType, 1, {9001}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_TRUE(RunUntil([&] { return level->GetResourceCell(kPickup) != nullptr; }));
  // Counts collect reports, operate 3 for box 4, in the raw text of the packets.
  const auto reported = [&] {
    return std::count_if(sent.begin(), sent.end(), [](const std::string& s) {
      return s.find("\"operate\":3") != std::string::npos && s.find("\"id\":4") != std::string::npos;
    });
  };
  // The pickup stands at (20, 20). From (16, 16) the squared distance is 16 + 16 = 32, just not
  // below the limit; from (15, 18) it is 25 + 4 = 29. The collected case comes last, since it
  // would use up the pickup.
  struct Case {
    const char* what;
    int32_t x, y;
    bool guardBeaten;
    long reports;
  } cases[] = {
      {"dX 4, dY 4 (32), guard beaten: not collected", 16, 16, true, 0},
      {"dX 5, dY 2 (29), guard standing: never collected", 15, 18, false, 0},
      {"dX 5, dY 2 (29), guard beaten: collected", 15, 18, true, 1},
  };
  for (const Case& c : cases) {
    // Puts the guard back for the second case, after the first had it beaten.
    Respond(Daily(kType, 1, c.guardBeaten ? std::vector<int32_t>{9001, 9002} : std::vector<int32_t>{9001}, {}));
    RunFrames(2);
    sent.clear();
    AvatarOn(c.x, c.y);
    // Collection is checked when the avatar's node changes, so the event is raised by hand after
    // the avatar is placed.
    EventCenter::instance().CallEvent(GameEventTypeDefine::NormalUpdateNowNode, Payload());
    // The pickup flies into the avatar before it is reported.
    RunUntil([&] { return reported() > 0; }, 240);
    EXPECT_EQ(reported(), c.reports) << c.what;
  }
}

// ---- The cells.

TEST_P(EverydayFuBenMapTest, AGuardedBoxStartsItsGuardsFightAndStays) {
  Respond(Daily(kType, 1, {9001}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_TRUE(RunUntil([&] { return level->GetResourceCell(kPickup) != nullptr; }));
  EverydayFuBenResourceCell* box = level->GetResourceCell(kPickup);
  // False means that the tap does not open the box. Its guard 9002 still stands, so the tap starts
  // that enemy's battle, 60002.
  EXPECT_FALSE(box->CheckClick());
  ASSERT_EQ(fights.size(), 1u);
  EXPECT_EQ(fights[0].battleType, 2);
  EXPECT_EQ(fights[0].battleId, 60002);
  ASSERT_TRUE(EverydayFuBenPanel::nowBattleVo);
  // The enemy row is remembered for the time after the fight; it is the guard's row, not the
  // box's.
  EXPECT_EQ(EverydayFuBenPanel::nowBattleVo->id, 9002);
  RunFrames(2);
  EXPECT_EQ(level->GetResourceCell(kPickup), box) << "the box stays";
  EXPECT_TRUE(level->GetResourceCell(kChest)->CheckClick()) << "the chest's guard is beaten";
  // Tapping the guard itself leads to the same battle. The count of two also shows that the
  // chest's tap started none.
  level->GetEnemyCell(9002)->ShowClickEvent();
  ASSERT_EQ(fights.size(), 2u);
  EXPECT_EQ(fights[1].battleId, 60002);
}

TEST_P(EverydayFuBenMapTest, TheBlockerTipsWhileBlockedAndLaterReplaysTheAppearance) {
  Respond(Daily(kType, 1, {9001, 9002}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_TRUE(RunUntil([&] { return level->GetEnemyCell(kBoss) != nullptr; }));
  // While the pickup is unopened a tap gives the tip and plays nothing.
  level->blocker->ShowClickEvent();
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{EverydayFuBenBlocker::kTip});
  EXPECT_EQ(level->anim->playCount, 0);
  Respond(Daily(kType, 1, {9001, 9002}, {kPickup}));
  RunFrames(2);
  // The refresh has already played the appearance, so the tap is measured against the count just
  // before it.
  const int before = level->anim->playCount;
  level->blocker->ShowClickEvent();
  EXPECT_EQ(level->anim->playCount, before + 1);
  // Still the one tip from the blocked tap.
  EXPECT_EQ(Tips().size(), 1u);
}

TEST_P(EverydayFuBenMapTest, AnEnterCellTipsForAnotherTypeInProgressAndOpensAtExactlyTheNeededLevel) {
  Scene();
  Engine::GameObject* go = Engine::GameObject::Create("Enter", scene->cellTrans.Get());
  auto* cell = go->AddComponent<EverydayFuBenEnterCell>();
  // The type is set before Create, which works out the cell's state from it.
  cell->type = kType;
  cell->Create(nullptr, scene.Get());
  bool changed = false;
  TestListeners listen;
  listen.Listen(GameEventTypeDefine::EverydayFubenMapChange, [&](const Payload&) { changed = true; });

  // Stage 8 of type 3 is in progress, so type 2 is refused whatever the role's level.
  Respond(Daily(3, 8, {}, {}));
  RunFrames(1);
  cell->ShowClickEvent();
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{EverydayFuBenEnterCell::kOtherInProgress});
  EXPECT_FALSE(changed) << "the map does not change";

  // Stage 0 means nothing is in progress, which lifts the refusal. Level 30 equals the needed
  // level, so the bound is inclusive.
  Respond(Daily(3, 0, {}, {}));
  ModelOf(&ModelSet::roleVo)->level = 30;  // needLevel of type 2's first row
  RunFrames(1);
  EXPECT_TRUE(cell->CanEnter());
  cell->ShowClickEvent();
  RunFrames(3);
  Engine::GameObject* enter = ui->GetPanelById(PANEL_ID::EverydayFuBenEnterPanel);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->GetComponent<RecordingEnter>()->calls, std::vector<std::string>{"Create 2"});
  listen.Clear();
}

// ---- Bad rows.

TEST_P(EverydayFuBenMapTest, ATypeWithNeitherItsStageNorRowOneBuildsNothing) {
  Respond(Daily(5, 0, {}, {}));
  RunFrames(1);
  EverydayFuBenMap* map = Scene();
  // Stage 0 has no row, and type 5's single row has id 77. The level controller is still created,
  // but it has no dungeon row and no cells, and it logs why.
  map->Init(5);
  RunFrames(3);
  ASSERT_TRUE(map->level);
  EXPECT_FALSE(map->level->staticEverydayFuBenVo);
  EXPECT_TRUE(map->level->cells.empty());
  EXPECT_TRUE(log->Contains("nothing is built"));
}

TEST_P(EverydayFuBenMapTest, AGuardWithoutAnEnemyRowIsLoggedStartsNoFightAndKeepsTheBoxClosed) {
  // The box names guard 9999, which is not among the enemy rows. A tap must neither open the box
  // nor start a fight, and the log names the id.
  tables->staticEverydayFuBenResourcePool =
      Read<StaticEverydayFuBenResourcePool>("5,1,9999,1|0|5,box," + Real(12, 20) + ",2,0|0\r\n");
  Respond(Daily(kType, 1, {}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_TRUE(RunUntil([&] { return level->GetResourceCell(5) != nullptr; }));
  EXPECT_FALSE(level->GetResourceCell(5)->CheckClick());
  EXPECT_TRUE(fights.empty());
  EXPECT_TRUE(log->Contains("前置副本id9999不存在"));
}

TEST_P(EverydayFuBenMapTest, ALevelWithoutABossRowLeavesTheBlockerAsItWas) {
  tables->staticEverydayFuBenEnemyPool =
      Read<StaticEverydayFuBenEnemyPool>("9001,1,0,60001,1|0|10,enemy," + Real(10, 10) + "\r\n");
  Respond(Daily(kType, 1, {9001}, {kChest, kPickup}));
  RunFrames(1);
  EverydayFuBenMap* map = Scene();
  // Calls Init directly, because ShowLevel waits for a cell. Here the one enemy is beaten and both
  // boxes are opened, so none would come.
  map->Init(kType);
  ASSERT_TRUE(RunUntil([&] { return map->level && map->level->blocker; }));
  RunFrames(2);
  // With the pickup opened, a level that has a boss would play the appearance and hide the
  // blocker. Without a boss row neither happens.
  EXPECT_TRUE(map->level->blocker->gameObject()->activeSelf()) << "no boss step";
  EXPECT_EQ(map->level->anim->playCount, 0);
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Against the scripted logic server: a box report (243 operate 3) is answered with the record
// that has it opened (1216), which takes the cell off and clears the block.
class EverydayFuBenMapServerTest : public DailyMapTest {};

TEST_F(EverydayFuBenMapServerTest, TheServersAnswerToACollectedPickupClearsTheBlockAndSummonsTheBoss) {
  // Answers a collect report with a record that opens the very id it was sent, so reporting a
  // wrong box would leave the pickup in place.
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    // Parsing with exceptions off gives a discarded value for bad text. The object check must come
    // first, because value() throws on anything that is not an object.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_FUBEN_EVERYDAY && j.value("operate", 0) == 3)
      reply.texts.push_back(Daily(2, 1, {9001, 9002}, {j.value("id", 0)}));
    return reply;
  });
  StartAssets(false);
  CreateManager();
  LinkTo(server);
  Respond(Daily(kType, 1, {9001, 9002}, {}));
  RunFrames(1);
  EverydayFuBenLevel* level = ShowLevel(Scene());
  ASSERT_NE(level->GetResourceCell(kPickup), nullptr);
  ASSERT_TRUE(level->blocker->block);
  // One cell from the pickup and about ten from the chest, so the pickup alone is in reach. Its
  // guard 9002 is already beaten in the record above.
  AvatarOn(20, 19);
  level->CheckAutoCollect();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return level->GetResourceCell(kPickup) == nullptr; }));
  EXPECT_FALSE(level->blocker->block);
  EXPECT_EQ(level->anim->playCount, 1) << "the boss is summoned";
  // The record opens one box, so the chest has to remain.
  EXPECT_NE(level->GetResourceCell(kChest), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

class EverydayFuBenEnterCellTest : public DailyMapTest {};

TEST_F(EverydayFuBenEnterCellTest, BelowTheNeededLevelTheTipNamesTheRankThatOpensTheType) {
  // The tip names a rank and not a level, so the level 30 row is needed: lLevel 2 gives 白银 and
  // sLevel 3 gives 3阶.
  auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
  StaticZhuJueWeiJieVo rank;
  rank.level = 30;
  rank.lLevel = 2;
  rank.sLevel = 3;
  ranks->datapool.push_back(rank);
  tables->staticZhuJueWeiJiePool = ranks;
  StartAssets(false);
  CreateManager();
  Scene();
  Engine::GameObject* go = Engine::GameObject::Create("Enter", scene->cellTrans.Get());
  auto* cell = go->AddComponent<EverydayFuBenEnterCell>();
  cell->type = kType;
  // Both objects are set before Create, which switches between them by whether the type is open to
  // the role.
  cell->objActive = Engine::GameObject::Create("objActive", go->transform());
  cell->objInactive = Engine::GameObject::Create("objInactive", go->transform());
  // One below the needed 30, the highest level that is still refused.
  ModelOf(&ModelSet::roleVo)->level = 29;
  cell->Create(nullptr, scene.Get());
  EXPECT_FALSE(cell->objActive->activeSelf());
  EXPECT_TRUE(cell->objInactive->activeSelf());
  cell->ShowClickEvent();
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{"主角位阶达到白银3阶后开启"});
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::EverydayFuBenEnterPanel), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
