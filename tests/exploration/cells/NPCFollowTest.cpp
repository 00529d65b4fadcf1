// Followers behind the avatar on the move map, scripted in fixed steps of 0.02 s: joining the
// chain, targets, stand lines, region lines, leaving, teleporting, refused searches; and the line
// lists NPCs speak in bubbles.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "exploration/cells/NPCFollowFixture.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::Vector3;

// Both joins are called on the avatar, yet the third NPC ends up behind the second: AddFollow goes
// down the followedCharactors links to the end and attaches the new NPC there.
TEST_F(NPCFollowTest, NewFollowersJoinAtTheEndOfTheChainBesideTheirLeader) {
  Load();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* second = MakeFollower(2, 5, 5);
  TanSuo3DNPCCell* third = MakeFollower(3, 6, 6);
  // The speed is set before anyone joins because a joining NPC takes its speed over at that
  // moment: 80 goes from the avatar to the second, and from the second to the third.
  Avatar()->SetRunSpeed(80);
  Avatar()->AddFollow(second, FollowRow(2));
  Avatar()->AddFollow(third, FollowRow(3));
  EXPECT_EQ(Avatar()->followedCharactors.Get(), second);
  EXPECT_EQ(second->followedCharactors.Get(), third);
  EXPECT_EQ(third->followedCharactors.Get(), nullptr);
  EXPECT_TRUE(second->ifFollow);
  EXPECT_TRUE(third->ifFollow);
  EXPECT_TRUE(Avatar()->CheckIfFollow(2));
  EXPECT_TRUE(Avatar()->CheckIfFollow(3));
  EXPECT_FALSE(Avatar()->CheckIfFollow(4));
  // CheckIfFollow looks only behind the cell it is called on, so the last NPC does not find its
  // own id.
  EXPECT_FALSE(third->CheckIfFollow(3));
  // Each walks at its leader's speed when it joins and stands beside its leader.
  EXPECT_EQ(second->nowSpeed, 80);
  EXPECT_EQ(third->nowSpeed, second->nowSpeed);
  EXPECT_TRUE(Beside(second->nowNode, Avatar()->nowNode)) << second->nowNode.X << "," << second->nowNode.Y;
  EXPECT_TRUE(Beside(third->nowNode, second->nowNode)) << third->nowNode.X << "," << third->nowNode.Y;
  // A cell already in the chain does not join again (no ring).
  Avatar()->AddFollow(second, FollowRow(2));
  // Had the second been attached again at the end, the links would run second, third, second, and
  // a walk to the end of the chain would never stop.
  EXPECT_EQ(third->followedCharactors.Get(), nullptr);
  EXPECT_TRUE(log->Contains("NPC 2 already is in the chain"));
}

// CheckFollow by leader and distance: one Manhattan node gives no target; an NPC leader hands
// its follower the position straight away; the avatar's follower keeps its queue until the
// searched route is taken up on a rendered frame, then walks the route's standing points.
struct TargetCase {
  const char* name;
  bool avatarLeads;
  int32_t followerX, followerY;  // the leader stands on (4, 3)
  // Whether CheckFollow is expected to replace the follower's old queue.
  bool newTarget;
};

