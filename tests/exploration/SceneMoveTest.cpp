// The avatar's walks on the loaded move map: move reports to the logic-server stand-in, the
// acceptance of finished routes, taps on cells and the walk's end, auto-collection and the
// nearest cell. The hand-over of routes from the path workers is in handover/, a program of its
// own that the thread sanitizer build runs too.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/SceneMoveFixture.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/engine/Debug.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::Vector3;

// ---- Reports.

struct Report {
  int x, y;
};

class SceneMoveReportTest : public SceneMoveTest {
 public:
  // Rebuilds the list from the raw text on each call, in order of arrival. Parsing runs without
  // exceptions, so text that is not JSON is skipped, as are packets with another id or operation.
  // A missing x or y becomes -999, which no expected value here equals.
  std::vector<Report> Reports() const {
    std::vector<Report> out;
    for (const std::string& text : server->Received()) {
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 1)
        out.push_back({j.value("x", -999), j.value("y", -999)});
    }
    return out;
  }
  // Every packet sent so far has arrived: a marker (a map change the walks never send) is sent
  // and awaited, the socket keeping the order.
  bool Flush() {
    // The marker's id, 9999, is what the count below looks for as plain text. The walks here use
    // coordinates whose digits never form it; a new test whose packets contain 9999 would upset
    // the count.
    TanSuoPacket marker;
    marker.operate = TanSuoPacket::ChangeMap;
    marker.id = 9999;
    GameMain::instance->Send(marker);
    ++markers;
    // Markers from earlier calls stay in the received list, so the count must reach the running
    // total. Waiting for just one marker would succeed at once on the second call and prove
    // nothing.
    return server->WaitFor([&] {
      size_t seen = 0;
      for (const std::string& text : server->Received()) seen += text.find("9999") != std::string::npos;
      return seen == markers;
    });
  }
  // Waits until the stand-in holds `n` move reports, then checks that no more came.
  bool AwaitReports(size_t n) {
    // Waiting for n alone would miss a report that comes one too many. The flush therefore runs
    // even when the wait failed, and the final comparison is exact.
    const bool got = server->WaitFor([&] { return Reports().size() >= n; });
    return Flush() && got && Reports().size() == n;
  }
  // Number of markers sent during this test; it must grow with each one sent, or Flush compares
  // against a stale total.
  size_t markers = 0;
  // Sets the avatar's position and node before telling the scene, because the report is built from
  // the local position at the moment of the node change. No frames run, so the test alone decides
  // when changes happen.
  void WalkTo(Vector3 local, Node node) {
    Avatar()->transform()->SetLocalPosition(local);
    Avatar()->nowNode = node;
    scene->UpdateNowNode(node);
  }
};

TEST_F(SceneMoveReportTest, AWalkReportsAtOnceThenAtMostOncePerSecondOfRealTime) {
  Connect();
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  // The load's own node changes may have reported: count from here.
  scene->lastUpdateTime = -1e9f;
  // Reports from the load may still be on the socket; flushing first puts them into the starting
  // count instead of among the ten expected below.
  ASSERT_TRUE(Flush());
  const size_t before = Reports().size();
  // 40 node changes 0.3 s apart, 12 s of real time moved by the test only. A report needs more
  // than 1 s since the last: changes 1, 5, 9, …, 37 report (1.2 s apart), 10 in all; three
  // changes on (0.9 s) is never enough.
  for (int i = 0; i < 40; ++i) {
    // Only the real-time clock moves, with no frame run in between. Starting from a last report
    // far in the past, change 1 reports; changes 2 to 4 come 0.3, 0.6 and 0.9 s later and stay
    // silent; change 5 comes at 1.2 s and reports.
    Engine::Player::AdvanceRealTime(0.3);
    // The node cycles through x = 3, 4, 5, 6, so two changes in a row never name the same node.
    // The position moves one unit per change, which lets a report be traced to the change that
    // sent it.
    WalkTo({100.75f + i, 0, -30.5f}, {3 + i % 4, 1});
  }
  ASSERT_TRUE(AwaitReports(before + 10));
  const auto reports = Reports();
  // x and y are the local x and z truncated toward zero (change 37: 136.75, -30.5); the model
  // keeps the last.
  EXPECT_EQ(reports.back().x, 136);
  // Truncation and rounding down differ for negative values: -30.5 gives -30 here, where rounding
  // down would give -31.
  EXPECT_EQ(reports.back().y, -30);
  EXPECT_EQ(reports[before].x, 100);
  EXPECT_EQ(model->nowPos.x, 136);
  EXPECT_EQ(model->nowPos.y, -30);
}

