// Movement signals of a map event on a 64 × 48 grid of 32 × 24 cells whose column 50 is a wall
// from row 0 to 40: the timeline's own movement behaviours send them, the event's handlers walk,
// place and turn the cells and pause and resume its player; fixed steps of 0.02 s, one a frame.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/cells/CellMoveFixture.h"
#include "framework/effects/timeline/MoveToNodeInfo.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/effects/timeline/MoveToNodePlayableBehaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using Engine::Vector2;
using Engine::Vector3;

// Fixture for movement signals. SetUp writes the map as text and points the model at it; Start
// then loads the world and puts a director and a TanSuo3DCellAnim on one object. That object is
// the owner named in each signal, by which the event knows its own signals from those of other
// timelines. Tests call Start first, then place cells with Cell or Avatar, send with Single or
// Group, and step time while reading the event's counters and pending entries.
class CellAnimMoveTest : public CellMoveTest {
 public:
  static constexpr int32_t kSignalMap = 10;
  static constexpr int32_t kW = 64;
  static constexpr int32_t kH = 48;
  static constexpr int32_t kWallX = 50;
  static constexpr int32_t kWallEnd = 40;  // last walled row
  // Longer than the timeline plays in any of these tests, so a director found stopped was paused
  // and did not run out.
  static constexpr double kDuration = 30;

