#include "battle/space/AstarNavMesh.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/dev/DevBattle.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"

namespace Veyrun {
namespace {

// Fixture maps (tests/fixtures/battle/maps/GameMap.csv).
constexpr int32_t kOpen8 = 1;
constexpr int32_t kOpen9 = 2;
constexpr int32_t kHoled8 = 3;  // holes (1,3), (3,5), (0,6)
constexpr int32_t kHoled9 = 4;  // holes (0,2), (2,4), (4,6)

std::shared_ptr<StaticGameMapPool> LoadMaps() {
  return Testing::LoadBattleTable<StaticGameMapPool>("maps/GameMap.csv");
}

struct Cell {
  int32_t x, y;
  bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& c) { return out << "(" << c.x << ", " << c.y << ")"; }

Cell Of(const BattleV2& v) { return {static_cast<int32_t>(v.x), static_cast<int32_t>(v.y)}; }

struct Body {
  int32_t camp = 1;
  Cell at{0, 0};
  int32_t radius = 0;
  int32_t duty = 1;
  int32_t state = 0;
  bool grabbed = false;
  bool waiting = false;
};

class NavMeshTest : public Testing::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    store = std::make_unique<StaticDataPool>();
    store->staticGameMapPool = LoadMaps();
    InitBattle();
  }
  void TearDown() override {
    store.reset();
    BattleTest::TearDown();
  }

  // A fresh battle: new centre, new map model.
  void Reset() { InitBattle(); }

  AstarNavMesh& Load(int32_t mapId) {
    control->battleMapModel->CreateInitMapData(mapId, control);
    EXPECT_EQ(control->battleMapModel->nowUseMapId, mapId);
    return *control->battleMapModel->navMesh;
  }

  BaseActive* Put(const Body& b) {
    auto f = std::make_shared<BaseActive>();
    f->battleRoleVo = std::make_shared<BattleRoleVo>();
    f->battleRoleVo->now_camp = b.camp;
    f->battleRoleVo->ActorDuty = b.duty;
    f->battleRoleVo->index = static_cast<int32_t>(centre()->activeList.size() + centre()->waitActiveList.size() + 1);
    f->stateVo = std::make_shared<StateVo>();
    f->stateVo->nowPos->x = static_cast<float>(b.at.x);
    f->stateVo->nowPos->y = static_cast<float>(b.at.y);
    f->stateVo->nowForward->y = b.camp == 1 ? 1.0f : -1.0f;
    f->stateVo->state = b.state;
    f->stateVo->ifBeiZhuaBu = b.grabbed;
    f->excRadiu = b.radius;
    f->battleControl = control;
    (b.waiting ? centre()->waitActiveList : centre()->activeList).push_back(f);
    return f.get();
  }
  BaseActive* Put(int32_t camp, Cell at, int32_t radius = 0) { return Put(Body{camp, at, radius}); }

  // Fills every walkable cell not listed in `keep` with a camp-1 fighter.
  void Fill(AstarNavMesh& mesh, const std::vector<Cell>& keep = {}) {
    for (const AstarNode& n : mesh.allList) {
      bool kept = false;
      for (const Cell& c : keep) kept = kept || (c == Cell{n.x, n.y});
      if (!n.ifDong && !kept) Put(1, {n.x, n.y});
    }
  }

  // The occupancy, rows from 0 up, joined by '/': '.' free, '#' hole, the camp's digit, or
  // 'a'/'b' for an assassin of camp 1/2 on its own cell.
  static std::string Occupancy(AstarNavMesh& mesh, int32_t rows) {
    std::string out;
    for (int32_t y = 0; y < rows; ++y) {
      if (y) out += '/';
      for (int32_t x = 0; x < 5; ++x) {
        const AstarNode* n = mesh.GetNode(x, y);
        if (!n)
          out += '?';
        else if (n->ifDong)
          out += '#';
        else if (n->tempCamp == 0)
          out += '.';
        else if (n->ifTuXi)
          out += static_cast<char>('a' + n->tempCamp - 1);
        else
          out += static_cast<char>('0' + n->tempCamp);
      }
    }
    return out;
  }

  static std::vector<Cell> Cells(const NavPath* path) {
    std::vector<Cell> out;
    for (const PathNode* p = path ? path->start.get() : nullptr; p; p = p->next.get()) out.push_back({p->x, p->y});
    return out;
  }

  std::unique_ptr<StaticDataPool> store;
};

// ---- nodes and lookups ----

TEST_F(NavMeshTest, LookupsFindOnlyWholeCellsOfTheMap) {
  AstarNavMesh& mesh = Load(kHoled8);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x, y;
    bool found;
  } cases[] = {
      {0, 0, true},
      {-0.0f, 0, true},
      {4, 7, true},
      {1, 3, true},  // a hole is a node
      {0, 8, false},
      {5, 0, false},
      {-1, 0, false},
      {2.5f, 1, false},
      {2, 0.999999f, false},
      {nan, 0, false},
      {0, std::numeric_limits<float>::infinity(), false},
  };
  for (const Case& c : cases) {
    AstarNode* node = mesh.GetNode(c.x, c.y);
    EXPECT_EQ(node != nullptr, c.found) << c.x << "," << c.y;
    if (node) {
      EXPECT_EQ((Cell{node->x, node->y}), (Cell{static_cast<int32_t>(c.x), static_cast<int32_t>(c.y)}));
    }
  }
  EXPECT_EQ(mesh.GetNode(2, 8), nullptr);
  EXPECT_EQ(mesh.GetNode(std::numeric_limits<int32_t>::max(), 0), nullptr);
  EXPECT_TRUE(mesh.GetNode(1, 3)->ifDong);
  EXPECT_FALSE(mesh.GetNode(3, 3)->ifDong);  // walk code 7
}