TEST_F(SceneMoveReportTest, TheFirstChangeReportsAtOnceAndAStopIsReportedOnlyAtTheNextChange) {
  Connect();
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  // The load's first node change, under a second after start-up, reported at once.
  ASSERT_TRUE(Flush());
  // The flush has already proved that nothing else is under way, so this copy is the complete set
  // of reports from the load, and the model must hold the same position as the single entry.
  const auto first = Reports();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(model->nowPos.x, first[0].x);
  EXPECT_EQ(model->nowPos.y, first[0].y);
  // 1.1 s is just past the one-second limit, so the next change reports without help from a reset
  // of lastUpdateTime.
  Engine::Player::AdvanceRealTime(1.1);
  WalkTo({200.9f, 0, 90.2f}, {6, 2});
  ASSERT_TRUE(AwaitReports(2));
  EXPECT_EQ(Reports().back().x, 200);
  EXPECT_EQ(Reports().back().y, 90);
  // Half a second on, the avatar enters a node and stops there: not reported...
  Engine::Player::AdvanceRealTime(0.5);
  // Only 0.5 s have passed since the last report, so this change is dropped, not postponed: the
  // five seconds and three frames that follow send nothing, and x = 232 never reaches the server.
  WalkTo({232.5f, 0, 90.2f}, {7, 2});
  // ...nor while it stands, however long.
  Engine::Player::AdvanceRealTime(5);
  RunFrames(3);
  ASSERT_TRUE(AwaitReports(2));
  // The next node change reports where the avatar is then.
  WalkTo({264.5f, 0, 90.2f}, {8, 2});
  ASSERT_TRUE(AwaitReports(3));
  EXPECT_EQ(Reports().back().x, 264);
}

// A local position and the two integers that both the packet and the model must show for it. Local
// z becomes the report's y.
struct SaturationCase {
  float x, z;
  int32_t reportX, reportY;
};
class SceneMoveSaturationTest : public SceneMoveTest, public ::testing::WithParamInterface<SaturationCase> {};

// The report's fields as the packet carries them: truncated toward zero, saturated beyond an int
// (NaN reports 0), no waiting indicator, never saved offline.
TEST_P(SceneMoveSaturationTest, TheReportTruncatesAndSaturatesTheLocalPosition) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<TanSuoPacket> sent;
  // The hook takes the place of the send, so the packet is examined as the scene filled it, before
  // it becomes JSON. It is copied because the argument is only a reference to the caller's packet.
  VEYRUN_HOTFIX_FILL(&GameMain::Send, [&](GameMain*, BasePacket& pkt) {
    if (auto* p = dynamic_cast<TanSuoPacket*>(&pkt)) sent.push_back(*p);
  });
  // Puts the last report far in the past, so the rate limit cannot swallow the single report this
  // test needs.
  scene->lastUpdateTime = -1e9f;
  Avatar()->transform()->SetLocalPosition({GetParam().x, 0, GetParam().z});
  scene->UpdateNowNode({1, 1});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].operate, TanSuoPacket::Move);
  EXPECT_FALSE(sent[0].showWaitingPanel);
  EXPECT_FALSE(sent[0].offlineSave);
  EXPECT_EQ(sent[0].x, GetParam().reportX);
  EXPECT_EQ(sent[0].y, GetParam().reportY);
  EXPECT_EQ(model->nowPos.x, GetParam().reportX);
  EXPECT_EQ(model->nowPos.y, GetParam().reportY);
  // Put back where the rest of the scene can stand.
  Avatar()->transform()->SetLocalPosition({48, 0, 31});
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The first row tells truncation from rounding: -7.9 gives -7 and 33.99 gives 33. In the second,
// 3e9 lies beyond 2147483647, the largest 32-bit int, so it is held at that limit, and -3e9 at the
// lower one. Infinities go to the limit of their sign, while NaN, having no sign to follow, gives
// 0.
INSTANTIATE_TEST_SUITE_P(Positions, SceneMoveSaturationTest,
                         ::testing::Values(SaturationCase{-7.9f, 33.99f, -7, 33},
                                           SaturationCase{3e9f, -3e9f, INT32_MAX, INT32_MIN},
                                           SaturationCase{kNaN, kInf, 0, INT32_MAX},
                                           SaturationCase{-kInf, 12.7f, INT32_MIN, 12}));