  void SetUp() override {
    CellMoveTest::SetUp();
    std::string cells;
    // Row by row: cell (x, y) is character y * 64 + x, so the wall starts at character 50 and ends
    // at 40 * 64 + 50 = 2610. Rows 41 to 47 stay open and are the way round it.
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x) cells += x == kWallX && y <= kWallEnd ? '1' : '0';
    // The asset, the table row naming "forest/signal" and the model's map id belong together and
    // must all be in place before Load runs in Start.
    AddAsset("MapData/forest/signal.txt", Assets::AssetKind::Text, "64#48\r\n32#24\r\n" + cells + "\r\n\r\n\r\n");
    maps->datapool.push_back(Row(kSignalMap, "forest/signal", {64, 32}));
    model->nowMapId = kSignalMap;
    model->nowMap->mapId = kSignalMap;
    // With cells of 32 × 24 this is the centre of column 2, row 2, counted from 0: 2 * 32 + 16 =
    // 80 and 2 * 24 + 12 = 60.
    model->nowPos = {80, 60};
  }


  // The world, and an event timeline of 30 s holding on its end, playing, its handlers heard.
  void Start() {
    Load();
    Engine::GameObject* go = Engine::GameObject::Create("Event");
    timeline = go;
    auto asset = std::make_shared<Engine::TimelineAsset>();
    auto track = std::make_shared<Engine::TrackAsset>(
        "Map_a", Engine::TimelineTargetType::Of(Engine::TimelineTargetType::Kind::Transform));
    track->clips.push_back({0, kDuration, nullptr});
    asset->tracks.push_back(track);
    auto* player = go->AddComponent<Engine::PlayableDirector>();
    // Kept from starting by itself, since signals and time should count from the Play call at the
    // end of Start.
    player->playOnAwake = false;
    player->extrapolationMode = Engine::DirectorWrapMode::Hold;
    player->SetPlayableAsset(asset);
    anim = go->AddComponent<TanSuo3DCellAnim>();
    // Create is not called on this event: director and map are set by hand, so no start condition
    // takes part in these tests.
    anim->director = player;
    anim->tansuoMap = scene.Get();
    // The event's first frame registers its handlers.
    Steps(1);
    // Played after the frame that registers the handlers, so time counts from here: ten steps
    // later it reads 10 * kStep.
    player->Play();
  }

  // A registered NPC standing on a node, carrying a track name.
  TanSuo3DNPCCell* Cell(const std::string& trackName, Node at) {
    TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(at.X, at.Y), trackName);
    auto row = std::make_shared<StaticTanSuoItemVo>();
    row->trackName = trackName;
    npc->staticTanSuoItemVo = row;
    // Put into the list directly instead of through AddCell, because this event was given no row
    // and has no number of cells to wait for.
    anim->cells.emplace_back(npc);
    return npc;
  }

  // Needs Start first, as the avatar belongs to the loaded scene. Without one it fails an
  // expectation and returns null, so callers that use the result must assert on it.
  TanSuo3DMainCharactorCell* Avatar(Node at) {
    TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
    EXPECT_NE(avatar, nullptr);
    if (!avatar) return nullptr;
    Dress(avatar);
    avatar->ResetPosition(at);
    return avatar;
  }

  // A node's centre as the signals give it: scene-local x and z.
  static Vector2 Ground(Node node) {
    const Vector3 c = Centre(node.X, node.Y);
    return {c.x, c.z};
  }

  // Builds a new behaviour for each call because one behaviour sends its signal a single time. The
  // event handles the signal inside ProcessFrame, so a caller can check the effect on the next
  // line.
  void Single(const std::string& trackName, Node target, bool pause, float angle = 0) {
    MoveToNodePlayableBehaviour signal;
    signal.owner = timeline;
    signal.trackName = trackName;
    signal.position = Ground(target);
    signal.pause = pause;
    signal.angle = angle;
    signal.ProcessFrame();
  }

  // `delay` is in seconds from the signal and `angle` in degrees.
  static MoveToNodeInfo Entry(const std::string& trackName, Node target, float delay = 0, float angle = 0) {
    MoveToNodeInfo info;
    info.trackName = trackName;
    info.position = Ground(target);
    info.angle = angle;
    info.delay = delay;
    return info;
  }

  // A group has no pause flag: it holds the timeline until every entry is counted as arrived. Even
  // an entry with delay 0 starts in the next fixed step, so callers step once before looking at a
  // cell.
  void Group(std::vector<MoveToNodeInfo> infos) {
    MoveToNodePlayableBehaviour2 signal;
    signal.owner = timeline;
    signal.infos = std::move(infos);
    signal.ProcessFrame();
  }

  // Every turn a cell is asked for, by direction.
  void RecordTurns() {
    // Hooks the method through its HotFix slot. Call this before sending the signal whose turn is
    // to be seen, as earlier turns are not recorded.
    HotFix::MethodSlot<&TanSuo3DNPCCell::Rotate>{}.Fill([this](TanSuo3DNPCCell* cell, Vector3 direction) {
      turns.push_back({cell, direction});
    });
  }

  bool Playing() const { return anim->director->playing; }
  double Time() const { return anim->director->time; }
  bool Logged(const std::string& part) const {
    for (const Engine::LogLine& line : log->Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Compares grid cells, not positions, so a cell standing anywhere in the node passes. Where the
  // exact spot matters, a test compares localPosition.
  static bool At(TanSuo3DBaseCell* cell, Node node) { return cell->GetNowNode().SameCell(node); }
  // Fixed steps until `done`, at most `seconds` of them.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      // Asked before each step, so a condition that already holds costs no time. A limit of 2 s is
      // 2 / 0.02 = 100 steps.
      if (done()) return true;
      Steps(1);
    }
    // Asked once more, since the last step may have fulfilled it.
    return done();
  }

  struct Turn {
    TanSuo3DNPCCell* cell;
    Vector3 direction;
  };
  std::vector<Turn> turns;
  // References that turn empty when their object is destroyed, not owners; one test destroys the
  // timeline while its move is pending.
  Engine::Ref<Engine::GameObject> timeline;
  Engine::Ref<TanSuo3DCellAnim> anim;
};

// ---- The behaviours.