class NPCFollowTargetTest : public NPCFollowTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(NPCFollowTargetTest, TargetsByLeaderAndDistance) {
  Load();
  const TargetCase& c = GetParam();
  StandAvatar(1, 6);
  TanSuo3DNPCCell* leader = Avatar();
  if (!c.avatarLeads) {
    leader = MakeFollower(2, 4, 3);
    Avatar()->AddFollow(leader, FollowRow(2));
  }
  // AddFollow has just placed an NPC leader beside the avatar at (1, 6), so the leader is put on
  // (4, 3) only after joining. The avatar is moved here too when it leads.
  leader->ResetPosition(Node(4, 3));
  TanSuo3DNPCCell* follower = MakeFollower(3, c.followerX, c.followerY);
  // Attach links without placing. AddFollow would set the follower down beside its leader and the
  // distance the case asks for would be lost.
  Attach(leader, follower);
  // The old target lies in column 11, beyond the wall, so it cannot be mistaken for the new target
  // or for a point of the searched route.
  follower->moveQueue = {StandingPoint(11, 0)};  // an old target still walked
  // A node's centre: its standing point lies on the row boundary.
  const Vector3 target = Centre(4, 5);
  // The distance that counts is the one between the nodes of leader and follower, not the one to
  // the target. A follower on (4, 3) is two nodes from the target (4, 5) but shares its leader's
  // node, so it gets nothing.
  leader->CheckFollow(target);
  if (!c.newTarget) {
    // The frames give a route that was asked for by mistake a chance to show up in the queue.
    RunFrames(5);
    ASSERT_EQ(follower->moveQueue.size(), 1u);
    ExpectNear(follower->moveQueue.front(), StandingPoint(11, 0), 0);
    return;
  }
  if (!c.avatarLeads) {
    // Straight to the leader's earlier position, no search.
    ASSERT_EQ(follower->moveQueue.size(), 1u);
    ExpectNear(follower->moveQueue.front(), target, 0);
    return;
  }
  // No frame has run since CheckFollow, so the old queue must still be there even if the worker
  // has already found the route.
  ASSERT_EQ(follower->moveQueue.size(), 1u);
  ExpectNear(follower->moveQueue.front(), StandingPoint(11, 0), 0);
  // This waits only until the route lies in the leader's awaitingPaths and takes nothing out. The
  // frame listener that Attach registered for UpdateFollowPath moves it on to the follower during
  // RunUntil.
  ASSERT_TRUE(AwaitFollowPath(leader)) << "the follow route never came back from the path worker";
  // CheckFollow was given the centre of (4, 5), but the route has to end on that node's standing
  // point. A squared distance below 1e-6 means less than 0.001 units away.
  ASSERT_TRUE(RunUntil([&] {
    return !follower->moveQueue.empty() && (follower->moveQueue.back() - StandingPoint(4, 5)).sqrMagnitude() < 1e-6f;
  })) << [&] {
    std::string q;
    for (const Vector3& p : follower->moveQueue) q += std::to_string(p.x) + "," + std::to_string(p.z) + " ";
    return q + " at " + std::to_string(follower->nowNode.X) + "," + std::to_string(follower->nowNode.Y);
  }();
  // Columns are 32 units wide, so every point must have x below 256. This also shows that the
  // route replaced the old target in column 11 instead of being added behind it.
  for (const Vector3& p : follower->moveQueue) EXPECT_LT(p.x, 8 * 32.0f) << "the wall is column 8";
}