// ---- Path acceptance.

enum class Expect { Walk, Silent, Unreachable, Refused };
// The name becomes the suffix of the generated test name, so it must be unique within the suite
// and made of letters, digits or underscores.
struct AcceptCase {
  const char* name;
  NodeList path;
  bool interrupted;
  Expect expect;
};
class SceneMoveAcceptTest : public SceneMoveTest, public ::testing::WithParamInterface<AcceptCase> {};

// Hands a ready-made route straight to the scene, so no search runs and the outcome depends on the
// route's nodes and its interrupted flag alone.
TEST_P(SceneMoveAcceptTest, AFinishedRouteIsWalkedOrRefusedByItsEndRegion) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordTips();
  RecordWalks();
  Engine::LogRecorder log;
  const AcceptCase& c = GetParam();
  // Move only hands the route over; the frame after it gives the scene its chance to take it up.
  // The last check of the test requires that nothing is left waiting, whatever the verdict was.
  scene->Move(Route(c.path, c.interrupted));
  RunFrames(1);
  const bool walked = c.expect == Expect::Walk;
  EXPECT_EQ(walks.size(), walked ? 1u : 0u);
  EXPECT_EQ(arrows.size(), walked ? 1u : 0u);
  if (walked) {
    // Walk and arrows must both cover the whole route. For the empty route this means one walk and
    // one arrow entry, each with zero nodes, so an empty route is accepted and not dropped.
    EXPECT_EQ(walks[0].size(), c.path.size());
    EXPECT_EQ(arrows[0].nodes, c.path.size());
  }
  EXPECT_EQ(tips, c.expect == Expect::Unreachable ? std::vector<std::string>{"找不到目标，请继续通关主线"}
                                                  : std::vector<std::string>{});
  // Compared in both directions: the log line must appear for a refused route and must be absent
  // for the other three outcomes, so an unreachable target is not also logged as refused.
  EXPECT_EQ(log.Contains("the walk is refused"), c.expect == Expect::Refused);
  EXPECT_TRUE(scene->awaitingPaths.empty());
}

// The interrupted row uses the same nodes as closedRow, so its silence can come only from the
// flag. The negative row has its bad node at the start and a good end, which shows that both ends
// of the route are checked against the grid.
INSTANTIATE_TEST_SUITE_P(Routes, SceneMoveAcceptTest,
                         ::testing::Values(AcceptCase{"interrupted", {{3, 2}, {10, 0}}, true, Expect::Silent},
                                           AcceptCase{"empty", {}, false, Expect::Walk},
                                           AcceptCase{"openable", {{3, 2}, {6, 5}}, false, Expect::Walk},
                                           AcceptCase{"closedRow", {{3, 2}, {10, 0}}, false, Expect::Unreachable},
                                           AcceptCase{"noRow", {{3, 2}, {11, 0}}, false, Expect::Unreachable},
                                           AcceptCase{"offGrid", {{3, 2}, {40, 2}}, false, Expect::Refused},
                                           AcceptCase{"negative", {{-1, 2}, {6, 5}}, false, Expect::Refused}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneMoveTest, ARouteWhoseEndsAreNotFiniteIsRefusedAndLogged) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordTips();
  RecordWalks();
  Engine::LogRecorder log;
  // These are the nodes of the accepted "openable" route, so the position changed on the next line
  // is the only reason left for a refusal.
  Payload route = Route({{3, 2}, {6, 5}});
  (*route.As<std::shared_ptr<AStarSpace::AsyncPathInfo>>())->endPos.x = kNaN;
  scene->Move(route);
  RunFrames(1);
  EXPECT_TRUE(walks.empty());
  EXPECT_TRUE(arrows.empty());
  EXPECT_TRUE(log.Contains("not finite"));
}

