// The race-trial map over the test package in both loader modes: the stage map chosen for the
// record, the boss appearance once per record, the stage change with the avatar and camera
// carried over and a response held while it runs; the cells' daily limit, guarded boxes and the
// big box.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "platform/engine/math/Physics.h"
#include "scenes/walkable/NormalMapData.h"
#include "features/pve/TrialMapFixture.h"
#include "features/pve/race_trial/map/RaceTrialMapScreens.h"
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"
#include "features/pve/race_trial/map/ShenGeShiLianMap.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "framework/ui/PanelId.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "support/ScriptedLogicServer.h"
#include "tables/exploration/AbyssTables.h"

namespace Veyrun::Testing {
namespace {

using namespace trialmap;

// Plays the race-trial map on small tables and prefabs built here, with recording screens in place
// of the real dialogs. A test fills the tables, starts the assets and the manager, and usually
// feeds a record through Respond before Scene and Init, because the stage map is chosen from that
// record's progress and opened boxes. Later responses then refresh cells, start a stage change or
// close the list. Taps and pickups are checked by the tips, panels and packets they cause.
class RecordingChallenge : public RecordingScreen, public IShenGeShiLianChallengePanel {
 public:
  void Create(std::shared_ptr<ShenGeShiLianVo> record) override {
    calls.push_back("Create progress " + std::to_string(record ? record->progress : -1));
  }
};

// One stage map row. Tables adds an enemy row for each entry in levels, and terrain is the path of
// the prefab the map loads.
struct Stage {
  int32_t id;
  std::vector<int32_t> levels;
  std::string terrain;
};
// A pickup whose progress is the level guarding it: the box can be taken once the record's
// progress has reached that number.
struct Box {
  int32_t id;
  int32_t progress;
};

// "a" records of type 1, and the claimed big boxes.
std::string Trial(int32_t progress, int32_t time, const std::vector<int32_t>& opened, const std::string& claimed = "[]") {
  std::string ids;
  // The comma goes in front of each id but the first, so {201, 202} gives 201,202 and an empty
  // list gives a valid empty array.
  for (int32_t id : opened) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  // In the record, b is the progress, c the number of levels passed today, d whether the type is
  // open and f the ids of the opened boxes. The type is fixed at 1 and d at true, so a closed type
  // needs its own text.
  return R"({"pd":1214,"a":[{"a":1,"b":)" + std::to_string(progress) + R"(,"c":)" + std::to_string(time) +
         R"(,"d":true,"e":0,"f":[)" + ids + R"(]}],"b":)" + claimed + "}";
}

// Shared setup for the map tests. The pools start out empty, so each test sees just the rows it
// adds, and a test that skips Tables runs with none.
class ShenGeShiLianMapTest : public TrialMapTest {
 public:
  void SetUp() override {
    TrialMapTest::SetUp();
    for (const char* p : {ShenGeShiLianFuBen::kPrefabPath, ShenGeShiLianEnemyCell::kPrefabPath,
                          ShenGeShiLianResourceCell::kPrefabPath})
      UsePrefab(p);
    // Each terrain carries two blockers. Blocker 0 belongs to level 1 and blocker 1 to level 2, so
    // in a map of three levels the last one stands behind blocker 1.
    AddPrefab("3DScene/ShenGeShiLianScene/terrainA", Terrain<ShenGeShiLianBlocker>(2));
    AddPrefab("3DScene/ShenGeShiLianScene/terrainB", Terrain<ShenGeShiLianBlocker>(2));
    // The challenge screen is replaced by one that logs its Create calls, so a tap can be checked
    // by the record it passes on.
    RecordScreen<RecordingChallenge>(PANEL_ID::ShenGeShiLianChallengePanel, "ShenGeShiLianChallengePanel");
    RecordScreen(PANEL_ID::ShenGeShiLianDailyBoxPanel, "ShenGeShiLianDailyBoxPanel");
    tables->staticShenGeShiLianMapPool = std::make_shared<StaticShenGeShiLianMapPool>();
    tables->staticShenGeShiLianPool = std::make_shared<StaticShenGeShiLianPool>();
    tables->staticShenGeShiLianResourcePool = std::make_shared<StaticShenGeShiLianRewardPool>();
    tables->staticShenGeShiLianBoxPool = std::make_shared<StaticShenGeShiLianBoxPool>();
  }