// Column and row differences are added up: the cases give 1, 0, 2 + 2 = 4, 1 and 1 + 1 = 2. A
// diagonal neighbour therefore counts as two nodes away and gets a target, although the two nodes
// touch.
INSTANTIATE_TEST_SUITE_P(Cases, NPCFollowTargetTest,
                         ::testing::Values(TargetCase{"AvatarOneNodeAway", true, 4, 4, false},
                                           TargetCase{"AvatarOnTheSameNode", true, 4, 3, false},
                                           TargetCase{"AvatarTwoNodesAway", true, 2, 5, true},
                                           TargetCase{"NPCOneNodeAway", false, 5, 3, false},
                                           TargetCase{"NPCDiagonal", false, 5, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NPCFollowTest, AWalkingAvatarDrawsTheChainAfterItAndTheThirdWalksStraight) {
  Load();
  StandAvatar(1, 1);
  TanSuo3DNPCCell* second = MakeFollower(2, 1, 3);
  TanSuo3DNPCCell* third = MakeFollower(3, 1, 5);
  Avatar()->AddFollow(second, FollowRow(2));
  Avatar()->AddFollow(third, FollowRow(3));
  // Joining has already placed the followers near (1, 1), so the nodes they were made on no longer
  // matter when the walk starts.
  Avatar()->Move(NodeList{Node(2, 1), Node(3, 1), Node(4, 1), Node(5, 1), Node(6, 1), Node(7, 1)});
  ASSERT_TRUE(RunUntil([&] { return !Avatar()->moving; }, 2000));
  // The queues are awaited only after the avatar has stopped. While it walks they can run empty
  // between two targets, which would end the wait too early.
  ASSERT_TRUE(RunUntil([&] { return second->moveQueue.empty() && third->moveQueue.empty(); }, 2000));
  // After joining, the second stood within one node of (1, 1), in column 2 at most, so a column
  // above 3 can only come from walking.
  EXPECT_GT(second->nowNode.X, 3) << "the second came after the avatar";
  EXPECT_GT(third->nowNode.X, 1) << "the third came after the second";
  EXPECT_LE(std::abs(second->nowNode.X - Avatar()->nowNode.X) + std::abs(second->nowNode.Y - Avatar()->nowNode.Y), 4);
  // Only the avatar's follower gets searched routes: the second's own hand-over list stays empty.
  EXPECT_TRUE(second->awaitingPaths.empty());
}

// With stand lines the NPC is linked into the chain at once, but its placing waits in
// followStandTalkCallBack until the last line has ended. Until then it stays where it stood and
// takes no targets.
TEST_F(NPCFollowTest, AFollowerJoiningAsItsStartTaskIsFinishedSaysItsStandLinesFirst) {
  Load();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* other = MakeFollower(9, 10, 6);
  other->defaultTalks = {"other"};
  other->PlayDefaultTalk();
  ASSERT_EQ(lines.size(), 1u);
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  // "#" separates entries and "@" separates the lines from their voices, so "first" goes with v1
  // and "second" with v2.
  JoinAsItsTaskFinishes(npc, "first#second@v1#v2");
  // Every NPC dropped its lines; the follower speaks where it stands.
  EXPECT_EQ(clears, 1);
  EXPECT_TRUE(other->defaultTalks.empty());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "first");
  EXPECT_EQ(lines[1].voice, "v1");
  EXPECT_EQ(bubblePaths.back(), "talkBubble");
  EXPECT_TRUE(npc->nowNode.SameCell(Node(5, 6)));
  // Targets are ignored meanwhile.
  npc->AddFollowQueue(StandingPoint(4, 4));
  EXPECT_TRUE(npc->moveQueue.empty());
  EndLine();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].text, "second");
  EXPECT_EQ(lines[2].voice, "v2");
  // One line has ended but another is showing, so the follower is still held on its node.
  EXPECT_TRUE(npc->nowNode.SameCell(Node(5, 6)));
  EndLine();
  EXPECT_TRUE(Beside(npc->nowNode, Node(2, 2))) << npc->nowNode.X << "," << npc->nowNode.Y;
  EXPECT_FALSE(npc->followStandTalkCallBack);
  npc->AddFollowQueue(StandingPoint(4, 4));
  // The same target that was ignored during the lines is now queued, so the hold has really ended.
  EXPECT_EQ(npc->moveQueue.size(), 1u);
}

TEST_F(NPCFollowTest, ClearingTheLinesPlacesAFollowerHeldByStandLinesAtOnce) {
  Load();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  JoinAsItsTaskFinishes(npc, "first#second");
  ASSERT_EQ(lines.size(), 1u);
  // A Ref reads as null once its object is destroyed, so it can show later that the bubble is
  // gone.
  Engine::Ref<TalkBubble> shown = lines[0].bubble;
  // Clearing the lines also means that no last line will ever end, so the waiting placement has to
  // run here or the follower would be held for good.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoClearDefaultTalk, Payload());
  EXPECT_TRUE(Beside(npc->nowNode, Node(2, 2)));
  EXPECT_TRUE(npc->defaultTalks.empty());
  RunFrames(3);
  // The stopped bubble went without running its continuation: no second line.
  EXPECT_EQ(shown.Get(), nullptr);
  EXPECT_EQ(lines.size(), 1u);
}