TEST_F(SceneMoveTest, ATargetUnderClosedFogTipsAndAsksForNoRoute) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  RecordTips();
  int requests = 0;
  // Stands in for the path search and answers that it was accepted, without calling back. The
  // count shows whether the scene asked, and no route ever arrives to move the avatar.
  VEYRUN_HOTFIX_FILL(&AStarSpace::PathTool::GetPathListAsync,
                     [&](AStarSpace::PathTool*, Vector3, Vector3, AStarSpace::PathCallback, bool) {
                       ++requests;
                       return true;
                     });
  // The fog answers closed from here on; the first call must stop at that answer before a search
  // is asked for, and the second, which passes false for the check, must not consult it.
  fog->open = false;
  EXPECT_FALSE(scene->OnTanSuoMapMove(Centre(5, 3), true));
  EXPECT_EQ(tips, std::vector<std::string>{"无法行走。"});
  EXPECT_EQ(requests, 0);
  // Without the fog check the same target is asked for.
  EXPECT_TRUE(scene->OnTanSuoMapMove(Centre(5, 3), false));
  EXPECT_EQ(requests, 1);
  // The camera's focus goes to the avatar once the search has been accepted, without waiting for
  // the route itself.
  EXPECT_EQ(scene->focusCell.Get(), Avatar());
}

TEST_F(SceneMoveTest, ARefusedSearchNeitherFollowsNorSelects) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  VEYRUN_HOTFIX_FILL(&AStarSpace::PathTool::GetPathListAsync,
                     [&](AStarSpace::PathTool*, Vector3, Vector3, AStarSpace::PathCallback, bool) { return false; });
  auto* enemy = AddCell<TanSuo3DEnemyCell>(5, 5, &TanSuo3DScene::enemyList);
  // Clears the focus left from the load; otherwise the null check below could not tell a refused
  // tap from one that focused the avatar again.
  scene->focusCell.Reset();
  scene->OnTanSuoItemClick(enemy, enemy->transform()->localPosition(), true);
  EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
  EXPECT_EQ(scene->focusCell.Get(), nullptr);
  EXPECT_FALSE(scene->OnTanSuoMapMove(Centre(5, 3), true));
}

// ---- Taps.

class ApproachCell : public TanSuo3DEnemyCell {
 public:
  // Where the avatar is sent when this cell is tapped. Tests set it freely, so the approach can
  // lie on another node than the cell.
  Vector3 approach;
  int played = 0;
  Vector3 GetTargetPos() override { return approach; }
  // Only counts. The real click event of an enemy is left out, so a test sees how often the cell
  // was played and nothing else happens.
  void ShowClickEvent() override { ++played; }
};

struct TapCase {
  const char* name;
  Node approachNode;
  bool rushing;
  bool onAvatar;
  bool walksToTap;  // else to the approach position; none when rushing or on the avatar
};
class SceneMoveTapTest : public SceneMoveTest, public ::testing::WithParamInterface<TapCase> {};

// Replaces the move itself and records its target, so the choice between tap and approach position
// is tested without a search or a walk.
TEST_P(SceneMoveTapTest, ACellIsApproachedAtItsApproachPositionOrAtTheTapOnItsOwnNode) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<Vector3> targets;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTanSuoMapMove, [&](TanSuo3DScene*, Vector3 t, bool checkFog) {
    EXPECT_TRUE(checkFog);
    targets.push_back(t);
    return true;
  });
  const TapCase& c = GetParam();
  auto* cell = AddCell<ApproachCell>(5, 4, &TanSuo3DScene::enemyList);
  // The offset keeps the approach position away from the node's standing point, so the comparison
  // below would notice if the scene sent the avatar to the standing point instead.
  cell->approach = StandingPoint(c.approachNode.X, c.approachNode.Y) + Vector3(3, 0, 5);
  Avatar()->rushing = c.rushing;
  const Vector3 tap(170, 0, 130);
  // The cast gives both branches of the conditional a common type; the avatar and the test cell
  // are otherwise unrelated pointer types.
  scene->OnTanSuoItemClick(c.onAvatar ? static_cast<TanSuoMapCell*>(Avatar()) : cell, tap, true);
  // Cleared before the checks, since a failing assertion leaves the test early and the flag would
  // then stay set during teardown.
  Avatar()->rushing = false;
  if (c.rushing || c.onAvatar) {
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
    return;
  }
  // The selection is kept only along with an accepted move: the hook returned true, so the tapped
  // cell must now be the one remembered for the end of the walk.
  ASSERT_EQ(targets.size(), 1u);
  ExpectNear(targets[0], c.walksToTap ? tap : cell->approach);
  EXPECT_EQ(scene->nowClickedCell.Get(), cell);
}