TEST_F(NavMeshTest, InitKeepsTheListedOrderAndLeavesOutCellsOffTheGridOrListedTwice) {
  AstarNavMesh mesh;
  Engine::LogRecorder log;
  mesh.Init({{3, 1, 1}, {0, 0, 0}, {5, 0, 1}, {3, 1, 0}, {0, 9, 1}, {4, 8, 1}}, nullptr);
  std::vector<Cell> got;
  for (const AstarNode& n : mesh.allList) got.push_back({n.x, n.y});
  EXPECT_EQ(got, (std::vector<Cell>{{3, 1}, {0, 0}, {4, 8}}));
  EXPECT_FALSE(mesh.GetNode(3, 1)->ifDong);  // the first listing counts
  EXPECT_TRUE(mesh.GetNode(0, 0)->ifDong);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 3u);
}

TEST(AstarNodeTest, DistanceIsOctileAndTruncatesTowardACell) {
  AstarNode node(1, 2);
  EXPECT_EQ(node.Distance(AstarNode(4, 3)), 34);
  EXPECT_EQ(node.Distance(AstarNode(1, 2)), 0);
  EXPECT_EQ(node.Distance(AstarNode(0, 7)), 54);
  EXPECT_EQ(node.Distance(BattleV2(2.9f, 0.5f)), 14);  // 1.9 and 1.5 truncate to 1 and 1
  EXPECT_EQ(node.Distance(BattleV2(std::numeric_limits<float>::quiet_NaN(), 2)), 0);
  // A far-off position saturates to the largest integer, and 10 × that wraps around in 32 bits.
  EXPECT_EQ(node.Distance(BattleV2(3e9f, 2)), -10);
}

TEST(AstarNodeTest, MinCostTakesLowestFThenLowestGThenTheLaterNode) {
  auto node = [](int32_t id, int32_t g, int32_t h) {
    AstarNode n(id, 0);
    n.g = g;
    n.h = h;
    return n;
  };
  struct Case {
    std::vector<AstarNode> nodes;
    int32_t want;  // x of the chosen node
  } cases[] = {
      {{node(0, 4, 6), node(1, 4, 6), node(2, 9, 3)}, 1},  // equal f and g: the later
      {{node(0, 5, 5), node(1, 4, 6)}, 1},                 // equal f: lower g
      {{node(0, 3, 7), node(1, 4, 6)}, 0},
      {{node(0, 1, 8), node(1, 0, 10), node(2, 1, 8)}, 2},
      {{node(0, 2, 2)}, 0},
  };
  AstarNavMesh mesh;
  for (Case& c : cases) {
    std::vector<AstarNode*> list;
    for (AstarNode& n : c.nodes) list.push_back(&n);
    EXPECT_EQ(mesh.MinCost(list)->x, c.want);
  }
  EXPECT_EQ(mesh.MinCost({}), nullptr);
  EXPECT_TRUE(node(0, 4, 6) > node(1, 4, 6));
  EXPECT_FALSE(node(0, 4, 6) < node(1, 3, 7));
  EXPECT_TRUE(node(0, 1, 2) < node(1, 1, 3));
}

// ---- occupancy ----