  // Stage maps of type 1, a level row for each of their levels, and the box rows (pickups).
  void Tables(const std::vector<Stage>& stages, const std::vector<Box>& boxes) {
    for (const Stage& s : stages) {
      StaticShenGeShiLianMapVo map;
      map.type = 1;
      map.id = s.id;
      map.levels = s.levels;
      map.mapData = kMapText;
      map.mapResource = s.terrain;
      map.realSize = {1280, 939};
      map.startPos = {160, 100};
      tables->staticShenGeShiLianMapPool->datapool.push_back(map);
      for (int32_t level : s.levels) {
        StaticShenGeShiLianVo row;
        // Enemy ids are 100 plus the level, so GetEnemyCell(103) asks for level 3.
        row.id = 100 + level;
        row.type = 1;
        row.level = level;
        row.resourcePath = "enemy";
        // Enemies stand in row 10, three columns apart: level 2 at (6, 10), level 3 at (9, 10).
        // The distances expected in the guidance test depend on this spacing.
        row.x = 3 * level;
        row.y = 10;
        // The real position is computed from the same node as x and y, so the two ways of placing
        // a cell agree.
        row.realX = static_cast<int32_t>(At(row.x, 10).x);
        row.realY = RealY(10);
        tables->staticShenGeShiLianPool->datapool.push_back(row);
      }
    }
    for (const Box& b : boxes) {
      StaticShenGeShiLianResourceVo row;
      row.id = b.id;
      row.fubenType = 1;
      row.progress = b.progress;
      row.icon = "box";
      row.resourceType = 2;
      // Boxes stand in row 20, one column right of their level's enemy: level 1 gives (4, 20) and
      // level 2 gives (7, 20).
      row.x = 3 * b.progress + 1;
      row.y = 20;
      row.realX = static_cast<int32_t>(At(row.x, 20).x);
      row.realY = RealY(20);
      row.reward = {DropVo(1, 0, 10)};
      tables->staticShenGeShiLianResourcePool->datapool.push_back(row);
    }
  }

  // Call this after a response has supplied type 1: the result refers to a record that the model
  // has to keep alive.
  ShenGeShiLianVo& Record() { return *ModelOf(&ModelSet::shenGeShiLianModel)->GetShenGeShiLianVo(1); }

  // The scene with its map controller, the stage-change timeline of 2 s on "Map_Main".
  ShenGeShiLianMap* Scene() {
    return BuildScene<ShenGeShiLianMap>([](Engine::GameObject* root, ShenGeShiLianMap& map) {
      Engine::GameObject* change = Engine::GameObject::Create("MapChange", root->transform());
      map.mapChangeDirector = AddTimeline(
          change, {{"Map_Main", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Transform)}});
    });
  }

  // The stage maps under the map layer.
  static std::vector<ShenGeShiLianFuBen*> Stages(const ShenGeShiLianMap& map) {
    std::vector<ShenGeShiLianFuBen*> found;
    Engine::Transform* layer = map.mapTrans.Get();
    // A destroyed stage can still be a child of the layer for a while. Those pending destruction
    // are skipped, so the count is of maps that are staying.
    for (int i = 0; i < layer->childCount(); ++i)
      if (auto* s = layer->GetChild(i)->gameObject()->GetComponent<ShenGeShiLianFuBen>();
          s && !layer->GetChild(i)->gameObject()->IsDestroyPending())
        found.push_back(s);
    return found;
  }
};

// ---- The stage map for the record.

TEST_F(ShenGeShiLianMapTest, TheStageMapShownFollowsProgressAndTheBoxesLeftBehind) {
  // Map A holds levels 1 and 2 with boxes 201 and 202, map B levels 3 and 4 with box 203, so
  // finishing level 2 is the point where the unopened boxes decide between them.
  Tables({{1, {1, 2}, "terrainA"}, {2, {3, 4}, "terrainB"}}, {{201, 1}, {202, 2}, {203, 3}});
  StartAssets(false);
  struct Case {
    const char* what;
    int32_t progress;
    std::vector<int32_t> opened;
    int32_t shown;
  } cases[] = {
      {"at A's last level with one of A's boxes unopened: A again", 2, {201}, 1},
      {"at A's last level with every box of A opened: B", 2, {201, 202}, 2},
      {"nothing cleared: the map holding level 1", 0, {}, 1},
      {"every level cleared: the map of the last cleared level", 4, {201, 202, 203}, 2},
      {"inside a map, whatever is unopened: that map", 1, {}, 1},
  };
  for (const Case& c : cases) {
    ShenGeShiLianVo record;
    record.type = 1;
    record.progress = c.progress;
    record.nowOpenBoxIds = c.opened;
    // At progress 2 the next level is 3, which lies in B. With only 201 opened, box 202 still
    // holds the player in A; once both are opened, B is chosen. At progress 4 there is no level 5,
    // so the map of level 4 stays. The choice needs no scene, so the record is built by hand.
    const StaticShenGeShiLianMapVo* shown = ShenGeShiLianFuBen::ChooseMap(
        *tables->staticShenGeShiLianMapPool, tables->staticShenGeShiLianResourcePool.get(), 1, record);
    ASSERT_NE(shown, nullptr) << c.what;
    EXPECT_EQ(shown->id, c.shown) << c.what;
  }
}

TEST_F(ShenGeShiLianMapTest, ATypeWithoutAnyStageMapBuildsNothingAndSaysSo) {
  Tables({}, {});
  StartAssets(false);
  CreateManager();
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  RunFrames(2);
  ASSERT_EQ(Stages(*map).size(), 1u);
  // The stage object exists under the layer but has no row, so code that reads a stage's row has
  // to allow for an empty one.
  EXPECT_FALSE(Stages(*map)[0]->staticShenGeShiLianMapVo);
  EXPECT_TRUE(log->Contains("has no stage map"));
}

// The parameter goes to StartAssets and selects the loader mode. When loading is asynchronous the
// map and its cells arrive some frames after Init, so these tests wait on conditions where the
// others run a fixed number of frames.
class ShenGeShiLianMapLoadTest : public ShenGeShiLianMapTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Loaders, ShenGeShiLianMapLoadTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "AtOnce"; });