// The cell stands on (5, 4). With the approach on that same node the avatar goes to the tapped
// point; with the approach on (5, 3) the tap is ignored in favour of the approach position. The
// other two rows must ask for no move.
INSTANTIATE_TEST_SUITE_P(Taps, SceneMoveTapTest,
                         ::testing::Values(TapCase{"ownNode", {5, 4}, false, false, true},
                                           TapCase{"besideIt", {5, 3}, false, false, false},
                                           TapCase{"rushing", {5, 3}, true, false, false},
                                           TapCase{"theAvatar", {5, 3}, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneMoveTest, ATapOnTheGroundWhileRushingDoesNothing) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  int moves = 0;
  // The comma expression counts the call and then returns true, so the scene sees an accepted
  // move.
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTanSuoMapMove, [&](TanSuo3DScene*, Vector3, bool) { return ++moves, true; });
  Avatar()->rushing = true;
  scene->OnTanSuoMapClick(Centre(4, 4));
  Avatar()->rushing = false;
  EXPECT_EQ(moves, 0);
  auto* enemy = AddCell<TanSuo3DEnemyCell>(5, 5, &TanSuo3DScene::enemyList);
  // A cell is selected first to show that tapping the ground drops it. Otherwise the end of the
  // new walk could still play the cell from the earlier tap.
  scene->nowClickedCell = enemy;
  scene->OnTanSuoMapClick(Centre(4, 4));
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
}

// The distance runs from avatar to cell, blocks says whether the cell's row has blocks, played is
// the expected number of plays, and stored says whether the cell must be kept for later.
struct EndCase {
  const char* name;
  float distance;
  bool blocks;
  bool panelOpen;
  int played;
  bool stored;
};
class SceneMoveEndTest : public SceneMoveTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SceneMoveEndTest, AWalkEndingNearTheTappedCellPlaysItOrStoresItBehindAPanel) {
  LoadAt(2, 2);
  ASSERT_FALSE(HasFatalFailure());
  const EndCase& c = GetParam();
  auto* cell = AddCell<ApproachCell>(0, 0, &TanSuo3DScene::enemyList);
  auto row = std::make_shared<StaticTanSuoItemVo>();
  // A single entry is enough to make the row one with blocks. Cells without blocks leave the list
  // empty.
  if (c.blocks) row->blocks = {{0, 0, 1}};
  cell->staticTanSuoItemVo = row;
  // The grid position given to AddCell is overwritten here. The offset lies along z only, so the
  // distance is exactly the case's number and the limit of 200 can be hit precisely.
  cell->transform()->SetLocalPosition(Avatar()->transform()->localPosition() + Vector3(0, 0, c.distance));
  Engine::GameObject* holder = Engine::GameObject::Create("Panel");
  BasePanel* panel = holder->AddComponent<BasePanel>();
  // The scene learns of an open panel through this call, so answering with a bare panel or null
  // switches that condition without opening a real screen.
  VEYRUN_HOTFIX_FILL(&UIManager::GetAllTopPanel,
                     [&](const UIManager*) -> BasePanel* { return c.panelOpen ? panel : nullptr; });
  scene->nowClickedCell = cell;
  // Raised by hand, with the avatar as the one that finished; no walk takes place, so distance,
  // blocks and panel decide the result alone.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(Avatar())));
  EXPECT_EQ(cell->played, c.played);
  EXPECT_EQ(scene->nowStoreClickedCell.Get(), c.stored ? cell : nullptr);
  // Played: the tap is done with; stored or not reached: it is kept.
  EXPECT_EQ(scene->nowClickedCell.Get(), c.played ? nullptr : cell);
  EXPECT_FALSE(scene->mainTriggerEnter);
}