TEST_F(NavMeshTest, OccupancyMarksBodiesStatesAndTheListOrder) {
  struct Case {
    const char* name;
    int32_t map;
    std::vector<Body> bodies;
    std::string want;  // rows 0 to 5
  } cases[] = {
      {"radius 100 holds five cells", kOpen8, {{2, {2, 2}, 100}}, "...../..2../.222./..2../...../....."},
      {"radius 150 holds nine", kOpen8, {{2, {2, 2}, 150}}, "...../.222./.222./.222./...../....."},
      {"radius 84 and 144 hold less",
       kOpen8,
       {{1, {0, 1}, 84}, {2, {3, 4}, 144}},
       "...../1..../...../...2./..222/...2."},
      {"holes stay holes, edges are cut", kHoled8, {{2, {0, 3}, 150}}, "...../...../22.../2#.../22.../...#."},
      {"assassin only on its own cell", kOpen8, {{2, {2, 1}, 100, 3}}, "..2../.2b2./..2../...../...../....."},
      {"later fighter shows its camp",
       kOpen8,
       {{1, {1, 1}, 0, 3}, {2, {1, 1}}, {1, {3, 1}}, {2, {3, 1}, 0, 3}},
       "...../.2.b./...../...../...../....."},
      {"a waiting fighter marks last",
       kOpen8,
       {{1, {2, 2}, 0, 1, 0, false, true}, {2, {2, 2}, 150}},
       "...../.222./.212./.222./...../....."},
      {"waiting, whatever its state",
       kOpen8,
       {{2, {4, 0}, 0, 3, 9, false, true}},
       "....b/...../...../...../...../....."},
      {"dying: only a grabbed one occupies",
       kOpen8,
       {{1, {0, 0}, 0, 1, 8, true}, {1, {1, 0}, 0, 1, 8, false}},
       "1..../...../...../...../...../....."},
      {"wreckage never occupies", kOpen8, {{1, {0, 0}, 150, 1, 9, true}}, "...../...../...../...../...../....."},
      {"in action occupies",
       kOpen8,
       {{1, {0, 0}, 0, 1, 6}, {2, {4, 0}, 0, 1, 7}},
       "1...2/...../...../...../...../....."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(c.map);
    for (const Body& b : c.bodies) Put(b);
    mesh.InitObstacle(nullptr, nullptr);
    EXPECT_EQ(Occupancy(mesh, 6), c.want);
  }
}

TEST_F(NavMeshTest, TheTwoFightersOfAQuestionAreLeftOut) {
  AstarNavMesh& mesh = Load(kOpen8);
  BaseActive* a = Put(1, {0, 0});
  BaseActive* b = Put(2, {1, 0}, 100);
  Put(2, {4, 0});
  mesh.InitObstacle(a, b);
  EXPECT_EQ(Occupancy(mesh, 1), "....2");
  mesh.InitObstacle(nullptr, a);
  EXPECT_EQ(Occupancy(mesh, 2), "222.2/.2...");
  // One fighter named twice is left out once, all of its body with it.
  mesh.InitObstacle(b, b);
  EXPECT_EQ(Occupancy(mesh, 2), "1...2/.....");
}

TEST_F(NavMeshTest, AHeldReadingGivesEveryPairTheOccupancyOfAFreshOne) {
  AstarNavMesh& mesh = Load(kHoled8);
  // Overlapping big bodies, an assassin and two fighters sharing a cell.
  std::vector<BaseActive*> all{Put(Body{2, {2, 4}, 150}), Put(Body{1, {1, 2}, 100}), Put(Body{2, {3, 1}, 0, 3}),
                               Put(Body{1, {2, 3}, 100}), Put(Body{2, {2, 3}}),      Put(Body{1, {4, 7}})};
  all.push_back(nullptr);
  for (BaseActive* a : all) {
    for (BaseActive* b : all) {
      mesh.InitObstacle(a, b);
      const std::string fresh = Occupancy(mesh, 8);
      mesh.HoldFighters();
      mesh.InitObstacle(nullptr, nullptr);  // the reading the held passes reuse
      mesh.InitObstacle(a, b);
      const std::string held = Occupancy(mesh, 8);
      mesh.ReleaseFighters();
      EXPECT_EQ(held, fresh);
    }
  }
}

// The path step's questions read the occupancy as cell bits and leave the nodes alone; with the
// occupancy pass replaced (here by a script that declines, so the pass itself still runs) they
// go through the nodes. Both ways answer alike, on random grids of fighters of every kind.
TEST_F(NavMeshTest, TheStepQuestionsAnswerOnTheCellsAsOnTheNodes) {
  HotFix::RegisteredSlot* pass = HotFix::Registry::Instance().Find("AstarNavMesh.InitObstacle").front();
  struct Clear {
    HotFix::RegisteredSlot* slot;
    ~Clear() { slot->Clear(); }
  } clear{pass};
  Engine::LogRecorder log;
  std::mt19937 random(55);
  auto pick = [&](uint32_t n) { return static_cast<int32_t>(random() % n); };
  const int32_t maps[] = {kOpen8, kOpen9, kHoled8, kHoled9};
  const int32_t radii[] = {0, 0, 0, 84, 85, 100, 144, 145, 150};
  const int32_t states[] = {0, 0, 0, 5, 8, 9};
  for (int32_t round = 0; round < 40; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    Reset();
    AstarNavMesh& mesh = Load(maps[pick(4)]);
    std::vector<BaseActive*> fighters;
    for (int32_t n = 2 + pick(14); n > 0; --n) {
      // Now and then off the grid, on a hole, of camp 0, or sharing a cell.
      Body b{pick(8) == 0 ? 0 : 1 + pick(2), {pick(7) - 1, pick(11) - 1}, radii[pick(9)], pick(4) == 0 ? 3 : 1,
             states[pick(6)], pick(2) == 0, pick(8) == 0};
      fighters.push_back(Put(b));
    }
    fighters.push_back(nullptr);
    auto ask = [&] {
      std::vector<int32_t> answers;
      for (BaseActive* a : fighters) {
        for (BaseActive* b : fighters) {
          for (bool nearBoss : {false, true}) {
            BattleV2 cell(-7, -7);
            answers.push_back(mesh.NextPathCell(a, b, nearBoss, cell) ? static_cast<int32_t>(cell.x * 10 + cell.y) : -1);
          }
        }
        for (int32_t x = -1; x <= 5; ++x)
          for (int32_t y = -1; y <= 9; ++y)
            answers.push_back(mesh.FindThisPosIfCouldMove(a, BattleV2(static_cast<float>(x), static_cast<float>(y))));
        answers.push_back(mesh.FindThisPosIfCouldMove(a, BattleV2(1.5f, 2)));
      }
      return answers;
    };
    // Half the rounds within one held reading.
    const bool held = round % 2 == 1;
    if (held) mesh.HoldFighters();
    const std::vector<int32_t> onCells = ask();
    std::vector<bool> couldStep;
    for (BaseActive* a : fighters) couldStep.push_back(mesh.CouldStep(a));
    if (held) mesh.ReleaseFighters();
    ASSERT_TRUE(pass->FillDynamic([](auto) -> std::optional<HotFix::DynamicValue> { return std::nullopt; }));
    const std::vector<int32_t> onNodes = ask();
    // Replaced, the step is always asked.
    for (BaseActive* a : fighters) EXPECT_TRUE(mesh.CouldStep(a));
    pass->Clear();
    EXPECT_EQ(onCells, onNodes);
    // A fighter on a cell could step exactly when its body fits on a cell a step away.
    for (size_t i = 0; i + 1 < fighters.size(); ++i) {
      const BattleV2& at = *fighters[i]->stateVo->nowPos;
      if (!mesh.GetNode(at)) continue;
      bool fits = false;
      for (int32_t dx = -1; dx <= 1; ++dx)
        for (int32_t dy = -1; dy <= 1; ++dy)
          fits = fits || ((dx || dy) && mesh.FindThisPosIfCouldMove(fighters[i], BattleV2(at.x + dx, at.y + dy)));
      EXPECT_EQ(couldStep[i], fits) << "fighter " << i;
    }
  }
  // Builds with assertions check every shortcut against the nodes, and log what differs.
  EXPECT_EQ(log.Count("battle grid"), 0u);
}

// A reading that finds the fighters as the last one saw them keeps its marks; every change a
// mark depends on reaches the next question, as a fresh mesh on the same battle sees it.
TEST_F(NavMeshTest, EveryChangeAMarkDependsOnReachesTheNextQuestion) {
  Engine::LogRecorder log;
  std::vector<BaseActive*> f;
  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"a step in place", [&] { f[1]->stateVo->nowPos->x = 3; }},
      {"a new position", [&] { f[1]->stateVo->nowPos = BattleV2::New(2, 5); }},
      {"a wreck", [&] { f[2]->stateVo->state = 9; }},
      {"dying", [&] { f[2]->stateVo->state = 8; }},
      {"dying and grabbed", [&] { f[3]->stateVo->ifBeiZhuaBu = true; }},
      {"another camp", [&] { f[2]->battleRoleVo->now_camp = 1; }},
      {"an assassin", [&] { f[2]->battleRoleVo->ActorDuty = 3; }},
      {"a body of a cross", [&] { f[1]->excRadiu = 85; }},
      {"a body of a block", [&] { f[5]->excRadiu = 145; }},
      {"no body", [&] { f[5]->excRadiu = 84; }},
      // Two of one cell, each of its own camp: the later marks last.
      {"the list order", [&] { std::swap(centre()->activeList[4], centre()->activeList[6]); }},
      {"to the waiting list",
       [&] {
         centre()->waitActiveList.push_back(centre()->activeList[5]);
         centre()->activeList.erase(centre()->activeList.begin() + 5);
       }},
      {"one fewer", [&] { centre()->activeList.erase(centre()->activeList.begin() + 1); }},
      {"one more", [&] { Put(2, {2, 2}); }},
      {"a waiting one moves", [&] { f[7]->stateVo->nowPos->y = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(kHoled8);
    f = {Put(1, {0, 0}),     Put(2, {1, 2}), Put(2, {2, 1}), Put(Body{2, {0, 2}, 0, 1, 8}),
         Put(2, {2, 3}),     Put(2, {3, 4}, 100), Put(1, {2, 3}), Put(Body{1, {4, 6}, 0, 1, 0, false, true}),
         Put(2, {2, 6})};
    // Two movers toward one target, and the occupancy. The last mover's steps are asked first as
    // well, so the next reading starts where this one ended.
    auto ask = [&](AstarNavMesh& m) {
      std::vector<int32_t> answers;
      auto step = [&](BaseActive* a) {
        BattleV2 cell(-7, -7);
        answers.push_back(m.NextPathCell(a, f[8], false, cell) ? static_cast<int32_t>(cell.x * 10 + cell.y) : -1);
      };
      step(f[6]);
      for (BaseActive* a : {f[0], f[6]}) {
        step(a);
        answers.push_back(m.CouldStep(a));
        for (const AstarNode& n : m.allList)
          answers.push_back(m.FindThisPosIfCouldMove(a, BattleV2(static_cast<float>(n.x), static_cast<float>(n.y))));
      }
      m.InitObstacle(nullptr, nullptr);
      for (char o : Occupancy(m, 8)) answers.push_back(o);
      return answers;
    };
    const std::vector<int32_t> before = ask(mesh);
    c.change();
    std::vector<AstarNavMesh::MapCell> cells;
    for (const AstarNode& n : mesh.allList) cells.push_back({n.x, n.y, n.ifDong ? 0 : 1});
    AstarNavMesh fresh;
    fresh.Init(cells, control);
    const std::vector<int32_t> after = ask(mesh);
    EXPECT_EQ(after, ask(fresh));
    EXPECT_NE(after, before);
  }
  // Builds with assertions check every shortcut against the nodes, and log what differs.
  EXPECT_EQ(log.Count("battle grid"), 0u);
}

// Builds with assertions check every shortcut of the path step against the nodes while a battle
// runs, and log what differs: the real-skill battles of 7 and 20 a side log nothing.
class PathStepBattleTest : public Testing::BattleTest {};

TEST_F(PathStepBattleTest, RealSkillBattlesFindNoShortcutAtOddsWithTheNodes) {
#ifdef NDEBUG
  GTEST_SKIP() << "the checks are built with assertions only";
#endif
  UseFixtureToughness();
  Engine::LogRecorder log;
  for (int32_t perSide : {7, 20}) {
    DevBattle::Spec spec;
    spec.perSide = perSide;
    spec.realSkills = true;
    DevBattle::Build(*control, spec);
    control->StartZhanDou(1);
    while (centre()->IFWorking()) centre()->UpdateOnFrame();
    EXPECT_NE(centre()->nowShengFuState, 0);
  }
  EXPECT_EQ(log.Count("battle grid"), 0u);
}

// ---- paths ----

TEST_F(NavMeshTest, PathsRunFromTheMoversCellToItsTargets) {
  struct Case {
    const char* name;
    Cell from, to;
    std::vector<Cell> blockers;
    bool nearBoss;
    std::vector<Cell> want;
    int32_t map = kOpen8;
  } cases[] = {
      {"adjacent", {2, 1}, {2, 2}, {}, false, {{2, 1}, {2, 2}}},
      {"same cell", {2, 1}, {2, 1}, {}, false, {{2, 1}}},
      {"straight line", {0, 0}, {0, 3}, {}, false, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"diagonal", {0, 0}, {2, 2}, {}, false, {{0, 0}, {1, 1}, {2, 2}}},
      // Equal f and g: the later of (0, 1) and (1, 0) is expanded first and leads the path.
      {"diagonal without diagonals", {0, 0}, {1, 1}, {}, true, {{0, 0}, {1, 0}, {1, 1}}},
      // Boxed in on four sides: out over a free diagonal. Equal f and g at the first step
      // expand the later node, (1, 3), first; equal f then the lower g, (3, 3), whose path wins.
      {"free diagonal out of a box",
       {2, 2},
       {2, 5},
       {{2, 3}, {2, 1}, {1, 2}, {3, 2}},
       false,
       {{2, 2}, {3, 3}, {3, 4}, {2, 5}}},
      {"box without diagonals", {2, 2}, {2, 5}, {{2, 3}, {2, 1}, {1, 2}, {3, 2}}, true, {}},
      {"around a wall",
       {0, 2},
       {0, 4},
       {{0, 3}, {1, 3}, {2, 3}, {3, 3}},
       true,
       {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 4}}},
      {"walled off", {0, 2}, {0, 4}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}, false, {}},
      // A hole is a node: a search may start there, but never enters one unless both share it.
      {"from a hole", {1, 3}, {1, 6}, {}, false, {{1, 3}, {1, 4}, {1, 5}, {1, 6}}, kHoled8},
      {"to a hole", {1, 1}, {1, 3}, {}, false, {}, kHoled8},
      {"on one hole together", {1, 3}, {1, 3}, {}, false, {{1, 3}}, kHoled8},
      // A cell off the map has no node.
      {"from past the last row", {2, 8}, {2, 6}, {}, false, {}},
      {"to past the last row", {2, 6}, {2, 8}, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(c.map);
    BaseActive* mover = Put(1, c.from);
    BaseActive* target = Put(2, c.to);
    for (const Cell& b : c.blockers) Put(2, b);
    EXPECT_EQ(Cells(mesh.GetPath(mover, target, c.nearBoss).get()), c.want);
  }
}