TEST_F(CellAnimMoveTest, EachBehaviourSendsItsSignalOnceWithItsForm) {
  // The world without Start: there is no event here to act on the signals, which are just
  // recorded.
  Load();
  std::vector<Payload> seen;
  const auto record =
      CallBackFunctionWithObject::Named(nullptr, "CellAnimMoveTest.Seen", [&](const Payload& p) { seen.push_back(p); });
  EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoTimelineSignal, record);
  EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoTimelineSignal2, record);
  Engine::GameObject* owner = Engine::GameObject::Create("Event");
  MoveToNodePlayableBehaviour one;
  one.owner = owner;
  one.trackName = "a";
  one.position = {100, 200};
  one.pause = true;
  one.angle = 90;
  MoveToNodePlayableBehaviour2 group;
  group.owner = owner;
  group.infos = {Entry("Main", Node(1, 2), 2, 45)};
  // Three frames of two behaviours would give six payloads if each frame sent one; two are
  // expected.
  for (int i = 0; i < 3; ++i) {
    one.ProcessFrame();
    group.ProcessFrame();
  }
  // Taken off before the first ASSERT. A failing ASSERT returns from the test, and a listener left
  // behind would write to the local `seen` after its end.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoTimelineSignal, record);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::TanSuoTimelineSignal2, record);
  ASSERT_EQ(seen.size(), 2u);
  const auto* a = seen[0].As<std::vector<Payload>>();
  ASSERT_NE(a, nullptr);
  // The items go by position: owner, track name, point, pause, angle. The handler refuses a list
  // of four, so sender and reader must change together.
  ASSERT_EQ(a->size(), 5u);
  EXPECT_EQ((*a)[0].As<Engine::Ref<Engine::GameObject>>()->Get(), owner);
  EXPECT_EQ((*a)[1].AsString(), "a");
  EXPECT_EQ((*a)[2].As<Vector2>()->x, 100);
  EXPECT_EQ((*a)[2].As<Vector2>()->y, 200);
  EXPECT_TRUE((*a)[3].AsBool());
  EXPECT_EQ((*a)[4].AsNumber(), 90);
  const auto* b = seen[1].As<std::vector<Payload>>();
  ASSERT_NE(b, nullptr);
  // The group form has two items, the owner and the list of entries.
  ASSERT_EQ(b->size(), 2u);
  const auto* infos = (*b)[1].As<std::vector<MoveToNodeInfo>>();
  ASSERT_NE(infos, nullptr);
  ASSERT_EQ(infos->size(), 1u);
  EXPECT_EQ(infos->front().trackName, "Main");
  EXPECT_EQ(infos->front().delay, 2);
}

// ---- Single-cell signals.

TEST_F(CellAnimMoveTest, WithoutPauseTheTimelineGoesOnWhileTheCellWalks) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  Single("a", Node(4, 2), false);
  EXPECT_TRUE(npc->moving);
  // A signal that does not pause gets its pending entry too; the entry goes when the cell arrives.
  EXPECT_EQ(anim->resumeBl.size(), 1u);
  EXPECT_FALSE(anim->paused);
  Steps(10);
  EXPECT_TRUE(Playing());
  EXPECT_NEAR(Time(), 10 * kStep, 1e-6);
  // Two nodes at 64 a second: one second.
  ASSERT_TRUE(StepUntil([&] { return !npc->moving; }, 2));
  EXPECT_TRUE(At(npc, Node(4, 2)));
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
  EXPECT_TRUE(anim->resumeBl.empty());
  EXPECT_TRUE(Playing());
}

TEST_F(CellAnimMoveTest, APausingSignalHoldsTheTimelineUntilTheCellArrives) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  Steps(5);
  const double paused = Time();
  Single("a", Node(4, 2), true);
  EXPECT_TRUE(anim->paused);
  EXPECT_FALSE(Playing());
  // 0.4 s, well inside the one-second walk, so the timeline is still waiting for the cell.
  Steps(20);
  EXPECT_EQ(Time(), paused);
  ASSERT_TRUE(StepUntil([&] { return !npc->moving; }, 2));
  // Resumed in the arrival's fixed step, where it stood, not from the start; `paused` stays set.
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(anim->paused);
  // The arrival step already moved the timeline by one step. A restart would read about kStep
  // alone.
  EXPECT_NEAR(Time(), paused + kStep, 1e-6);
}

// `direction` is read only where `turns` is true; the other cases leave it empty.
struct FacingCase {
  const char* name;
  float angle;
  bool turns;
  Vector3 direction;
};

class CellAnimFacingTest : public CellAnimMoveTest, public ::testing::WithParamInterface<FacingCase> {};

// A target in the cell's own grid cell gives no path: the cell arrives at once.
TEST_P(CellAnimFacingTest, OnlyAFacingAboveZeroIsAppliedOnArrival) {
  Start();
  RecordTurns();
  TanSuo3DNPCCell* npc = Cell("a", Node(5, 5));
  Single("a", Node(5, 5), true, GetParam().angle);
  // No step has run since the signal: arrival, turn and resume all took place inside Single.
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
  EXPECT_TRUE(Playing());
  // The facing is stored as it was sent, zero and negative ones included, and is still there after
  // the arrival. Whether it is applied is decided when the cell arrives.
  EXPECT_EQ(anim->finishRotate.at(npc), GetParam().angle);
  if (!GetParam().turns) {
    EXPECT_TRUE(turns.empty());
    return;
  }
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].cell, npc);
  ExpectNear(turns[0].direction, GetParam().direction, 1e-5f);
}