// The limit is strict: 150 plays and exactly 200 does not. A row with blocks still plays at 250,
// where one without does not, yet neither plays at exactly 200. Behind a panel the near cell is
// stored and not played.
INSTANTIATE_TEST_SUITE_P(Ends, SceneMoveEndTest,
                         ::testing::Values(EndCase{"near", 150, false, false, 1, false},
                                           EndCase{"exactly200", 200, false, false, 0, false},
                                           EndCase{"exactly200Blocks", 200, true, false, 0, false},
                                           EndCase{"far", 250, false, false, 0, false},
                                           EndCase{"farBlocks", 250, true, false, 1, false},
                                           EndCase{"nearBehindAPanel", 150, false, true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneMoveTest, AnotherCellsWalkEndPlaysNothing) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  auto* cell = AddCell<ApproachCell>(2, 2, &TanSuo3DScene::enemyList);
  TanSuo3DNPCCell* npc = MakeNPC(Centre(2, 2));
  // The tapped cell is set as if a walk to it were under way. The end that follows names the NPC,
  // so it must neither play the cell nor use up the selection.
  scene->nowClickedCell = cell;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(npc)));
  EXPECT_EQ(cell->played, 0);
  EXPECT_EQ(scene->nowClickedCell.Get(), cell);
}

TEST_F(SceneMoveTest, TouchingTheTappedCellPlaysItOnceAndEndsTheWalk) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  auto* cell = AddCell<ApproachCell>(2, 3, &TanSuo3DScene::enemyList);
  size_t finishes = 0;
  events.Listen(GameEventTypeDefine::TanSuoFinishMove, [&](const Payload& p) {
    const auto* ref = p.As<Engine::Ref<TanSuo3DBaseCell>>();
    // Adds one only when the event carries the avatar; a payload of another type gives a null
    // pointer and adds nothing.
    finishes += ref && ref->Get() == Avatar();
  });
  // Another cell's touch is not this tap's.
  auto* other = AddCell<ApproachCell>(3, 3, &TanSuo3DScene::enemyList);
  scene->nowClickedCell = cell;
  scene->StartFocus(Avatar());
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMainTriggerEnter,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(other)));
  EXPECT_EQ(finishes, 0u);
  // Touching the tapped cell does three things: it plays the cell, raises the avatar's end of walk
  // once and clears the selection. The cleared selection is what keeps the later end event from
  // playing it again.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMainTriggerEnter,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(cell)));
  EXPECT_EQ(cell->played, 1);
  EXPECT_EQ(other->played, 0);
  EXPECT_EQ(finishes, 1u);
  EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
  // The walk's own end right after plays it no second time.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(Avatar())));
  EXPECT_EQ(cell->played, 1);
}

// End to end: the tap asks a real worker for the route, the avatar walks it in fixed steps and the
// engine's physics reports the touch of the tapped cell, which plays once.
TEST_F(SceneMoveTest, ATappedCellIsPlayedWhenTheWalkingAvatarTouchesIt) {
  LoadAt(1, 2);
  ASSERT_FALSE(HasFatalFailure());
  // The trigger sits on a child of the avatar, so the touch has to be traced from the child's
  // collider back to the avatar. Parenting without keeping the world position centres it on the
  // avatar.
  Engine::GameObject* body = Engine::GameObject::Create("model");
  body->transform()->SetParent(Avatar()->transform(), false);
  auto* trigger = body->AddComponent<Engine::BoxCollider>();
  trigger->size = {20, 100, 20};
  trigger->isTrigger = true;
  auto* cell = AddCell<ApproachCell>(5, 2, &TanSuo3DScene::enemyList);
  cell->staticTanSuoItemVo = std::make_shared<StaticTanSuoItemVo>();
  cell->gameObject()->AddComponent<Engine::BoxCollider>()->size = {20, 100, 20};
  // The approach lies one node past the cell: starting at (1, 2), the avatar heads along row 2 for
  // (6, 2) and meets the collider at (5, 2) on the way. The touch, not the end of the walk,
  // therefore plays the cell.
  cell->approach = StandingPoint(6, 2);
  scene->OnTanSuoItemClick(cell, cell->transform()->localPosition(), true);
  ASSERT_EQ(scene->nowClickedCell.Get(), cell);
  ASSERT_TRUE(RunUntil([&] { return cell->played > 0; }, 600)) << "the avatar never reached the cell";
  // Further steps after the first play give a repeated touch or the end of the walk time to play
  // the cell again, which the count of one would reveal.
  Steps(30);
  EXPECT_EQ(cell->played, 1);
  EXPECT_EQ(scene->nowClickedCell.Get(), nullptr);
}