TEST_F(NavMeshTest, TheNextPathCellIsThePathsSecondCell) {
  for (int32_t map : {kOpen8, kHoled8, kHoled9}) {
    for (Cell from : {Cell{0, 0}, Cell{2, 1}, Cell{4, 0}}) {
      for (Cell to : {Cell{0, 7}, Cell{2, 6}, Cell{3, 4}, Cell{1, 1}, Cell{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "map " << map << " from " << from.x << "," << from.y << " to " << to.x << ","
                                        << to.y);
        Reset();
        AstarNavMesh& mesh = Load(map);
        BaseActive* atk = Put(1, from);
        BaseActive* target = Put(2, to, 100);
        Put(2, {2, 3}, 150);
        for (bool nearBoss : {false, true}) {
          const std::vector<Cell> path = Cells(mesh.GetPath(atk, target, nearBoss).get());
          BattleV2 next;
          const bool found = mesh.NextPathCell(atk, target, nearBoss, next);
          EXPECT_EQ(found, path.size() >= 2);
          if (found && path.size() >= 2) {
            EXPECT_EQ((Cell{static_cast<int32_t>(next.x), static_cast<int32_t>(next.y)}), path[1]);
          }
        }
      }
    }
  }
}

TEST_F(NavMeshTest, HolesAreNeverEnteredAndStalePathsNeverMatter) {
  AstarNavMesh& mesh = Load(kHoled9);
  BaseActive* mover = Put(1, {2, 3});
  BaseActive* target = Put(2, {2, 5});
  // (2, 4) is a hole; of the two equal diagonals round it the later, (1, 4), is expanded first.
  const std::vector<Cell> want{{2, 3}, {1, 4}, {2, 5}};
  EXPECT_EQ(Cells(mesh.GetPath(mover, target, false).get()), want);
  EXPECT_EQ(Cells(mesh.GetPath(target, mover, false).get()), (std::vector<Cell>{{2, 5}, {1, 4}, {2, 3}}));
  EXPECT_EQ(Cells(mesh.GetPath(mover, target, false).get()), want);
  EXPECT_EQ(Cells(mesh.GetPath(mover, target, true).get()).size(), 5u);
}

// ---- bodies ----

TEST_F(NavMeshTest, ABodyFitsWhereItsCellsAreFreeOrOffTheMap) {
  struct Case {
    const char* name;
    int32_t radius;
    Cell pos;
    bool fits;
  } cases[] = {
      {"radius 85 beside a hole on its left", 85, {2, 3}, false},
      {"radius 84 there", 84, {2, 3}, true},
      {"a hole on the corner, radius 100", 100, {2, 4}, true},
      {"a hole on the corner, radius 145", 145, {2, 4}, false},
      {"on the hole itself", 0, {1, 3}, false},
      {"the grid's corner, radius 150", 150, {0, 0}, true},
      {"the target's cell beside it", 100, {4, 2}, false},
      {"beside the target's corner", 100, {3, 0}, true},
      {"the target's corner, radius 150", 150, {3, 0}, false},
      {"off the map", 0, {2, 8}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(kHoled8);
    // The mover stands inside its own block: it never stops itself.
    BaseActive* mover = Put(1, {c.pos.x == 0 ? 1 : c.pos.x, c.pos.y}, c.radius);
    Put(2, {4, 1});
    EXPECT_EQ(mesh.FindThisPosIfCouldMove(mover, BattleV2(static_cast<float>(c.pos.x), static_cast<float>(c.pos.y))),
              c.fits);
  }
}

// ---- steps when no path exists ----

TEST_F(NavMeshTest, TheNoWayStepTakesTheFirstNearestFreeNeighbourUnlessStandingIsCloser) {
  struct Case {
    const char* name;
    Cell center;
    BattleV2 end;
    std::vector<Cell> blockers;
    Cell want;
    bool stays;  // the answer is the centre object itself
  } cases[] = {
      {"toward the goal", {2, 2}, {2, 5}, {}, {2, 3}, false},
      {"a tie moves", {2, 2}, {2, 2.9f}, {}, {2, 3}, false},
      {"the nearest free neighbour", {2, 2}, {4, 2.5f}, {{3, 2}}, {2, 3}, false},
      {"first of equal neighbours", {2, 2}, {3, 3}, {}, {2, 3}, false},
      {"the next when the first is taken", {2, 2}, {3, 3}, {{2, 3}}, {3, 2}, false},
      {"standing is closer", {2, 2}, {2, 5}, {{2, 3}}, {2, 2}, true},
      {"boxed in", {2, 2}, {2, 5}, {{2, 3}, {2, 1}, {1, 2}, {3, 2}}, {2, 2}, true},
      {"the one free side", {2, 2}, {3, 2}, {{2, 3}, {2, 1}, {1, 2}}, {3, 2}, false},
      {"beside a hole", {1, 2}, {1, 4}, {}, {1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(kHoled8);
    BaseActive* mover = Put(1, c.center);
    for (const Cell& b : c.blockers) Put(2, b);
    std::shared_ptr<BattleV2> center = mover->stateVo->nowPos;
    std::shared_ptr<BattleV2> got = mesh.GetNextPosWhenNoWay(center, c.end);
    EXPECT_EQ(Of(*got), c.want);
    EXPECT_EQ(got == center, c.stays);
  }
}

// ---- the opening leap ----

TEST_F(NavMeshTest, TheLeapLandsOnTheFarthestFreeCellOfTheColumn) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    int32_t map;
    int32_t camp;
    BattleV2 start;
    std::vector<Body> others;
    Cell want;
  } cases[] = {
      {"onto an enemy assassin in row 7", kOpen8, 1, {3, 2}, {{2, {3, 7}, 0, 3}}, {3, 7}},
      {"short of an enemy warrior", kOpen8, 1, {3, 2}, {{2, {3, 7}}}, {3, 6}},
      {"not onto a friendly assassin", kOpen8, 1, {3, 2}, {{1, {3, 7}, 0, 3}}, {3, 6}},
      {"row 7 also on nine rows", kOpen9, 1, {3, 2}, {}, {3, 7}},
      {"over a hole", kHoled8, 1, {0, 2}, {{2, {0, 7}}}, {0, 5}},
      {"a full column: its own cell", kOpen8, 1, {1, 5}, {{2, {1, 6}}, {2, {1, 7}}}, {1, 5}},
      {"camp 2 on row 0 stays", kOpen8, 2, {2, 0}, {}, {2, 0}},
      {"camp 2 from row 6", kOpen8, 2, {2, 6}, {{1, {2, 0}}, {1, {2, 1}, 0, 3}}, {2, 1}},
      {"camp 2 onto an assassin", kOpen8, 2, {2, 6}, {{1, {2, 0}, 0, 3}}, {2, 0}},
      {"camp 1 from far below", kOpen8, 1, {4, -1e30f}, {}, {4, 7}},
      {"camp 1 from minus infinity", kOpen8, 1, {4, -inf}, {{2, {4, 7}}}, {4, 6}},
      {"camp 1 from beyond row 7", kOpen9, 1, {4, 8}, {}, {4, 8}},
      {"camp 2 from far above", kOpen8, 2, {4, 1e30f}, {{1, {4, 0}}}, {4, 1}},
      {"camp 2 from infinity", kOpen8, 2, {4, inf}, {}, {4, 0}},
      {"no column", kOpen8, 1, {1.5f, 2}, {}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(c.map);
    if (std::isfinite(c.start.y) && std::abs(c.start.y) < 9) Put(c.camp, Of(c.start));
    for (const Body& b : c.others) Put(b);
    std::shared_ptr<BattleV2> got = mesh.GetJumpPosByStartPos(c.start, c.camp, true);
    if (c.start.x == 1.5f) {
      EXPECT_EQ(got->x, 1.5f);
      EXPECT_EQ(got->y, 2.0f);
    } else {
      EXPECT_EQ(Of(*got), c.want);
    }
  }
  // A far-off start row keeps its copy when nothing qualifies.
  std::shared_ptr<BattleV2> far = Load(kOpen8).GetJumpPosByStartPos(BattleV2(7, -1e30f), 1, false);
  EXPECT_EQ(far->y, -1e30f);
}

// ---- free cells ----

TEST_F(NavMeshTest, TheSummonCellIsTheNearestAndReplacesOnlyAtAnExactlyEqualAngle) {
  AstarNavMesh& mesh = Load(kOpen8);
  // The target's block and four cells two away are taken, leaving eight cells at squared
  // distance 5. Of those, in map order, (0, 4) comes first; (1, 3) replaces it because its
  // angle is exactly the same once the angle query reads the target's x for its y: both
  // directions are (2 − x, 2 − y) = (1, −1) and (2, −2).
  Put(2, {2, 5}, 150);
  for (Cell c : {Cell{2, 3}, Cell{2, 7}, Cell{0, 5}, Cell{4, 5}}) Put(2, c);
  EXPECT_EQ(Of(*mesh.GetZhaoHuanPosV2(BattleV2(2, 5), BattleV2(0, 1))), (Cell{1, 3}));
  // A free target cell is its own nearest.
  EXPECT_EQ(Of(*mesh.GetZhaoHuanPosV2(BattleV2(0, 0), BattleV2(0, 1))), (Cell{0, 0}));
}

TEST_F(NavMeshTest, TheNearestFreeCellBreaksTiesByTheSmallerAngleThenMapOrder) {
  struct Case {
    BattleV2 fow;
    Cell want;
  } cases[] = {
      {{0, 1}, {2, 6}},                                                          // straight ahead
      {{1, 0}, {3, 5}}, {{0, -1}, {2, 4}}, {{-1, 0}, {1, 5}}, {{0, 0}, {3, 5}},  // a zero facing measures from +x
  };
  for (const Case& c : cases) {
    Reset();
    AstarNavMesh& mesh = Load(kOpen8);
    Put(2, {2, 5});
    EXPECT_EQ(Of(*mesh.GetZuiJinKongGeByOldPos(BattleV2(2, 5), c.fow)), c.want) << c.fow.x << "," << c.fow.y;
  }
  Reset();
  AstarNavMesh& mesh = Load(kOpen8);
  BattleV2 old(1, 1);
  std::shared_ptr<BattleV2> same = mesh.GetZuiJinKongGeByOldPos(old, BattleV2(0, 1));
  EXPECT_EQ(Of(*same), (Cell{1, 1}));
  EXPECT_NE(same.get(), &old);
}

TEST_F(NavMeshTest, WithNoFreeCellTheCellQuestionsAnswerNoCell) {
  for (int32_t map : {kHoled8, kHoled9}) {
    SCOPED_TRACE(map);
    Reset();
    AstarNavMesh& mesh = Load(map);
    Fill(mesh);
    const std::vector<std::pair<const char*, std::shared_ptr<BattleV2>>> answers = {
        {"summon", mesh.GetZhaoHuanPosV2(BattleV2(2, 2), BattleV2(0, 1))},
        {"nearest free", mesh.GetZuiJinKongGeByOldPos(BattleV2(2, 2), BattleV2(0, 1))},
        {"most crowded", mesh.GetPosMaxNeighborNumCamp(1)},
        {"back edge 1", mesh.GetLastPosByCamp(1)},
        {"back edge 2", mesh.GetLastPosByCamp(2)},
    };
    for (const auto& [name, v] : answers) {
      EXPECT_EQ(v->x, -1.0f) << name;
      EXPECT_EQ(v->y, 0.0f) << name;
      EXPECT_NE(v, BattleV2::left()) << name;  // a copy, never the constant
    }
  }
}

TEST_F(NavMeshTest, TheBackEdgeScansFortyOrFortyFiveCellsInRowOrder) {
  struct Case {
    const char* name;
    int32_t map;
    int32_t forcedLength;  // 0: the loaded map's
    int32_t camp;
    std::vector<Cell> keep;  // cells left free; every other cell taken
    Cell want;
  } cases[] = {
      {"camp 1 from the first cell", kOpen8, 0, 1, {}, {0, 0}},
      {"camp 2 from the last of 40", kOpen8, 0, 2, {}, {4, 7}},
      {"camp 2 from the last of 45", kOpen9, 0, 2, {}, {4, 8}},
      {"row order, not map order", kOpen8, 0, 1, {{0, 1}, {1, 0}}, {1, 0}},
      {"the 45th cell on 9 rows", kOpen9, 0, 1, {{4, 8}}, {4, 8}},
      {"the 45th cell unscanned on 8", kOpen9, 8, 1, {{4, 8}}, {-1, 0}},
      {"the 41st cell scanned on any other length", kOpen9, 6, 2, {{0, 8}, {4, 7}}, {0, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(c.map);
    if (c.forcedLength) control->battleMapModel->now_L = c.forcedLength;
    if (!c.keep.empty()) Fill(mesh, c.keep);
    EXPECT_EQ(Of(*mesh.GetLastPosByCamp(c.camp)), c.want);
  }
}

// ---- counts ----

TEST_F(NavMeshTest, TheMostCrowdedFreeCellScansEachCampFromItsOwnSide) {
  struct Case {
    int32_t camp;
    int32_t map;
    Cell want;
  } cases[] = {
      {2, kOpen8, {1, 3}},  // columns 0 to 4: the first cell with two neighbours
      {1, kOpen8, {3, 3}},  // columns 4 to 0
      {3, kOpen8, {3, 3}},  // any other camp counts camp 1
  };
  for (const Case& c : cases) {
    Reset();
    AstarNavMesh& mesh = Load(c.map);
    const int32_t counted = c.camp == 2 ? 2 : 1;
    Put(counted, {2, 2});
    Put(counted, {2, 4});
    EXPECT_EQ(Of(*mesh.GetPosMaxNeighborNumCamp(c.camp)), c.want) << c.camp;
    EXPECT_EQ(mesh.GetNeighborNumByPosCamp(2, 3, counted), 2);
    EXPECT_EQ(mesh.GetNeighborNumByPosCamp(2, 2, counted), -1);  // taken
    EXPECT_EQ(mesh.GetNeighborNumByPosCamp(2, 9, counted), -1);  // missing
  }
  // With no fighter of the camp, the first free cell of the scan: camp 2 starts at row L.
  Reset();
  EXPECT_EQ(Of(*Load(kOpen9).GetPosMaxNeighborNumCamp(2)), (Cell{0, 8}));
  EXPECT_EQ(Of(*Load(kHoled8).GetPosMaxNeighborNumCamp(1)), (Cell{4, 0}));
  // A map length past the grid scans from the grid's last row: rows beyond it count −1 and
  // never win, so the answers are those of 9 rows, and the scan ends.
  Reset();
  AstarNavMesh& nine = Load(kOpen9);
  control->battleMapModel->now_L = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(Of(*nine.GetPosMaxNeighborNumCamp(2)), (Cell{0, 8}));
  EXPECT_EQ(Of(*nine.GetPosMaxNeighborNumCamp(1)), (Cell{4, 0}));
}

TEST_F(NavMeshTest, TheAreaCentreIsTheCellInRangeWithTheFullestBlock) {
  struct Case {
    const char* name;
    int32_t map;
    int32_t camp;
    BattleV2 pos;
    int32_t skiDes;
    std::vector<Body> bodies;
    Cell want;
  } cases[] = {
      {"no cell in range: pos", kOpen8, 2, {2, -5}, 100, {}, {2, -5}},
      {"in range, nobody: first of the scan", kOpen8, 2, {2, 3}, 100, {}, {1, 3}},
      {"the other side's scan", kOpen8, 1, {2, 3}, 100, {}, {3, 3}},
      {"the fullest block", kOpen8, 2, {2, 3}, 150, {{2, {3, 4}}, {2, {3, 5}}, {1, {1, 3}}}, {2, 4}},
      {"counting camp 1", kOpen8, 1, {2, 3}, 150, {{1, {1, 2}}, {2, {3, 4}}}, {2, 2}},
      {"only rows 0 to 7 on nine rows", kOpen9, 2, {2, 8}, 100, {{2, {2, 8}}}, {2, 7}},
      {"a hole's block counts around it", kHoled8, 2, {1, 4}, 100, {{2, {0, 3}}, {2, {2, 2}}}, {1, 3}},
      // 50000² wraps around to a negative product: every cell is farther.
      {"a huge range wraps", kOpen8, 2, {2, 3}, 50000, {{2, {2, 3}}}, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(c.map);
    for (const Body& b : c.bodies) Put(b);
    std::shared_ptr<BattleV2> got = mesh.GetGreatAOEPosByEnemyCamp(c.camp, c.pos, c.skiDes);
    EXPECT_EQ(got->x, static_cast<float>(c.want.x));
    EXPECT_EQ(got->y, static_cast<float>(c.want.y));
  }
  Reset();
  AstarNavMesh& mesh = Load(kHoled8);
  Put(2, {0, 3});
  Put(2, {1, 2});
  mesh.InitObstacle(nullptr, nullptr);
  EXPECT_EQ(mesh.GetJiuGongGeMuBiaoShu(BattleV2(1, 3), 2), 2);  // a hole centre, its block counted
  EXPECT_EQ(mesh.GetJiuGongGeMuBiaoShu(BattleV2(0, 3), 2), 2);  // the centre itself counts
  EXPECT_EQ(mesh.GetJiuGongGeMuBiaoShu(BattleV2(0, 8), 2), -1);
}

// ---- fighters on a hole or off the map ----

// A hole is a node like any other: a fighter on one marks it, searches from it and steps off it.
// A cell off the map has no node, but a big body there still marks its neighbours on the map.
TEST_F(NavMeshTest, AFighterOnAHoleOrOffTheMapMarksTheCellsOfTheMapItCovers) {
  struct Mark {
    int32_t x, y, camp;
    bool tuXi;
    bool operator==(const Mark&) const = default;
  };
  struct Case {
    const char* name;
    Body body;
    std::vector<Mark> want;  // in map order
  } cases[] = {
      {"radius 0 on a hole", {2, {1, 3}, 0}, {{1, 3, 2, false}}},
      {"an assassin on a hole", {1, {1, 3}, 0, 3}, {{1, 3, 1, true}}},
      {"radius 100 on a hole",
       {2, {1, 3}, 100},
       {{0, 3, 2, false}, {1, 2, 2, false}, {1, 3, 2, false}, {1, 4, 2, false}, {2, 3, 2, false}}},
      {"radius 150 on a hole",
       {2, {1, 3}, 150},
       {{0, 2, 2, false},
        {0, 3, 2, false},
        {0, 4, 2, false},
        {1, 2, 2, false},
        {1, 3, 2, false},
        {1, 4, 2, false},
        {2, 2, 2, false},
        {2, 3, 2, false},
        {2, 4, 2, false}}},
      {"waiting on a hole", {1, {3, 5}, 150, 1, 0, false, true}, {{3, 5, 1, false}}},
      {"radius 0 past the last row", {2, {2, 8}, 0}, {}},
      {"radius 100 past the last row", {2, {2, 8}, 100}, {{2, 7, 2, false}}},
      {"radius 150 past the last row", {2, {2, 8}, 150}, {{1, 7, 2, false}, {2, 7, 2, false}, {3, 7, 2, false}}},
      {"radius 150 left of the first column",
       {1, {-1, 3}, 150},
       {{0, 2, 1, false}, {0, 3, 1, false}, {0, 4, 1, false}}},
      {"radius 100 two rows past the map", {2, {2, 9}, 100}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(kHoled8);
    Put(c.body);
    mesh.InitObstacle(nullptr, nullptr);
    std::vector<Mark> got;
    for (const AstarNode& n : mesh.allList)
      if (n.tempCamp != 0) got.push_back({n.x, n.y, n.tempCamp, n.ifTuXi});
    EXPECT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size() && i < c.want.size(); ++i) {
      EXPECT_TRUE(got[i] == c.want[i]) << "mark " << i << ": (" << got[i].x << ", " << got[i].y << ") camp "
                                       << got[i].camp << (got[i].tuXi ? " assassin" : "");
    }
  }
}

TEST_F(NavMeshTest, TheNoWayStepLeavesAHoleAndStaysOffTheMapLoggedOnce) {
  struct Case {
    const char* name;
    Body mover;
    BattleV2 end;
    Cell want;
    bool stays;  // the answer is the centre object itself
  } cases[] = {
      {"radius 0 off a hole", {2, {1, 3}, 0}, {1, 6}, {1, 4}, false},
      // Its own body marks the four cells around the hole.
      {"radius 100 boxed in by its own body", {2, {1, 3}, 100}, {1, 6}, {1, 3}, true},
      // The rules measure the mover's own cell, which has no node: it stays.
      {"past the last row, beside a free cell", {2, {2, 8}, 0}, {2, 0}, {2, 8}, true},
      {"far off the map, no cell beside it", {2, {7, 0}, 0}, {2, 0}, {7, 0}, true},
  };
  Engine::LogRecorder log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    AstarNavMesh& mesh = Load(kHoled8);
    BaseActive* mover = Put(c.mover);
    std::shared_ptr<BattleV2> center = mover->stateVo->nowPos;
    for (int i = 0; i < 3; ++i) {
      std::shared_ptr<BattleV2> got = mesh.GetNextPosWhenNoWay(center, c.end);
      EXPECT_EQ(Of(*got), c.want);
      EXPECT_EQ(got == center, c.stays);
    }
  }
  // Only the step that would measure a missing node is logged, once for its map.
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  EXPECT_EQ(log.Count("no-way step from (2.000000, 8.000000)"), 1u);
}

}  // namespace
}  // namespace Veyrun