// A facing becomes the ground direction (sin, 0, cos) of its angle: 90 gives (1, 0, 0) and 270
// gives (-1, 0, 0). The sines are rounded, hence the tolerance in the test.
INSTANTIATE_TEST_SUITE_P(Cases, CellAnimFacingTest,
                         ::testing::Values(FacingCase{"Zero", 0, false, {}}, FacingCase{"Negative", -90, false, {}},
                                           FacingCase{"Ninety", 90, true, {1, 0, 0}},
                                           FacingCase{"TwoSeventy", 270, true, {-1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellAnimMoveTest, ASecondSignalForACellReplacesItsFacing) {
  Start();
  RecordTurns();
  TanSuo3DNPCCell* npc = Cell("a", Node(5, 5));
  Single("a", Node(5, 5), false, 90);
  Single("a", Node(5, 5), false, 180);
  // Entries are keyed by cell, so 180 overwrites 90 instead of standing beside it.
  EXPECT_EQ(anim->finishRotate.size(), 1u);
  EXPECT_EQ(anim->finishRotate.at(npc), 180);
  // Both signals target the cell's own node and arrive at once, so each one turns it: first by 90,
  // then by 180, which is (0, 0, -1).
  ASSERT_EQ(turns.size(), 2u);
  ExpectNear(turns[1].direction, {0, 0, -1}, 1e-5f);
  EXPECT_TRUE(anim->resumeBl.empty());
}

TEST_F(CellAnimMoveTest, AFreeStraightLineIsWalkedHoweverFarAndTheCheckEndsTheWait) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 44));
  Single("a", Node(60, 44), true);
  // The path is the target alone: first and last waypoint are the same.
  ASSERT_NE(npc->nowPath, nullptr);
  // Placing depends on the distance between the path's first and last waypoint, here 0. Measured
  // from the cell it would be 58² = 3364, beyond the limit of 1024, and the cell would be put down
  // instead of walking.
  ASSERT_EQ(npc->nowPath->size(), 1u);
  EXPECT_TRUE(npc->moving);
  EXPECT_FALSE(Playing());
  // 58 nodes take 29 s; after 3 s the cell is not at its end and counts as arrived.
  Steps(static_cast<int>(2.9f / kStep));
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 0u);
  // 2.9 s have passed without an arrival, and up to 0.2 s more takes the wait beyond the 3 s at
  // which the check is due.
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 0.2f));
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
  // Counting the cell as arrived ends the wait but not the walk: the timeline resumes while the
  // cell is still on its way.
  EXPECT_TRUE(npc->moving);
  EXPECT_TRUE(anim->resumeBl.empty());
}

TEST_F(CellAnimMoveTest, APathWhoseEndsLieFarApartPlacesTheCellAtOnce) {
  Start();
  // The wall stands between the two nodes, so the path bends and its first and last waypoints
  // differ, unlike on a free line.
  TanSuo3DNPCCell* npc = Cell("a", Node(45, 5));
  // Round the wall through row 41, from (45, 5) to (55, 40): 10² + 35² ≥ 1024.
  Single("a", Node(55, 40), true);
  EXPECT_TRUE(At(npc, Node(55, 40)));
  // Tolerance 0: the cell is put exactly on the standing point, not left where a walk happened to
  // stop.
  ExpectNear(npc->transform()->localPosition(), StandingPoint(55, 40), 0);
  EXPECT_FALSE(npc->moving);
  EXPECT_EQ(Count(GameEventTypeDefine::TanSuoFinishMove, npc), 1u);
  // Placing counts as arrival within the same call, so the pause asked for is already lifted when
  // Single returns.
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(anim->resumeBl.empty());
}