// ---- Node changes, collection and the nearest cell.

class CollectCell : public TanSuo3DResourceCell {
 public:
  // The answer to GetBoxEnabled. It is separate from autoCollect, so a test can combine an enabled
  // box with automatic collection.
  bool box = false;
  int collected = 0;
  bool GetBoxEnabled() override { return box; }
  void AutoCollect() override { ++collected; }
};

TEST_F(SceneMoveTest, ANodeChangeMovesTheFogCentreAndRaisesTheAvatar) {
  LoadAt(4, 3);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<TanSuo3DBaseCell*> raised;
  events.Listen(GameEventTypeDefine::TanSuoUpdateNowNode, [&](const Payload& p) {
    const auto* ref = p.As<Engine::Ref<TanSuo3DBaseCell>>();
    raised.push_back(ref ? ref->Get() : nullptr);
  });
  // Set beforehand so that the check below proves the node change clears it. The recorded nearest
  // cells are emptied for the same reason: only this change may count.
  scene->mainTriggerEnter = true;
  nearest.clear();
  scene->UpdateNowNode({4, 3});
  EXPECT_EQ(fog->centres, (std::vector<std::pair<int32_t, int32_t>>{{4, 3}}));
  EXPECT_EQ(raised, std::vector<TanSuo3DBaseCell*>{Avatar()});
  EXPECT_FALSE(scene->mainTriggerEnter);
  // With no cell in reach the change still announces a result, a single null, so a listener can
  // drop the cell it was told of before.
  EXPECT_EQ(nearest, std::vector<TanSuoMapCell*>{nullptr});
}

TEST_F(SceneMoveTest, AutoCollectTakesTheEightNeighboursButNotTwoNodesInALine) {
  LoadAt(4, 3);
  ASSERT_FALSE(HasFatalFailure());
  // The limit is compared with squared node distance and is strict. From (4, 3) the diagonal (5,
  // 4) is 1 + 1 = 2 and is taken; (6, 3) is 4, which is not below 4, and stays. The avatar's own
  // node is 0 and counts too.
  ASSERT_EQ(scene->autoCollectDis, 4);
  auto* own = AddCell<CollectCell>(4, 3, &TanSuo3DScene::resourceList);
  auto* diagonal = AddCell<CollectCell>(5, 4, &TanSuo3DScene::resourceList);
  auto* twoAway = AddCell<CollectCell>(6, 3, &TanSuo3DScene::resourceList);
  // Stands on a neighbouring node, well within the distance, and is left without the autoCollect
  // flag, so only the flag can keep it from being collected.
  auto* notAuto = AddCell<CollectCell>(4, 4, &TanSuo3DScene::resourceList);
  for (CollectCell* c : {own, diagonal, twoAway}) c->autoCollect = true;
  scene->UpdateNowNode({4, 3});
  EXPECT_EQ(own->collected, 1);
  EXPECT_EQ(diagonal->collected, 1);
  EXPECT_EQ(twoAway->collected, 0);
  EXPECT_EQ(notAuto->collected, 0);
  // Not while the map takes no input.
  scene->clickable = false;
  // Called directly, because a node change would run other steps too. The cell's count staying at
  // 1 shows that the clickable flag alone blocks the collection.
  scene->CheckAutoCollect();
  scene->clickable = true;
  EXPECT_EQ(own->collected, 1);
}