// How a follow row without stand lines joins: init lines are said while it is placed at once;
// one that joins with the map (its start task is not the last finished) says nothing.
TEST_F(NPCFollowTest, InitLinesPlayWhileTheFollowerIsPlacedAtOnce) {
  Load();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  JoinAsItsTaskFinishes(npc, "", "hello");
  EXPECT_TRUE(Beside(npc->nowNode, Node(2, 2)));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "hello");
  // Only stand lines make the other NPCs drop their lines; init lines leave them alone.
  EXPECT_EQ(clears, 0);

  TanSuo3DNPCCell* later = MakeFollower(3, 5, 6);
  auto laterRow = FollowRow(3);
  laterRow->followStandTalk = "stand";
  // The row's start task is 500 and the last finished task is now 1, so the join does not count as
  // fresh. The stand line is skipped and the NPC is placed straight away behind the first
  // follower.
  model->lastFinishTaskId = 1;
  Avatar()->AddFollow(later, laterRow);
  EXPECT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Beside(later->nowNode, npc->nowNode));
}

TEST_F(NPCFollowTest, FollowLinesAreSpokenOneAtATimeByRegionInTheOrderMatched) {
  Load();
  // Regions: column 5 and beyond is region 5.
  HotFix::MethodSlot<&AStarSpace::AStarPath::GetFogID>{}.Fill(
      [](const AStarSpace::AStarPath*, const Node& node) { return node.X >= 5 ? 5 : 1; });
  StandAvatar(1, 1);
  TanSuo3DNPCCell* npc = MakeFollower(2, 1, 3);
  auto row = FollowRow(2);
  // Ids, lines and voices belong together by index, and id 0 matches any region. In region 1 the 5
  // fails and the first 0 gives "anywhere"; in region 5 the first entry gives "region five"; back
  // in region 1 "again" is left. A spoken entry is removed, so each is said once.
  row->followTalkIds = {5, 0, 0};
  row->followTalks = {"region five", "anywhere", "again"};
  // The empty voice keeps its place, so "a2" stays with "again" at index 2. The fourth voice has
  // no line.
  row->followTalkAudios = {"r5", "", "a2", "extra"};
  // The region slot has to be filled before this call, because joining places the follower and
  // that node change already looks for a line.
  Avatar()->AddFollow(npc, row);
  EXPECT_TRUE(log->Contains("voices beyond them are ignored"));
  // Being placed beside the avatar is the follower's first node change: the id-0 line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "anywhere");
  EXPECT_EQ(lines[0].voice, "");
  EXPECT_TRUE(npc->playingFollowTalk);
  // While it speaks, a node in region 5 matches nothing yet.
  npc->ChangeState(Node(5, 3));
  EXPECT_EQ(lines.size(), 1u);
  EndLine();
  EXPECT_FALSE(npc->playingFollowTalk);
  // The change that came during the line was not kept for later. The region line starts only
  // because ChangeState is called again.
  npc->ChangeState(Node(5, 3));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "region five");
  EXPECT_EQ(lines[1].voice, "r5");
  EndLine();
  npc->ChangeState(Node(2, 3));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].text, "again");
  EXPECT_EQ(lines[2].voice, "a2");
  EndLine();
  EXPECT_TRUE(npc->followTalkIds.empty());
  npc->ChangeState(Node(5, 3));
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(NPCFollowTest, RemovingAMiddleFollowerKeepsTheRearAttachedToTheOneInFront) {
  Load();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* a = MakeFollower(2, 3, 5);
  TanSuo3DNPCCell* b = MakeFollower(3, 4, 5);
  TanSuo3DNPCCell* c = MakeFollower(4, 5, 5);
  // Each follow row carries the id of its own NPC: a is 2, b is 3 and c is 4. CheckIfFollow and
  // RemoveFollow find followers by these ids.
  for (TanSuo3DNPCCell* npc : {a, b, c}) Avatar()->AddFollow(npc, FollowRow(npc->staticTanSuoNPCVo->id));
  b->moveQueue = {StandingPoint(6, 6)};
  // The position is noted while b still has a target at (6, 6). If the removal left that queue in
  // place, b would walk off during the five steps, 0.1 s in all.
  const Vector3 at = b->transform()->localPosition();
  Avatar()->RemoveFollow(3);
  EXPECT_EQ(a->followedCharactors.Get(), c);
  EXPECT_FALSE(b->ifFollow);
  EXPECT_EQ(b->followedCharactors.Get(), nullptr) << "the removed NPC leads no one";
  EXPECT_TRUE(b->moveQueue.empty());
  EXPECT_TRUE(c->ifFollow);
  EXPECT_FALSE(Avatar()->CheckIfFollow(3));
  EXPECT_TRUE(Avatar()->CheckIfFollow(4));
  Steps(5);
  ExpectNear(b->transform()->localPosition(), at, 0);
  // The last follower gone: its leader no longer takes routes up.
  Avatar()->RemoveFollow(4);
  EXPECT_EQ(a->followedCharactors.Get(), nullptr);
  // An id that is not in the chain changes nothing.
  Avatar()->RemoveFollow(99);
  EXPECT_EQ(Avatar()->followedCharactors.Get(), a);
}