// ---- The boss.

TEST_P(ShenGeShiLianMapLoadTest, TheBossAppearsWithHisAnimationOnceAndThenStandsAtOnce) {
  // Three levels, two blockers (levels 1 and 2); the boss is level 3, behind the blocker of 2.
  Tables({{1, {1, 2, 3}, "terrainA"}}, {{201, 1}, {202, 2}, {203, 3}});
  StartAssets(GetParam());
  CreateManager();
  // Progress 2 with both boxes taken leaves the boss as the next level and nothing else to do on
  // the map, which is the state that calls for his appearance.
  Respond(Trial(2, 0, {201, 202}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  // The cells may arrive later than the map, so the wait covers both. nowMap is tested first
  // because it can still be empty while loading.
  ASSERT_TRUE(RunUntil([&] { return map->nowMap && map->nowMap->GetEnemyCell(103) && map->nowMap->GetResourceCell(203); }));
  ShenGeShiLianFuBen* stage = map->nowMap.Get();
  EXPECT_EQ(stage->staticShenGeShiLianMapVo->id, 1);
  EXPECT_EQ(stage->enemyCells.size(), 1u) << "cleared levels have no enemy";
  EXPECT_EQ(stage->resourceCells.size(), 1u) << "opened boxes have no cell";
  ASSERT_TRUE(RunUntil([&] { return stage->anim && stage->anim->playCount == 1; })) << "async: once the cells are in";
  ShenGeShiLianEnemyCell* boss = stage->GetEnemyCell(103);
  NormalMapBlockers* bossBlocker = stage->blockers[1].Get();
  EXPECT_FALSE(stage->blockers[0]->gameObject()->activeSelf()) << "level 1's boxes are taken";
  EXPECT_FALSE(boss->gameObject()->activeSelf()) << "the boss waits for his animation";
  EXPECT_TRUE(bossBlocker->gameObject()->activeSelf());
  // The flag is already set while the animation is still running, so a response arriving in the
  // middle does not start it again.
  EXPECT_TRUE(Record().blPlayedAnim);

  // The boss appears and his blocker goes together when the animation ends; 200 is the limit on
  // the wait.
  ASSERT_TRUE(RunUntil([&] { return boss->gameObject()->activeSelf(); }, 200)) << "2 s later";
  EXPECT_FALSE(bossBlocker->gameObject()->activeSelf());

  // Same progress and boxes, with one more level passed today: the stage refreshes, and boss and
  // blocker must keep their final state without a second play.
  Respond(Trial(2, 1, {201, 202}));
  RunFrames(2);
  EXPECT_EQ(stage->anim->playCount, 1) << "once per record";
  EXPECT_TRUE(boss->gameObject()->activeSelf());
  EXPECT_FALSE(bossBlocker->gameObject()->activeSelf());
}

TEST_P(ShenGeShiLianMapLoadTest, GuidanceAimsAtTheNearestBoxOrTheLevelGuardingIt) {
  Tables({{1, {1, 2, 3}, "terrainA"}}, {{201, 1}, {202, 2}});
  StartAssets(GetParam());
  CreateManager();
  Respond(Trial(1, 0, {}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  ASSERT_TRUE(RunUntil([&] { return map->nowMap && map->nowMap->resourceCells.size() == 2 && map->nowMap->enemyCells.size() == 2; }));
  ShenGeShiLianFuBen* stage = map->nowMap.Get();
  // Box 201 (level 1, cleared) at (4, 20); box 202 (level 2) at (7, 20).
  AvatarOn(4, 19);
  // The nearest box is 201, one node away. Its level is cleared, so the guidance can point at the
  // box itself.
  stage->OnTracking();
  EXPECT_EQ(scene->trackingCell.Get(), stage->GetResourceCell(201));
  AvatarOn(7, 19);
  // Now 202 is the nearest box, but progress is 1 and its level is 2, so the guidance turns to an
  // enemy.
  stage->OnTracking();
  EXPECT_EQ(scene->trackingCell.Get(), stage->GetNearestEnemy(-1)) << "box 202's level stands";
  // The distance adds up both axes. From (7, 19), level 2 is 1 + 9 = 10 away and level 3 is 2 + 9
  // = 11.
  EXPECT_EQ(scene->trackingCell.Get(), stage->GetEnemyCell(102)) << "level 2 at (6, 10) is 10 away, level 3 at (9, 10) 11";
}

// ---- The stage change.

TEST_P(ShenGeShiLianMapLoadTest, AMapWithoutBoxesChangesOnTheNextResponseCarryingAvatarAndCamera) {
  // Map B has no boxes. Nothing on it can hold a change back, so any further response for an open
  // type starts one.
  Tables({{1, {1, 2}, "terrainA"}, {2, {3, 4}, "terrainB"}}, {{201, 1}});
  StartAssets(GetParam());
  CreateManager();
  Respond(Trial(2, 0, {201}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  ASSERT_TRUE(RunUntil([&] { return map->nowMap && map->nowMap->staticShenGeShiLianMapVo; }));
  // A Ref turns false once its object is destroyed, so the old map can still be asked about after
  // the change.
  const Engine::Ref<ShenGeShiLianFuBen> shown(map->nowMap);
  EXPECT_EQ(shown->staticShenGeShiLianMapVo->id, 2) << "A's boxes are all taken";
  // The first map is put up directly; the change animation is for replacing a map already shown.
  EXPECT_FALSE(map->Changing());

  Respond(Trial(2, 1, {201}));
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(map->nextMap); }));
  EXPECT_TRUE(map->Changing());
  EXPECT_TRUE(map->mapChangeDirector->playing);
  // The new map is built one map height further along z, so that both can be seen while the
  // animation moves from one to the other.
  EXPECT_EQ(map->nextMap->transform()->localPosition().z, map->mapHeight);
  ASSERT_EQ(Stages(*map).size(), 2u);

  // A response during the change starts no second one.
  Respond(Trial(2, 2, {201}));
  // The stage count staying at two shows that the response was not acted on during the change.
  RunFrames(2);
  EXPECT_EQ(Stages(*map).size(), 2u);

  // Where the animation leaves them, relative to the map brought in.
  ShenGeShiLianFuBen* next = map->nextMap.Get();
  avatar->transform()->SetLocalPosition({300, 0, map->mapHeight + 200});
  Engine::Transform* camera = scene->overlayCamera->transform();
  camera->SetLocalPosition({300, 1500, map->mapHeight + 100});
  ASSERT_TRUE(RunUntil([&] { return map->nowMap.Get() == next; }, 200));
  // When the change ends, the new map moves from z = mapHeight to the origin, and avatar and
  // camera move back by the same amount. mapHeight + 200 becomes 200 and mapHeight + 100 becomes
  // 100, so their place relative to the map is kept.
  EXPECT_FLOAT_EQ(avatar->transform()->localPosition().z, 200);
  EXPECT_FLOAT_EQ(camera->localPosition().z, 100);
  EXPECT_EQ(next->transform()->localPosition(), Engine::Vector3::zero());
  RunFrames(1);
  EXPECT_TRUE(!shown || shown->gameObject()->IsDestroyPending()) << "the old map goes";
  // The held response is looked at now: this map has no boxes either, so another change starts.
  EXPECT_TRUE(map->Changing());
}

// ---- The cells.

TEST_F(ShenGeShiLianMapTest, TheDailyLimitTurnsTapsOnLevelsAndGuardedBoxesIntoTheTip) {
  Tables({{1, {1, 2, 3}, "terrainA"}}, {{201, 1}, {202, 2}});
  StartAssets(false);
  CreateManager();
  CaptureSends();
  struct Case {
    const char* what;
    int32_t time;
    bool tapEnemy;
    int32_t box;
    bool tip;
    bool challenge;
    bool opens;
  } cases[] = {
      {"50 passed today: an enemy gives the tip", 50, true, 0, true, false, false},
      {"50 passed today: a box of an uncleared level gives the tip", 50, false, 202, true, false, false},
      {"49 passed: an enemy opens the challenge screen", 49, true, 0, false, true, false},
      {"49 passed: a box of an uncleared level opens the challenge screen", 49, false, 202, false, true, false},
      {"a box of the cleared level opens, whatever the limit", 50, false, 201, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Progress is 1 in every case: box 201 is free, while box 202 and the enemy of level 2 are
    // still ahead. What varies is today's count against the limit of 50.
    Respond(Trial(1, c.time, {}));
    RunFrames(1);
    ShenGeShiLianMap* map = Scene();
    map->Init(1);
    RunFrames(2);
    ShenGeShiLianFuBen* stage = map->nowMap.Get();
    ASSERT_NE(stage, nullptr);
    const size_t tipsBefore = Tips().size();
    bool opened = false;
    if (c.tapEnemy) {
      ASSERT_NE(stage->GetEnemyCell(102), nullptr);
      stage->GetEnemyCell(102)->ShowClickEvent();
    } else {
      ShenGeShiLianResourceCell* box = stage->GetResourceCell(c.box);
      ASSERT_NE(box, nullptr);
      // CheckClick returns true when the box itself opens. For a guarded box it returns false and
      // gives the tip or the challenge screen instead.
      opened = box->CheckClick();
    }
    RunFrames(3);
    // Tips pile up over the cases, so each case counts the ones added since it began.
    EXPECT_EQ(Tips().size() - tipsBefore, c.tip ? 1u : 0u);
    if (c.tip) {
      EXPECT_EQ(Tips().back(), RaceTrialCells::kLimitTip);
    }
    Engine::GameObject* challenge = ui->GetPanelById(PANEL_ID::ShenGeShiLianChallengePanel);
    EXPECT_EQ(challenge != nullptr, c.challenge);
    if (challenge) {
      EXPECT_EQ(challenge->GetComponent<RecordingChallenge>()->calls, std::vector<std::string>{"Create progress 1"});
    }
    EXPECT_EQ(opened, c.opens);
    // The panel and the scene are removed after each case; a challenge screen left open would make
    // the next case's check for none fail.
    ui->DestroyInt(PANEL_ID::ShenGeShiLianChallengePanel);
    Engine::Object::Destroy(map->gameObject());
    RunFrames(2);
  }
}

TEST_F(ShenGeShiLianMapTest, ABoxOfTheClearedLevelIsCollectedByItselfNearTheAvatarAndReported) {
  Tables({{1, {1, 2, 3}, "terrainA"}}, {{201, 1}, {202, 2}});
  StartAssets(false);
  CreateManager();
  CaptureSends();
  Respond(Trial(1, 0, {}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  RunFrames(2);
  ShenGeShiLianFuBen* stage = map->nowMap.Get();
  ASSERT_NE(stage->GetResourceCell(202), nullptr);
  // 201 at (4, 20), 202 at (7, 20); the avatar at distance 0 of 202, 3² of 201.
  AvatarOn(7, 20);
  // Anything sent while the map was set up is dropped, so the count covers the automatic pickup
  // alone.
  sent.clear();
  // The avatar stands right on box 202, yet 201 is the one reported: a cleared level is required,
  // and being nearest is not enough.
  stage->CheckAutoCollect();
  const auto reports = [&] {
    return std::count_if(sent.begin(), sent.end(),
                         [](const std::string& s) { return s.find("\"operate\":2") != std::string::npos; });
  };
  RunUntil([&] { return reports() > 0; }, 300);
  // The extra frames give a second, unwanted report for 202 time to turn up before the count is
  // checked.
  RunFrames(30);
  ASSERT_EQ(reports(), 1) << "only the box whose level is cleared";
  EXPECT_NE(std::find_if(sent.begin(), sent.end(), [](const std::string& s) {
              return s.find("\"id\":201") != std::string::npos;
            }),
            sent.end());
}

TEST_F(ShenGeShiLianMapTest, TheBigBoxShowsTheFirstUnclaimedRowHidesWhenAllAreClaimedAndWaitsForTheGuide) {
  StartAssets(false);
  CreateManager();
  for (int32_t clearNum : {10, 20}) {
    StaticShenGeShiLianBoxVo row;
    row.clearNum = clearNum;
    tables->staticShenGeShiLianBoxPool->datapool.push_back(row);
  }
  ShenGeShiLianMap* map = Scene();
  // Builds a fresh cell for each case. The model with its child has to be in place before Create,
  // which picks the row and decides whether the cell is visible.
  const auto bigBox = [&] {
    Engine::GameObject* go = Engine::GameObject::Create("BigBox", scene->cellTrans.Get());
    auto* cell = go->AddComponent<ShenGeShiLianBigBoxCell>();
    cell->charactorTrans = Engine::GameObject::Create("model", go->transform())->transform();
    Engine::GameObject::Create("box", cell->charactorTrans.Get());
    cell->Create(nullptr, scene.Get());
    return cell;
  };
  // With rows 10 and 20, the first one not claimed is shown. When both are claimed there is no
  // such row; the cell keeps the last one, 20, but is hidden.
  struct Case {
    const char* claimed;
    int32_t shownRow;
    bool visible;
  } cases[] = {{"[]", 10, true}, {"[10]", 20, true}, {"[10,20]", 20, false}};
  for (const Case& c : cases) {
    Respond(Trial(0, 0, {}, c.claimed));
    RunFrames(1);
    ShenGeShiLianBigBoxCell* cell = bigBox();
    ASSERT_TRUE(cell->staticShenGeShiLianBoxVo) << c.claimed;
    EXPECT_EQ(cell->staticShenGeShiLianBoxVo->clearNum, c.shownRow) << c.claimed;
    EXPECT_EQ(cell->gameObject()->activeSelf(), c.visible) << c.claimed;
    EXPECT_EQ(cell->GetTargetNode().X, cell->nowNode.X - 1);
    Engine::Object::Destroy(cell->gameObject());
  }

  // Back to nothing claimed, so the cell tapped below is a visible one with a reward to offer.
  Respond(Trial(0, 0, {}, "[]"));
  RunFrames(1);
  ShenGeShiLianBigBoxCell* cell = bigBox();
  guide.guideOpenId = 21;
  // The seam takes a pointer, so changing guideOpenId further down takes effect without setting it
  // again. Step 21 holds the box back with a tip, step 3 lets it open.
  GuideSeam::Set(&guide);
  cell->ShowClickEvent();
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{ShenGeShiLianBigBoxCell::kGuideTip});
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::ShenGeShiLianDailyBoxPanel), nullptr);
  guide.guideOpenId = 3;
  cell->ShowClickEvent();
  RunFrames(3);
  EXPECT_NE(ui->GetPanelById(PANEL_ID::ShenGeShiLianDailyBoxPanel), nullptr);
  (void)map;
}

// No rows are added, so the box pool is still the empty one from SetUp. The cell must then hide
// itself and leave its opening animation unset.
TEST_F(ShenGeShiLianMapTest, WithoutAnyBigBoxRowTheCellStaysHiddenAndPreparesNoOpening) {
  StartAssets(false);
  CreateManager();
  Scene();
  Engine::GameObject* go = Engine::GameObject::Create("BigBox", scene->cellTrans.Get());
  auto* cell = go->AddComponent<ShenGeShiLianBigBoxCell>();
  cell->Create(nullptr, scene.Get());
  RunFrames(1);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FALSE(cell->boxOpenAnim);
  EXPECT_TRUE(log->Contains("no big box row"));
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Against the scripted logic server: a box report (56 operate 2) is answered with the record
// that has it opened (1214).
TEST_F(ShenGeShiLianMapTest, TheServersAnswerToACollectedBoxTakesItsCellOffTheMap) {
  Tables({{1, {1, 2, 3}, "terrainA"}}, {{201, 1}, {202, 2}});
  // Only box reports are answered; any other message gets an empty reply. The answer lists the id
  // taken from the request as opened, so the cell that vanishes is the one that was reported, as
  // it would be with a real record.
  ScriptedLogicServer server(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
    ScriptedLogicServer::Reply reply;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_ShenGeShiLian && j.value("operate", 0) == 2)
      reply.texts.push_back(Trial(1, 0, {j.value("id", 0)}));
    return reply;
  });
  StartAssets(false);
  CreateManager();
  LinkTo(server);
  Respond(Trial(1, 0, {}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  RunFrames(2);
  ShenGeShiLianFuBen* stage = map->nowMap.Get();
  ASSERT_NE(stage->GetResourceCell(201), nullptr);
  // Standing on the free box 201 puts it in reach at once. The cell is not expected to go until
  // the server's record comes back, so the test waits for that.
  AvatarOn(4, 20);
  stage->CheckAutoCollect();
  ASSERT_TRUE(EntryTest::RunUntil([&] { return stage->GetResourceCell(201) == nullptr; }));
  EXPECT_NE(stage->GetResourceCell(202), nullptr) << "its level stands";
  int reports = 0;
  // Every trial packet on the connection is counted, whatever its operation, and each must name
  // box 201, so an extra request of another kind would fail the test too.
  for (const std::string& text : server.Received(0)) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_ShenGeShiLian) {
      ++reports;
      EXPECT_EQ(j.value("id", 0), 201);
    }
  }
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// Logs the type it is given, so the test can tell which type's dialog a cell asked for.
class RecordingRaceEnter : public RecordingScreen, public IShenGeShiLianEnterPanel {
 public:
  void Create(int32_t type) override { calls.push_back("Create " + std::to_string(type)); }
};

// A tap on an enemy's model reaches the scene through its click listener; the avatar's arrival
// runs the cell's click: at today's limit only the tip.
TEST_F(ShenGeShiLianMapTest, ATappedEnemyAtTheDailyLimitGivesTheTipOnArrival) {
  Tables({{1, {1, 2, 3}, "terrainA"}}, {{201, 1}});
  StartAssets(false);
  CreateManager();
  // 50 levels passed today is the limit, so the click that runs on arrival should end in the tip
  // and not the challenge screen.
  Respond(Trial(1, 50, {}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  RunFrames(2);
  ShenGeShiLianEnemyCell* enemy = map->nowMap->GetEnemyCell(102);
  ASSERT_NE(enemy, nullptr);
  ASSERT_EQ(enemy->charactorTrans->childCount(), 1);
  Engine::GameObject* body = enemy->charactorTrans->GetChild(0)->gameObject();
  // The scene's click listener is given the model's object, not the cell, so the model carries the
  // cell tag and the scene has to find the enemy from it.
  body->SetTag(Normal3DScene::kCellTag);
  // The move is replaced by one that reports success, so no walking takes place and the test
  // decides when the avatar arrives.
  HotFix::MethodSlot<&Normal3DScene::OnTanSuoMapMove>().Fill([](Normal3DScene*, Engine::Vector3) { return true; });
  Engine::RaycastHit hit;
  hit.point = enemy->transform()->position();
  scene->_3DClickListener->onClick(body, hit);
  EXPECT_EQ(scene->nowClickedCell.Get(), enemy);
  EXPECT_TRUE(Tips().empty()) << "nothing before the avatar arrives";
  // The arrival is raised by hand with the avatar as the one that moved; this is what makes the
  // scene run the click of the cell it remembered.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalFinishMove,
                                    Payload::Of(Engine::Ref<NormalMapCell>(avatar)));
  RunFrames(3);
  EXPECT_EQ(Tips(), std::vector<std::string>{RaceTrialCells::kLimitTip});
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::ShenGeShiLianChallengePanel), nullptr);
}

TEST_F(ShenGeShiLianMapTest, AnEnterCellShowsWhetherItsTypeIsOpenAndOpensTheEnterDialogEitherWay) {
  RecordScreen<RecordingRaceEnter>(PANEL_ID::ShenGeShiLianEnterPanel, "ShenGeShiLianEnterPanel");
  StartAssets(false);
  CreateManager();
  Scene();
  Engine::GameObject* go = Engine::GameObject::Create("Enter", scene->cellTrans.Get());
  auto* cell = go->AddComponent<ShenGeShiLianEnterCell>();
  // The type is set before Create, which looks up that type's record to decide whether groupActive
  // is shown.
  cell->type = 1;
  cell->groupActive = Engine::GameObject::Create("groupActive", go->transform());
  RunFrames(1);
  cell->Create(nullptr, scene.Get());
  EXPECT_FALSE(cell->groupActive->activeSelf()) << "no record: closed";
  // An open record of type 1 arrives after the cell was created, so the change must come from the
  // cell reacting to the response.
  Respond(Trial(0, 0, {}));
  RunFrames(2);
  EXPECT_TRUE(cell->groupActive->activeSelf()) << "refreshed by 1214";
  cell->ShowClickEvent();
  RunFrames(3);
  Engine::GameObject* enter = ui->GetPanelById(PANEL_ID::ShenGeShiLianEnterPanel);
  ASSERT_NE(enter, nullptr);
  EXPECT_EQ(enter->GetComponent<RecordingRaceEnter>()->calls, std::vector<std::string>{"Create 1"});
}

TEST_F(ShenGeShiLianMapTest, ATypeThatClosesWhileShownClosesTheListAndKeepsTheMap) {
  Tables({{1, {1, 2}, "terrainA"}, {2, {3, 4}, "terrainB"}}, {});
  RecordScreen(PANEL_ID::ShenGeShiLianListPanel, "ShenGeShiLianListPanel");
  StartAssets(false);
  CreateManager();
  // Neither map has boxes, so progress 2 shows map B, and an open record arriving now would start
  // a change.
  Respond(Trial(2, 0, {}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  RunFrames(2);
  Open(PANEL_ID::ShenGeShiLianListPanel);
  ShenGeShiLianFuBen* shown = map->nowMap.Get();
  // Written out because Trial always sends an open type. Progress and boxes are the same as before
  // and only d is false, so the closing alone accounts for what follows.
  Respond(R"({"pd":1214,"a":[{"a":1,"b":2,"c":0,"d":false,"e":0,"f":[]}],"b":[]})");
  RunFrames(3);
  EXPECT_EQ(ui->GetPanelById(PANEL_ID::ShenGeShiLianListPanel), nullptr);
  EXPECT_FALSE(map->Changing()) << "a map without boxes, but the type is closed";
  EXPECT_EQ(map->nowMap.Get(), shown);
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(ShenGeShiLianMapTest, TheHubReplacesAStageMapAndIgnoresTheTrialsResponses) {
  Tables({{1, {1, 2}, "terrainA"}, {2, {3, 4}, "terrainB"}}, {});
  AddPrefab(ShenGeShiLianMap::kMenuPath, [](Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("Menu", parent);
    // The root stays inactive while its components and fields are filled in and is activated last,
    // so nothing on it starts up with half its data.
    root->SetActive(false);
    auto* data = root->AddComponent<NormalMapData>();
    data->realSize = {1280, 939};
    data->startPos = {160, 100};
    data->mapDataPath = kMapText;
    Engine::GameObject* enter = Engine::GameObject::Create("Enter1", root->transform());
    auto* cell = enter->AddComponent<ShenGeShiLianEnterCell>();
    cell->type = 1;
    // The scene takes its cells from this list, which is why exactly one base cell is expected
    // once the hub is up.
    data->cells.emplace_back(cell);
    root->SetActive(true);
    return root;
  });
  StartAssets(false);
  CreateManager();
  Respond(Trial(2, 0, {}));
  RunFrames(1);
  ShenGeShiLianMap* map = Scene();
  map->Init(1);
  RunFrames(2);
  ASSERT_TRUE(map->nowMap);
  const Engine::Ref<ShenGeShiLianFuBen> stage(map->nowMap);
  // Type 0 stands for the hub; the trial types start at 1.
  EventCenter::instance().CallEvent(GameEventTypeDefine::ShenGeShiLianMapChange, Payload(0));
  RunFrames(2);
  EXPECT_FALSE(map->nowMap);
  EXPECT_FALSE(map->nowShenGeShiLianVo);
  EXPECT_TRUE(!stage || stage->gameObject()->IsDestroyPending());
  ASSERT_EQ(scene->baseCells.size(), 1u) << "the hub's enter cell";
  // On the stage map this response would have started a change, as map B has no boxes. The hub has
  // dropped its record, so there is nothing to compare it with.
  Respond(Trial(2, 1, {}));
  RunFrames(2);
  EXPECT_FALSE(map->Changing()) << "no record shown: nothing";
}

}  // namespace
}  // namespace Veyrun::Testing