TEST_F(CellAnimMoveTest, ASignalNamingNoWalkingCellLeavesNoPendingEntry) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  Single("ghost", Node(4, 2), true);
  // An entry for a cell that does not exist could never be answered by an arrival, and the
  // timeline would stay paused for good.
  EXPECT_TRUE(anim->resumeBl.empty());
  EXPECT_TRUE(Playing());
  EXPECT_TRUE(Logged("\"ghost\""));
  // A later pausing signal resumes on its own cell's arrival.
  Single("a", Node(4, 2), true);
  EXPECT_FALSE(Playing());
  ASSERT_TRUE(StepUntil([&] { return !npc->moving; }, 2));
  EXPECT_TRUE(Playing());
}

TEST_F(CellAnimMoveTest, ArrivalsOfOtherCellsNeitherTurnNorResume) {
  Start();
  RecordTurns();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  TanSuo3DNPCCell* stranger = MakeNPC(StandingPoint(8, 8), "stranger");
  Single("a", Node(4, 2), true, 90);
  // Gives the stranger a facing by hand. Without it, the missing turn below would prove nothing
  // about whether the event tells its awaited cells from others.
  anim->finishRotate[stranger] = 90;
  // The arrival is announced by hand for a cell the event is not waiting for; the pending entry of
  // "a" must survive it.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(stranger)));
  EXPECT_EQ(anim->resumeBl.size(), 1u);
  EXPECT_FALSE(Playing());
  // Checked cell by cell instead of expecting an empty list, as turns of the walking NPC may be
  // recorded as well.
  for (const Turn& t : turns) EXPECT_NE(t.cell, stranger);
  ASSERT_TRUE(StepUntil([&] { return !npc->moving; }, 2));
  EXPECT_TRUE(Playing());
}

// ---- Group signals.

TEST_F(CellAnimMoveTest, AGroupsAvatarWalksFortyNodesAndAnNPCWithTheSameTargetIsPlaced) {
  Start();
  TanSuo3DMainCharactorCell* avatar = Avatar(Node(2, 10));
  ASSERT_NE(avatar, nullptr);
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 12));
  // Both targets lie beyond the limit of 1024: the avatar's is 40² = 1600 away and the NPC's 1604.
  // The avatar walks all the same; the NPC does not.
  Group({Entry("Main", Node(42, 10)), Entry("a", Node(42, 10))});
  EXPECT_TRUE(anim->paused);
  EXPECT_EQ(anim->moveNum, 2);
  Steps(1);  // delay 0: the next fixed step
  ASSERT_NE(avatar->nowPath, nullptr);
  EXPECT_TRUE(avatar->nowPath->back().SameCell(Node(42, 10)));
  EXPECT_TRUE(avatar->moving);
  // 40² + 2² ≥ 1024 from where the NPC stands: put down there.
  EXPECT_TRUE(At(npc, Node(42, 10)));
  EXPECT_FALSE(npc->moving);
  // The placed NPC is counted straight away, which leaves the avatar as the one the timeline waits
  // for.
  EXPECT_EQ(anim->finishedMoveNum, 1);
  EXPECT_FALSE(Playing());
  // The avatar needs 20 s; the check counts it after 3 s.
  Steps(static_cast<int>(2.9f / kStep));
  EXPECT_FALSE(Playing());
  ASSERT_TRUE(StepUntil([&] { return Playing(); }, 0.2f));
  EXPECT_EQ(anim->finishedMoveNum, 2);
  // A group clears `paused` when it resumes, whereas after a single pausing signal the flag stays
  // set.
  EXPECT_FALSE(anim->paused);
  EXPECT_TRUE(avatar->moving);
}