TEST_F(NPCFollowTest, AfterATeleportTheWholeChainStandsOnTheAvatarsNode) {
  Load();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* a = MakeFollower(2, 3, 5);
  TanSuo3DNPCCell* b = MakeFollower(3, 4, 5);
  Avatar()->AddFollow(a, FollowRow(2));
  Avatar()->AddFollow(b, FollowRow(3));
  // Both followers have targets from before the teleport. Unless these are dropped, they would
  // walk from (10, 4) back towards the old places.
  a->AddFollowQueue(StandingPoint(6, 6));
  b->AddFollowQueue(StandingPoint(6, 7));
  StandAvatar(10, 4);
  Avatar()->ResetFollowCharactorPos(Node(10, 4));
  // Unlike joining, which places an NPC beside its leader, a teleport puts each follower on the
  // very node it is given, so they all share it.
  for (TanSuo3DNPCCell* npc : {a, b}) {
    EXPECT_TRUE(npc->nowNode.SameCell(Node(10, 4)));
    ExpectNear(npc->transform()->localPosition(), StandingPoint(10, 4), 0);
    EXPECT_TRUE(npc->moveQueue.empty());
  }
  Steps(10);
  ExpectNear(b->transform()->localPosition(), StandingPoint(10, 4), 0);
}

TEST_F(NPCFollowTest, DissolvingTheChainStopsEveryFollower) {
  Load();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* a = MakeFollower(2, 3, 5);
  TanSuo3DNPCCell* b = MakeFollower(3, 4, 5);
  Avatar()->AddFollow(a, FollowRow(2));
  Avatar()->AddFollow(b, FollowRow(3));
  a->SetRunSpeed(200);
  b->AddFollowQueue(StandingPoint(6, 6));
  Avatar()->RemoveAllFollow();
  EXPECT_EQ(Avatar()->followedCharactors.Get(), nullptr);
  EXPECT_EQ(a->followedCharactors.Get(), nullptr);
  EXPECT_FALSE(a->ifFollow);
  EXPECT_FALSE(b->ifFollow);
  // The speed taken from the leader on joining ends with the chain, and the NPC is back at its own
  // run speed.
  EXPECT_EQ(a->nowSpeed, a->runSpeed);
  // This is read after the chain is dissolved, so any later difference comes from b still walking
  // to (6, 6).
  const Vector3 at = b->transform()->localPosition();
  Steps(5);
  ExpectNear(b->transform()->localPosition(), at, 0);
}