// What the cases can place. The three box kinds and the three NPC kinds share a class and differ
// only in the fields set while the scene is filled.
enum Kind { kBox, kClosedBox, kAutoBox, kEnemy, kEventNpc, kSilentNpc, kTaskNpc, kTeleport, kBuilding };
struct Placed {
  Kind kind;
  Node at;
};
struct NearestCase {
  const char* name;
  std::vector<Placed> cells;
  // Counts in the order the cells are placed, which is also their order within each scene list, so
  // the index stays valid across kinds.
  int expected;  // index into cells, or -1 for none
};
class SceneMoveNearestTest : public SceneMoveTest, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(SceneMoveNearestTest, TheJoystickHearsTheFirstActionableCellInKindOrder) {
  LoadAt(5, 4);
  ASSERT_FALSE(HasFatalFailure());
  std::vector<TanSuoMapCell*> made;
  for (const Placed& p : GetParam().cells) {
    const int x = p.at.X, y = p.at.Y;
    switch (p.kind) {
      case kBox:
      case kClosedBox:
      case kAutoBox: {
        auto* c = AddCell<CollectCell>(x, y, &TanSuo3DScene::resourceList);
        // An automatic box is enabled as well, so autoCollect is the only thing that stops it from
        // being offered as an action.
        c->box = p.kind != kClosedBox;
        c->autoCollect = p.kind == kAutoBox;
        made.push_back(c);
        break;
      }
      case kEnemy: made.push_back(AddCell<TanSuo3DEnemyCell>(x, y, &TanSuo3DScene::enemyList)); break;
      case kEventNpc:
      case kSilentNpc:
      case kTaskNpc: {
        TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(x, y));
        npc->nowNode = {x, y};
        auto row = std::make_shared<StaticTanSuoNPCVo>();
        // The silent NPC has the same event id as the talking one and is told apart by talk type 3
        // alone. The task NPC has no event, so it counts only through the task row attached below.
        row->eventId = p.kind == kTaskNpc ? 0 : 12;
        row->defaultTalkType = p.kind == kSilentNpc ? 3 : 1;
        npc->staticTanSuoNPCVo = row;
        if (p.kind == kTaskNpc) npc->staticTanSuoTaskVo = std::make_shared<StaticTanSuoTaskVo>();
        // MakeNPC returns an NPC that this test has to enter in the scene's list itself; for the
        // other kinds AddCell is given the list.
        scene->npcList.emplace_back(npc);
        made.push_back(npc);
        break;
      }
      case kTeleport: made.push_back(AddCell<TanSuo3DChuanSongCell>(x, y, &TanSuo3DScene::chuansongList)); break;
      case kBuilding: made.push_back(AddCell<TanSuo3DBuildingCell>(x, y, &TanSuo3DScene::buildingList)); break;
    }
  }
  // Filling the scene may already have announced something; clearing here makes the single entry
  // checked below the work of this one call.
  nearest.clear();
  scene->GetNearestCell();
  ASSERT_EQ(nearest.size(), 1u);
  EXPECT_EQ(nearest[0], GetParam().expected < 0 ? nullptr : made[static_cast<size_t>(GetParam().expected)]);
}

// The avatar stands at (5, 4); the action radius is 18, so (9, 4) (16) is in reach and (9, 5) (17)
// too, (10, 4) (25) not.
INSTANTIATE_TEST_SUITE_P(
    Order, SceneMoveNearestTest,
    ::testing::Values(NearestCase{"nothing", {}, -1},
                      NearestCase{"boxOverCloserEnemy", {{kEnemy, {5, 5}}, {kBox, {9, 4}}}, 1},
                      NearestCase{"closedBoxGivesTheEnemy", {{kClosedBox, {5, 5}}, {kEnemy, {9, 4}}}, 1},
                      NearestCase{"autoBoxIsNoAction", {{kAutoBox, {5, 5}}}, -1},
                      NearestCase{"boxOutOfReach", {{kBox, {10, 4}}, {kBuilding, {9, 5}}}, 1},
                      NearestCase{"enemyOverNpc", {{kEventNpc, {5, 5}}, {kEnemy, {9, 4}}}, 1},
                      NearestCase{"silentNpcIsNoAction", {{kSilentNpc, {5, 5}}, {kTeleport, {9, 4}}}, 1},
                      NearestCase{"taskNpcOverTeleport", {{kTeleport, {5, 5}}, {kTaskNpc, {9, 4}}}, 1},
                      NearestCase{"teleportOverBuilding", {{kBuilding, {5, 5}}, {kTeleport, {9, 4}}}, 1},
                      NearestCase{"listOrderWithinAKind", {{kEnemy, {9, 4}}, {kEnemy, {5, 5}}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veyrun::Testing