TEST_F(CellAnimMoveTest, GroupDelaysStartEachCellLateAndTheTimelineWaitsForAll) {
  Start();
  RecordTurns();
  TanSuo3DNPCCell* first = Cell("a", Node(2, 2));
  TanSuo3DNPCCell* second = Cell("b", Node(2, 6));
  // Each walk is two nodes, 64 units at 64 a second, so about 1 s. The start times differ through
  // the delay alone.
  Group({Entry("a", Node(4, 2), 0, 90), Entry("b", Node(4, 6), 2)});
  Steps(1);
  EXPECT_TRUE(first->moving);
  EXPECT_FALSE(second->moving);
  // The first arrives after about 1 s: counted, turned, still waiting.
  ASSERT_TRUE(StepUntil([&] { return !first->moving; }, 1.5f));
  EXPECT_EQ(anim->finishedMoveNum, 1);
  EXPECT_FALSE(Playing());
  // The first cell is turned at its own arrival, while the group as a whole is still waiting.
  ASSERT_FALSE(turns.empty());
  EXPECT_EQ(turns.back().cell, first);
  ExpectNear(turns.back().direction, {1, 0, 0}, 1e-5f);
  // The second starts 2 s after the signal.
  Steps(static_cast<int>(0.5f / kStep));
  // About 1.5 s since the signal, inside the delay of 2 s; the 0.6 s allowed next reaches beyond
  // it.
  EXPECT_FALSE(second->moving);
  ASSERT_TRUE(StepUntil([&] { return second->moving; }, 0.6f));
  // The walk may already have made its first step of 64 * 0.02 = 1.28 units, which the tolerance
  // of 2 lets pass.
  ExpectNear(second->transform()->localPosition(), StandingPoint(2, 6), 2);
  ASSERT_TRUE(StepUntil([&] { return !second->moving; }, 1.5f));
  EXPECT_EQ(anim->finishedMoveNum, 2);
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(anim->paused);
}

// `walked` false means that the cell is expected to be put down on the target.
struct GroupDistanceCase {
  const char* name;
  Node target;
  bool walked;
};

class CellAnimGroupDistanceTest : public CellAnimMoveTest, public ::testing::WithParamInterface<GroupDistanceCase> {};

// From (2, 2): 31 nodes both ways is 1922 squared, 22 is 968.
TEST_P(CellAnimGroupDistanceTest, AnNPCIsPlacedFromThirtyTwoNodesOn) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  const Node target = GetParam().target;
  Group({Entry("a", target)});
  // Entries with no delay start in this step, so it shows which of the two ways the cell takes.
  Steps(1);
  EXPECT_EQ(npc->moving, GetParam().walked);
  if (GetParam().walked) {
    ASSERT_NE(npc->nowPath, nullptr);
    EXPECT_TRUE(npc->nowPath->back().SameCell(target));
    EXPECT_FALSE(At(npc, target));
    EXPECT_FALSE(Playing());
  } else {
    EXPECT_TRUE(At(npc, target));
    // The sole entry is complete as soon as its cell is placed, so the timeline has been paused
    // and resumed by the end of this one step.
    EXPECT_TRUE(Playing());
  }
}

// The limit is 32² = 1024 in a straight line. Going 31 nodes along both axes stays under 32 on
// each, yet 31² + 31² = 1922 is beyond it; 22² + 22² = 968 is within.
INSTANTIATE_TEST_SUITE_P(Cases, CellAnimGroupDistanceTest,
                         ::testing::Values(GroupDistanceCase{"Squared1922", Node(33, 33), false},
                                           GroupDistanceCase{"Squared968", Node(24, 24), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CellAnimMoveTest, AGroupEntryNamingNoWalkingCellCountsAsArrivedAtOnce) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  Group({Entry("ghost", Node(4, 4)), Entry("a", Node(4, 2))});
  Steps(1);
  // The missing cell must be counted too. Two arrivals are awaited, and with one of them
  // impossible the timeline would never go on.
  EXPECT_EQ(anim->finishedMoveNum, 1);
  EXPECT_TRUE(Logged("\"ghost\""));
  EXPECT_FALSE(Playing());
  ASSERT_TRUE(StepUntil([&] { return !npc->moving; }, 2));
  EXPECT_TRUE(Playing());
}

TEST_F(CellAnimMoveTest, DestroyingTheTimelineDropsItsPendingMoves) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  Group({Entry("a", Node(4, 2), 1)});
  Engine::Object::Destroy(timeline.Get());
  // Runs past the delay of 1 s, when the move would have begun. The NPC has its own object and
  // outlives the timeline, so a late start would show.
  Steps(static_cast<int>(1.5f / kStep));
  EXPECT_FALSE(npc->moving);
  EXPECT_TRUE(At(npc, Node(2, 2)));
}

// ---- Payloads that cannot be read, and other timelines' signals.

struct PayloadCase {
  const char* name;
  int32_t event;
  // Built with the timeline's object (item 0 where there is one).
  std::function<Payload(Engine::GameObject*)> make;
  // Whether a new log line is expected. A signal meant for another timeline is normal traffic and
  // is passed over in silence.
  bool logged;
};