TEST_F(NPCFollowTest, WithThreeSearchesRunningTheUpdateIsDroppedAndTheQueueKept) {
  Load();
  StandAvatar(1, 1);
  TanSuo3DNPCCell* npc = MakeFollower(2, 1, 5);
  // The follower has to stay on (1, 5), four nodes from the avatar, so that a route is needed.
  // AddFollow would have placed it beside the avatar.
  Attach(Avatar(), npc);
  npc->moveQueue = {StandingPoint(3, 5)};
  // The counter is atomic because the answers arrive on the worker threads: the test thread only
  // sleeps while it waits for them.
  std::atomic<int> answered{0};
  {
    // Three searches wait for the grid while the test holds it.
    auto grid = scene->astar->Lock();
    // The searches start but cannot finish without the grid, so they keep all kMaxWorkers places
    // taken. With an open grid they could be done before CheckFollow asks for a place.
    for (int i = 0; i < AStarSpace::AStarPath::kMaxWorkers; ++i)
      scene->astar->GetPathListAsync({16, 12, 0}, {80, 12, 0}, [&answered](const Payload&) { ++answered; });
    // This has to run inside the scope, while no place is free. The request is then refused and
    // logged, not put in line.
    Avatar()->CheckFollow(Centre(4, 1));
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (answered < AStarSpace::AStarPath::kMaxWorkers && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(answered.load(), AStarSpace::AStarPath::kMaxWorkers);
  // A route that had been searched after all would be taken up on these frames and replace the
  // queue.
  RunFrames(3);
  EXPECT_TRUE(log->Contains("thread out of range"));
  ASSERT_EQ(npc->moveQueue.size(), 1u);
  ExpectNear(npc->moveQueue.front(), StandingPoint(3, 5), 0);
  // The next update is searched again.
  Avatar()->CheckFollow(Centre(4, 1));
  ASSERT_TRUE(RunUntil([&] {
    return !npc->moveQueue.empty() && (npc->moveQueue.back() - StandingPoint(4, 1)).sqrMagnitude() < 1e-6f;
  }));
}

// ---- Lines.

// "lines@voices" by position: extra voices are ignored, missing ones are silent.
struct VoiceCase {
  const char* name;
  const char* text;
  // The expected lines with their voices, in the order they are shown; an empty voice means a
  // silent line.
  std::vector<std::pair<std::string, std::string>> spoken;
  bool warned;
};

class NPCLineVoiceTest : public NPCFollowTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(NPCLineVoiceTest, VoicesGoWithTheirLinesByPosition) {
  Load();
  const VoiceCase& c = GetParam();
  StandAvatar(2, 2);
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  // Init lines go through defaultTalks and defaultTalkAudios, so these cases cover the splitting
  // for that pair of lists.
  JoinAsItsTaskFinishes(npc, "", c.text);
  for (size_t i = 0; i < c.spoken.size(); ++i) {
    // Exactly one more line may be showing on each pass, since the next one starts only when
    // EndLine closes the bubble before it.
    ASSERT_EQ(lines.size(), i + 1);
    EXPECT_EQ(lines[i].text, c.spoken[i].first);
    EXPECT_EQ(lines[i].voice, c.spoken[i].second);
    EndLine();
  }
  EXPECT_EQ(lines.size(), c.spoken.size());
  EXPECT_TRUE(npc->defaultTalks.empty());
  // Leftover voices would be matched by position with the next list of lines, so they have to go
  // together with the lines.
  EXPECT_TRUE(npc->defaultTalkAudios.empty());
  EXPECT_EQ(log->Contains("the extra voices are ignored"), c.warned);
}

// In "a#b@#v2" the voices split into an empty entry and "v2"; dropping the empty one would give v2
// to "a". In "a@v1#v2#v3" only v1 has a line, so v2 and v3 are dropped with a warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, NPCLineVoiceTest,
    ::testing::Values(VoiceCase{"OneEach", "a#b@v1#v2", {{"a", "v1"}, {"b", "v2"}}, false},
                      VoiceCase{"NoVoices", "a#b", {{"a", ""}, {"b", ""}}, false},
                      VoiceCase{"FewerVoices", "a#b#c@v1", {{"a", "v1"}, {"b", ""}, {"c", ""}}, false},
                      VoiceCase{"AnEmptyVoice", "a#b@#v2", {{"a", ""}, {"b", "v2"}}, false},
                      VoiceCase{"MoreVoices", "a@v1#v2#v3", {{"a", "v1"}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Task lines after a tap: the NPC's own lines survive 100113; the lines of every other NPC stop
// and drop; the task of finish type 1 finishes after the last line and taps come back.
struct TaskLinesCase {
  const char* name;
  int32_t finishType;
  bool finishes;
};

class NPCTaskLinesTest : public NPCFollowTest, public ::testing::WithParamInterface<TaskLinesCase> {};

TEST_P(NPCTaskLinesTest, TaskLinesEndWithTapsBackAndTheirFinish) {
  Load();
  auto task = std::make_shared<StaticTanSuoTaskVo>();
  task->id = 77;
  task->finishType = GetParam().finishType;
  TanSuo3DNPCCell* tapped = MakeFollower(2, 5, 6);
  TanSuo3DNPCCell* other = MakeFollower(3, 9, 6);
  tapped->staticTanSuoTaskVo = task;
  tapped->defaultTalks = {"opening", "more"};
  tapped->PlayDefaultTalk();
  other->defaultTalks = {"chatter", "more chatter"};
  other->PlayDefaultTalk();
  ASSERT_EQ(lines.size(), 2u);
  Engine::Ref<TalkBubble> opening = lines[0].bubble;
  Engine::Ref<TalkBubble> chatter = lines[1].bubble;
  // What a tap on the task NPC does before its lines start.
  tapped->clickable = false;
  tapped->defaultTalks = {"task one", "task two"};
  tapped->defaultTalkAudios = {"t1", "t2"};
  // The order matters: taps are off and the task lines are set before this event, and
  // PlayTaskBubble comes after it. The tapped NPC keeps both lines, while the other loses "more
  // chatter", which was still waiting.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTaskBubbleStart, Payload());
  EXPECT_TRUE(other->defaultTalks.empty());
  EXPECT_EQ(tapped->defaultTalks.size(), 2u);
  tapped->PlayTaskBubble();
  RunFrames(3);
  EXPECT_EQ(opening.Get(), nullptr);
  EXPECT_EQ(chatter.Get(), nullptr);
  // Bubbles 0 and 1 were stopped, not ended. Had their callbacks run, a further line would have
  // been shown out of turn and the count would be above 3.
  ASSERT_EQ(lines.size(), 3u) << "no continuation of a stopped bubble ran";
  EXPECT_EQ(lines[2].text, "task one");
  EXPECT_EQ(lines[2].voice, "t1");
  EXPECT_FALSE(tapped->clickable);
  EndLine();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].text, "task two");
  // Taps stay off between the lines too, so a second tap cannot start the task lines over.
  EXPECT_FALSE(tapped->clickable);
  EXPECT_TRUE(finished.empty());
  EndLine();
  EXPECT_TRUE(tapped->clickable);
  // The fixture's slot for FinishTask records the ids. Comparing the whole list also shows that
  // the task is not finished twice.
  EXPECT_EQ(finished, GetParam().finishes ? std::vector<int32_t>{77} : std::vector<int32_t>{});
  EXPECT_EQ(lines.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, NPCTaskLinesTest,
                         ::testing::Values(TaskLinesCase{"FinishType1", 1, true}, TaskLinesCase{"FinishType0", 0, false},
                                           TaskLinesCase{"FinishType2", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NPCFollowTest, TaskLinesStoppedByAnotherNPCsTapGiveTheTapsBackWithoutFinishing) {
  Load();
  auto task = std::make_shared<StaticTanSuoTaskVo>();
  task->id = 78;
  task->finishType = 1;
  TanSuo3DNPCCell* first = MakeFollower(2, 5, 6);
  first->staticTanSuoTaskVo = task;
  first->clickable = false;
  first->defaultTalks = {"one", "two"};
  first->PlayTaskBubble();
  ASSERT_EQ(lines.size(), 1u);
  // Here the event comes after PlayTaskBubble, so the lines already running are dropped, unlike
  // the lines of a freshly tapped NPC that have not started yet.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoTaskBubbleStart, Payload());
  RunFrames(3);
  // The last line never ends in this case, so stopping must give the taps back itself; otherwise
  // the NPC could not be tapped again.
  EXPECT_TRUE(first->clickable);
  EXPECT_TRUE(first->defaultTalks.empty());
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(NPCFollowTest, EachNewBubbleReplacesTheShownOne) {
  Load();
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  npc->defaultTalks = {"a", "b"};
  npc->PlayDefaultTalk();
  ASSERT_EQ(lines.size(), 1u);
  Engine::Ref<TalkBubble> first = lines[0].bubble;
  // The follow list is filled directly, which leaves the region matching out and tests only how
  // one bubble takes over from another.
  npc->playingFollowTalks = {"follow"};
  npc->PlayFollowTalk();
  ASSERT_EQ(lines.size(), 2u);
  RunFrames(2);
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(npc->talkBubble.Get(), lines[1].bubble.Get());
  EndLine();
  // The replaced list's continuation never ran: "b" waits for the next PlayDefaultTalk.
  EXPECT_EQ(lines.size(), 2u);
  // A line leaves the list when it is shown, not when it ends: "a" is gone although its bubble was
  // cut short.
  EXPECT_EQ(npc->defaultTalks, std::vector<std::string>{"b"});
  EXPECT_FALSE(npc->playingFollowTalk);
}

TEST_F(NPCFollowTest, ANodeChangeWithoutAMatchingFollowLineLeavesTheShownLine) {
  Load();
  HotFix::MethodSlot<&AStarSpace::AStarPath::GetFogID>{}.Fill(
      [](const AStarSpace::AStarPath*, const Node&) { return 1; });
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  npc->followTalkIds = {5};
  npc->followTalks = {"region five"};
  npc->defaultTalks = {"a", "b"};
  npc->PlayDefaultTalk();
  ASSERT_EQ(lines.size(), 1u);
  // The node is in region 1 and the only follow line wants region 5. The bubble may be replaced
  // only after a match is found, or "a" would be stopped and "b" would never follow.
  npc->ChangeState(Node(2, 3));
  RunFrames(2);
  EXPECT_EQ(npc->talkBubble.Get(), lines[0].bubble.Get());
  ASSERT_NE(npc->talkBubble.Get(), nullptr);
  EndLine();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "b");
}

TEST_F(NPCFollowTest, WithoutABubbleTemplateTheLinesAreSkippedAndAHeldFollowerPlaced) {
  Load();
  // The bubble listener now answers each request with null.
  answerBubbles = false;
  StandAvatar(2, 2);
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  JoinAsItsTaskFinishes(npc, "first#second");
  // One request is made for each line: a null answer moves on to the next line, and after the last
  // one the held follower is placed. Stopping at the first null would hold it for good.
  EXPECT_EQ(bubblePaths.size(), 2u);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(Beside(npc->nowNode, Node(2, 2)));
  EXPECT_TRUE(log->Contains("no bubble for the line \"first\" of NPC 2; it is skipped"));
}

TEST_F(NPCFollowTest, ARemovedNPCDropsALateBubble) {
  Load();
  TanSuo3DNPCCell* npc = MakeFollower(2, 5, 6);
  AddTalkBubbleDelegate late;
  // The slot keeps the answer function instead of calling it, so the test can choose when the
  // bubble arrives.
  HotFix::MethodSlot<&TanSuo3DBaseCell::GetBubble>{}.Fill(
      [&late](TanSuo3DBaseCell*, AddTalkBubbleDelegate onGet, const std::string&) { late = std::move(onGet); });
  npc->defaultTalks = {"a"};
  npc->PlayDefaultTalk();
  ASSERT_TRUE(late);
  // The lines are cleared between the request and its answer, so the bubble that arrives next has
  // no line to show.
  npc->ClearDefaultTalk();
  auto* bubble = Engine::GameObject::Create("late")->AddComponent<TalkBubble>();
  Engine::Ref<TalkBubble> ref(bubble);
  late(bubble);
  RunFrames(2);
  // The late bubble is destroyed by the answer function itself; otherwise it would remain with no
  // NPC to close it.
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace Veyrun::Testing