class CellAnimPayloadTest : public CellAnimMoveTest, public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(CellAnimPayloadTest, IsIgnored) {
  Start();
  TanSuo3DNPCCell* npc = Cell("a", Node(2, 2));
  // Start may have logged lines of its own, so growth is measured from here.
  const size_t lines = log->Lines().size();
  EventCenter::instance().CallEvent(GetParam().event, GetParam().make(timeline.Get()));
  // A group's move would begin no sooner than the next fixed step, so looking right after the call
  // would miss a wrongly accepted one.
  Steps(2);
  EXPECT_FALSE(npc->moving);
  EXPECT_TRUE(anim->resumeBl.empty());
  EXPECT_TRUE(anim->moveToNodeInfos.empty());
  EXPECT_FALSE(anim->paused);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(log->Lines().size() > lines, GetParam().logged);
  if (GetParam().logged) {
    EXPECT_TRUE(Logged("movement signal"));
  }
}

Payload List(std::vector<Payload> items) { return Payload::Of(std::move(items)); }
// Wrapped as a Ref to GameObject, the type in which the behaviours send their owner.
Payload Owner(Engine::GameObject* go) { return Payload::Of(Engine::Ref<Engine::GameObject>(go)); }
// A point in readable form, so that a case using it fails for the reason in its name and not for
// its position.
Payload Point() { return Payload::Of(Vector2(144, 78)); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CellAnimPayloadTest,
    ::testing::Values(PayloadCase{"SingleOfFourItems", GameEventTypeDefine::TanSuoTimelineSignal,
                                  [](Engine::GameObject* go) {
                                    // All that is missing is the fifth item, the angle.
                                    return List({Owner(go), Payload("a"), Point(), Payload(true)});
                                  },
                                  true},
                      PayloadCase{"SingleNotAList", GameEventTypeDefine::TanSuoTimelineSignal,
                                  [](Engine::GameObject*) { return Payload("a"); }, true},
                      PayloadCase{"SingleWithATextPoint", GameEventTypeDefine::TanSuoTimelineSignal,
                                  [](Engine::GameObject* go) {
                                    // The right number of items, but the point is text, so the
                                    // type of an item is checked as well as the length.
                                    return List({Owner(go), Payload("a"), Payload("4,2"), Payload(true), Payload(0.0)});
                                  },
                                  true},
                      PayloadCase{"SingleOfAnotherTimeline", GameEventTypeDefine::TanSuoTimelineSignal,
                                  [](Engine::GameObject*) {
                                    // Complete and well formed, and "a" is a cell of the event;
                                    // the owner alone keeps it from walking.
                                    return List({Owner(Engine::GameObject::Create("Other")), Payload("a"), Point(),
                                                 Payload(true), Payload(0.0)});
                                  },
                                  false},
                      PayloadCase{"GroupOfOneItem", GameEventTypeDefine::TanSuoTimelineSignal2,
                                  [](Engine::GameObject* go) { return List({Owner(go)}); }, true},
                      PayloadCase{"GroupWithoutEntries", GameEventTypeDefine::TanSuoTimelineSignal2,
                                  [](Engine::GameObject* go) {
                                    // Two items as required, with a number where the entries
                                    // should be.
                                    return List({Owner(go), Payload(3)});
                                  },
                                  true},
                      PayloadCase{"GroupOfThreeItems", GameEventTypeDefine::TanSuoTimelineSignal2,
                                  [](Engine::GameObject* go) {
                                    // The entry list is readable but empty, so there is nothing to
                                    // move, and the item beyond the second brings no log line.
                                    return List({Owner(go), Payload::Of(std::vector<MoveToNodeInfo>{}), Payload(1)});
                                  },
                                  false},
                      PayloadCase{"GroupOfAnotherTimeline", GameEventTypeDefine::TanSuoTimelineSignal2,
                                  [](Engine::GameObject*) {
                                    // The entry names a cell that exists and could walk, which
                                    // leaves the foreign owner as the reason for ignoring it.
                                    return List({Owner(Engine::GameObject::Create("Other")),
                                                 Payload::Of(std::vector<MoveToNodeInfo>{
                                                     MoveToNodeInfo{"a", {144, 78}, 0, 0}})});
                                  },
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veyrun::Testing
