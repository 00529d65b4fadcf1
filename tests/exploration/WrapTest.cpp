// Teleports of the exploration scene: the delay a tap cancels, the jump and its report, the second
// callback a later tap drops, the walk-or-teleport comparison of auto-tracking, hiding the world
// under dialogs and closing the exploration panels.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/WrapFixture.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/pathfinding/PathTool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/_3DClickListener.h"
#include "platform/engine/Journal.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/time/Time.h"
#include "support/JsonInstances.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "ui/main/MainPanel.h"

namespace Veyrun::Testing {
namespace {

using AStarSpace::Node;
using AStarSpace::NodeList;
using Engine::Vector3;

// ---- The delay, the jump and the second callback.

TEST_F(WrapTest, ATapWithinTheSecondBeforeTheJumpCancelsIt) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // Read before the teleport is asked for, so it serves twice: as the spot where the start effect
  // must appear and as proof later that the cancelled jump moved nothing.
  const Vector3 standing = Avatar()->transform()->localPosition();
  AskWrap();
  EXPECT_TRUE(scene->wraping);
  EXPECT_EQ(AvatarAnimator(), std::vector<std::string>{"SetTrigger chuansongStart"});
  EXPECT_EQ(played, std::vector<std::string>{"TanSuo_SoundEffects/43-csdmdd-qd"});
  // The effect arrives some frames after the request, so the test has to wait for it. Tapping
  // earlier would exercise the other path, an effect that lands after the cancel, which
  // StartEffectTest covers.
  ASSERT_TRUE(RunUntil([&] { return scene->wrapEft.Get() != nullptr; }, 50)) << "the start effect never came";
  EXPECT_EQ(StartEffects(), 1u);
  ExpectNear(scene->wrapEft->transform()->localPosition(), standing);
  EXPECT_LT(Engine::Time::timeAsDouble(), 1.0) << "the effect should arrive before the jump";

  Tap();
  EXPECT_EQ(groundTaps, 1);
  EXPECT_FALSE(scene->wraping);
  // Long enough to pass both the delay before the jump and the further second before the second
  // callback, so a cancel that merely postponed either one would show up below.
  RunSeconds(2.5);
  EXPECT_TRUE(sent.empty());
  // Both counters only go up, so a zero sum means that neither callback ran.
  EXPECT_EQ(firsts + seconds, 0);
  ExpectNear(Avatar()->transform()->localPosition(), standing);
  // The cancel itself puts the avatar back to idle. The exact list also rules out a chuansongEnd
  // trigger, which belongs to a completed jump.
  EXPECT_EQ(AvatarAnimator(), (std::vector<std::string>{"SetTrigger chuansongStart", "Play Idle01"}));
  EXPECT_EQ(scene->wrapEft.Get(), nullptr);
  EXPECT_EQ(StartEffects(), 0u);
}

// The start effect that lands after the cancel goes at once (the cancel wanted it gone); without a
// cancel it stays under the avatar's parent.
class StartEffectTest : public WrapTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartEffectTest, AStartEffectArrivingAfterTheCancelIsDestroyedOnArrival) {
  const bool cancel = GetParam();
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // Stretches the delay far past the 30 frames run below, so in the waiting case the jump cannot
  // take the effect away or clear wraping before the checks.
  scene->wrapDelayTime = 5;
  AskWrap();
  // Cancelled in the same frame as the request, before any frame could bring the effect in. The
  // scene therefore has no effect object to destroy yet and has to deal with it on arrival.
  if (cancel) scene->BreakWrap();
  RunFrames(30);
  // StartEffects skips objects whose destruction is pending, so an effect destroyed on arrival
  // counts as gone even if its object still hangs under the parent.
  EXPECT_EQ(StartEffects(), cancel ? 0u : 1u);
  EXPECT_EQ(scene->wrapEft.Get() != nullptr, !cancel);
  EXPECT_EQ(scene->wraping, !cancel);
}

INSTANTIATE_TEST_SUITE_P(CancelOrNot, StartEffectTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Cancelled" : "Waiting"; });

// Follows one teleport from request to second callback: the report, the move and the first
// callback are all in place when the wait for the report ends, and the second callback comes a
// second later.
TEST_F(WrapTest, TheJumpReportsMovesTheAvatarAndItsFollowersAndRunsTheCallbacksInTurn) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<Node> landings;
  // Stands in for the real follower reset and keeps the node it is given, so the conversion from
  // target position to grid node can be checked on its own.
  VEYRUN_HOTFIX_FILL(&TanSuo3DNPCCell::ResetFollowCharactorPos, [&](TanSuo3DNPCCell* leader, Node node) {
    EXPECT_EQ(leader, Avatar());
    landings.push_back(node);
  });
  int routes = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::GetTrackingRoute, [&](TanSuo3DScene*) { ++routes; });
  // Emptied first, so that finding the avatar in focusCell afterwards proves the jump put it
  // there.
  scene->focusCell.Reset();
  AskWrap();
  // No frame runs between the request and this reading, so the difference taken below is the delay
  // alone.
  const double asked = Engine::Time::timeAsDouble();
  ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }, 120));
  // The jump can happen only on a frame, so the time may be off by up to a frame; one and a half
  // frames at 60 per second, 0.025 s, leaves room for that.
  EXPECT_NEAR(Engine::Time::timeAsDouble() - asked, scene->wrapDelayTime, 1.5 / 60);
  EXPECT_FALSE(scene->wraping);
  ASSERT_EQ(sent.size(), 1u);
  ExpectTheGate(sent[0]);
  EXPECT_TRUE(sent[0].showWaitingPanel);
  EXPECT_FALSE(sent[0].offlineSave);
  // The target's x and y become the avatar's x and z, with height 0.
  ExpectNear(Avatar()->transform()->localPosition(), {kToX, 0, kToY});
  // (272 / 32, (125 + 12) / 1.3054 / 24) truncated.
  ASSERT_EQ(landings.size(), 1u);
  // 272 / 32 is 8.5, which truncates to 8; 137 / 1.3054 / 24 is about 4.37, which truncates to 4.
  EXPECT_EQ(landings[0].X, 8);
  EXPECT_EQ(landings[0].Y, 4);
  EXPECT_EQ(scene->focusCell.Get(), Avatar());
  EXPECT_EQ(routes, 1);
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(AvatarAnimator(), (std::vector<std::string>{"SetTrigger chuansongStart", "SetTrigger chuansongEnd"}));
  EXPECT_EQ(played, (std::vector<std::string>{"TanSuo_SoundEffects/43-csdmdd-qd", "TanSuo_SoundEffects/43-csdmdd-dd"}));
  // Still the frame in which the report was seen, as only checks ran since, so the second callback
  // is timed from the jump and not from the request.
  const double jumped = Engine::Time::timeAsDouble();
  ASSERT_TRUE(RunUntil([&] { return seconds == 1; }, 120));
  EXPECT_NEAR(Engine::Time::timeAsDouble() - jumped, 1.0, 1.5 / 60);
  // Another second shows that neither callback repeats and that no second report follows.
  RunSeconds(1);
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(seconds, 1);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(WrapTest, ATapWithinTheSecondAfterTheJumpKeepsItButDropsTheSecondCallback) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  AskWrap();
  ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }, 120));
  // Half a second falls between the jump and the second callback, which is due one second after
  // it.
  RunSeconds(0.5);
  Tap();
  EXPECT_EQ(groundTaps, 1);
  RunSeconds(2);
  // The first callback had already run with the jump, so the tap can take back only the second.
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(sent.size(), 1u);
  ExpectNear(Avatar()->transform()->localPosition(), {kToX, 0, kToY});
  // No teleport was waiting: the avatar does not fall back to idle.
  EXPECT_EQ(AvatarAnimator(), (std::vector<std::string>{"SetTrigger chuansongStart", "SetTrigger chuansongEnd"}));
}

TEST_F(WrapTest, ATeleportWhileAnEventPlaysIsRefused) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // This flag alone makes the scene refuse; the rest of the setup matches the tests in which the
  // teleport goes through.
  Avatar()->playingEvent = true;
  AskWrap();
  EXPECT_EQ(tips, std::vector<std::string>{"当前不可传送"});
  EXPECT_FALSE(scene->wraping);
  // The refusal is complete at once, but waiting past the usual delay also catches a jump, sound
  // or effect that was scheduled anyway.
  RunSeconds(2.5);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(firsts + seconds, 0);
  EXPECT_TRUE(AvatarAnimator().empty());
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(StartEffects(), 0u);
}

// A second teleport asked for while one waits replaces it: one report, the later target.
TEST_F(WrapTest, ALaterTeleportReplacesOneStillWaiting) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  AskWrap();
  // Still inside the first teleport's delay, so its jump is pending when the second request comes.
  RunSeconds(0.5);
  // The different id tells the two teleports apart in the report, and the null callbacks must be
  // accepted when this jump runs.
  scene->Wrap(kGate + 1, 48, 31, nullptr, nullptr);
  RunSeconds(2.5);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, kGate + 1);
  // The replaced teleport takes its callbacks with it: its first callback must not run on the
  // later jump.
  EXPECT_EQ(firsts, 0);
  // An upper bound: the replaced teleport's effect must not remain beside the later one, while
  // whether the later one has already ended is left open.
  EXPECT_LE(StartEffects(), 1u);
}

TEST_F(WrapTest, TheTeleportCellsWrapIsTheScenesWithoutASecondCallback) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  struct Call {
    int32_t id, x, y;
    bool first, second;
  };
  // Keeps just whether each callback was set, since an empty std::function is how the scene is
  // told there is nothing to run.
  std::vector<Call> calls;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Wrap, [&](TanSuo3DScene*, int32_t id, int32_t x, int32_t y,
                                               std::function<void()> first, std::function<void()> second) {
    calls.push_back({id, x, y, static_cast<bool>(first), static_cast<bool>(second)});
  });
  TanSuo3DChuanSongCell* gate = MakeGate(5, 5);
  gate->tansuoMap = scene.Get();
  gate->Wrap(kGate, kToX, kToY, [] {});
  ASSERT_EQ(calls.size(), 1u);
  ExpectTheGate(calls[0]);
  EXPECT_TRUE(calls[0].first);
  EXPECT_FALSE(calls[0].second);
}

// The report as the logic server reads it: operate 9 with the teleport and its target, sent with
// the waiting indicator (the packet index "pIn").
TEST_F(WrapTest, TheServerReceivesOperateNineWithTheTargetPosition) {
  // LoadAt and not Ready: Ready replaces GameMain::Send with a recorder, and the packet would then
  // not reach the server.
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  Connect();
  ASSERT_FALSE(HasFatalFailure());
  scene->Wrap(kGate, kToX, kToY, nullptr, nullptr);
  // wraping drops when the delay ends and the jump is made, so from here on the report has been
  // sent, though it may not have arrived yet.
  ASSERT_TRUE(RunUntil([&] { return !scene->wraping; }, 120));
  auto teleports = [&] {
    std::vector<Json> out;
    for (const std::string& text : server->Received()) {
      // With exceptions switched off, text that is not JSON yields a discarded value. That is not
      // an object, so the next check skips it.
      Json j = Json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", -1) == Opcodes::REQUEST_WORLD && j.value("operate", -1) == 9)
        out.push_back(j);
    }
    return out;
  };
  // The packet crosses a connection, so its arrival is waited for and not assumed. The lambda
  // reads the whole received list again on each call.
  ASSERT_TRUE(server->WaitFor([&] { return !teleports().empty(); }));
  const std::vector<Json> got = teleports();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].value("id", -1), kGate);
  EXPECT_EQ(got[0].value("x", -1), kToX);
  EXPECT_EQ(got[0].value("y", -1), kToY);
  EXPECT_TRUE(got[0].contains("pIn"));
}

// ---- Walk or teleport.

TEST_F(ComparePathTest, BothSearchesGoToTheTargetInGridSpaceWithTheFogCheck) {
  Arrange();
  ASSERT_FALSE(HasFatalFailure());
  scene->ComparePath(gate);
  EXPECT_TRUE(scene->compareingPath);
  EXPECT_EQ(scene->nowCompareChuanSongCell.Get(), gate);
  // Order matters to the tests that follow: index 0 is the walk from the avatar, index 1 the route
  // from the teleport, in searches and in callbacks alike.
  ASSERT_EQ(searches.size(), 2u);
  const Vector3 avatar = Avatar()->transform()->localPosition();
  const Vector3 at = target->transform()->localPosition();
  for (const Search& s : searches) {
    // Searches run on a flat grid: world x stays, world z divided by kDepth becomes y, and z is 0.
    ExpectNear(s.to, {at.x, at.z / kDepth, 0});
    EXPECT_TRUE(s.checkFog);
  }
  ExpectNear(searches[0].from, {avatar.x, avatar.z / kDepth, 0});
  const Vector3 g = gate->transform()->localPosition();
  ExpectNear(searches[1].from, {g.x, g.z / kDepth, 0});
  // Nothing is decided until both are in.
  callbacks[1](Straight(gate->GetNowNode(), 1));
  // Only the teleport's result is in, and several frames pass to show that half a comparison does
  // not settle anything.
  RunFrames(3);
  EXPECT_TRUE(scene->compareingPath);
  EXPECT_TRUE(walksTo.empty() && wraps.empty());
}

// One pair of route lengths and the expected choice. A step is 50 units, so the avatar should
// teleport when walkSteps exceeds teleportSteps by more than 10.
struct LengthCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique within the list.
  const char* name;
  int walkSteps;
  int teleportSteps;
  bool teleports;
};

class ComparePathLengthTest : public ComparePathTest, public ::testing::WithParamInterface<LengthCase> {};

// Walking L1 against the teleport's route L2 plus 500: the avatar jumps only when L1 > L2 + 500.
TEST_P(ComparePathLengthTest, TheAvatarTeleportsOnlyWhenWalkingIsMoreThanFiveHundredLonger) {
  Arrange();
  ASSERT_FALSE(HasFatalFailure());
  const LengthCase& c = GetParam();
  int stops = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DMainCharactorCell::StopNow, [&](TanSuo3DMainCharactorCell*) { ++stops; });
  scene->ComparePath(gate);
  ASSERT_EQ(callbacks.size(), 2u);
  // The teleport's result first: the order of arrival does not matter.
  callbacks[1](Straight(gate->GetNowNode(), c.teleportSteps));
  callbacks[0](Straight(Avatar()->GetNowNode(), c.walkSteps));
  // The choice is made on a frame after both results are in, so one frame has to run before
  // checking.
  RunFrames(1);
  EXPECT_FALSE(scene->compareingPath);
  if (c.teleports) {
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(walksTo.empty());
    ASSERT_EQ(wraps.size(), 1u);
    ExpectTheGate(wraps[0]);
    // Calling an empty std::function throws, so both are required before they are run by hand.
    ASSERT_TRUE(wraps[0].first && wraps[0].second);
    // Wrap is replaced by a recorder here, so the test plays the scene's part: the first callback
    // shows the arrival effect at the teleport and must not start the walk yet.
    wraps[0].first();
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(walksTo.empty());
    wraps[0].second();
  } else {
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(wraps.empty());
  }
  // The walk to the target: at once, or as the teleport's second callback.
  ASSERT_EQ(walksTo.size(), 1u);
  EXPECT_EQ(walksTo[0].cell, target);
  ExpectNear(walksTo[0].pos, target->transform()->localPosition());
  // The searches asked for the fog check, but the walk that follows is requested without it.
  EXPECT_FALSE(walksTo[0].checkFog);
  // The hook is gone: late frames decide nothing more.
  RunFrames(3);
  EXPECT_EQ(walksTo.size(), 1u);
  EXPECT_LE(wraps.size(), 1u);
}

// The cases sit on both sides of the limit. 12 steps against 1 is 600 > 550, a teleport; 11
// against 1 is 550 > 550, false, so a walk. 12 against 2 is 600 > 600, again a walk, and 13
// against 2 is 650 > 600, a teleport.
INSTANTIATE_TEST_SUITE_P(Lengths, ComparePathLengthTest,
                         ::testing::Values(LengthCase{"Walk600Teleport50", 12, 1, true},
                                           LengthCase{"Walk500Teleport50", 10, 1, false},
                                           LengthCase{"Walk550Teleport50Equal", 11, 1, false},
                                           LengthCase{"Walk600Teleport100", 12, 2, false},
                                           LengthCase{"Walk650Teleport100", 13, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused search (every path worker busy) ends the comparison as a walk, at once; a result of
// that run arriving later is dropped, so the next comparison waits for its own two.
class RefusedSearchTest : public ComparePathTest, public ::testing::WithParamInterface<int> {};

TEST_P(RefusedSearchTest, ARefusedSearchEndsTheComparisonAsAWalk) {
  {
    const int refused = GetParam();
    Arrange();
    ASSERT_FALSE(HasFatalFailure());
    // Counts from 1: the fixture records a search first and then compares the number recorded, so
    // 1 refuses the walk's search and 2 the teleport's. A refused search leaves no callback
    // behind.
    refuse = refused;
    scene->ComparePath(gate);
    // No frame has run since ComparePath, so the comparison ended inside the call.
    EXPECT_FALSE(scene->compareingPath);
    ASSERT_EQ(walksTo.size(), 1u);
    EXPECT_EQ(walksTo[0].cell, target);
    EXPECT_FALSE(walksTo[0].checkFog);
    EXPECT_TRUE(wraps.empty());
    std::vector<AStarSpace::PathCallback> stale = std::move(callbacks);
    // A moved-from vector has no guaranteed content; clearing it makes indexes 0 and 1 belong to
    // the new run.
    callbacks.clear();
    // At least one search is recorded by the time the fixture compares, so 0 refuses none.
    refuse = 0;
    scene->ComparePath(gate);
    EXPECT_TRUE(scene->compareingPath);
    ASSERT_EQ(callbacks.size(), 2u);
    // The old run's walk result lands now: not this run's.
    for (auto& late : stale) late(Straight(Avatar()->GetNowNode(), 12));
    // Only one of the new run's results is in. If a stale one had been counted as the other, the
    // comparison would end within the next frames.
    callbacks[1](Straight(gate->GetNowNode(), 1));
    RunFrames(2);
    EXPECT_TRUE(scene->compareingPath) << "a stale result completed the new run";
    callbacks[0](Straight(Avatar()->GetNowNode(), 12));
    RunFrames(1);
    EXPECT_FALSE(scene->compareingPath);
    // 12 steps against 1 is 600 > 550, so the new run ends in a teleport, unlike the refused one.
    EXPECT_EQ(wraps.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(EitherSearch, RefusedSearchTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Walking" : "Teleporting"; });

class WalkInsteadTest : public ComparePathTest, public ::testing::WithParamInterface<int> {};

TEST_P(WalkInsteadTest, AnInterruptedSearchOrAVanishedTeleportEndsAsAWalk) {
  {
    const int variant = GetParam();
    Arrange();
    ASSERT_FALSE(HasFatalFailure());
    scene->ComparePath(gate);
    ASSERT_EQ(callbacks.size(), 2u);
    // Taken while the teleport still exists, because one variant destroys it before its result is
    // delivered.
    const Node gateNode = gate->GetNowNode();
    if (variant == 1) {
      // Gone at the end of this frame, while the results are still out.
      Engine::Object::Destroy(gate->gameObject());
      RunFrames(1);
    }
    // By length alone this would be a teleport, 1000 against 50 + 500, so a walk can come only
    // from the interruption or the missing teleport.
    callbacks[0](Straight(Avatar()->GetNowNode(), 20));
    callbacks[1](Straight(gateNode, 1, variant == 0));
    RunFrames(1);
    EXPECT_FALSE(scene->compareingPath);
    EXPECT_TRUE(wraps.empty());
    ASSERT_EQ(walksTo.size(), 1u);
    EXPECT_EQ(walksTo[0].cell, target);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkInsteadTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Interrupted" : "TeleportGone"; });

// With the target gone by the time the comparison ends, nobody walks or jumps.
TEST_F(ComparePathTest, ATargetGoneByTheEndLeavesTheAvatarStanding) {
  Arrange();
  ASSERT_FALSE(HasFatalFailure());
  scene->ComparePath(gate);
  ASSERT_EQ(callbacks.size(), 2u);
  Engine::Object::Destroy(target->gameObject());
  RunFrames(1);
  // Again 1000 against 550, so a teleport would be due if the target still stood; its absence must
  // stop the walk and the jump alike.
  callbacks[0](Straight(Avatar()->GetNowNode(), 20));
  callbacks[1](Straight(gate->GetNowNode(), 1));
  RunFrames(1);
  EXPECT_FALSE(scene->compareingPath);
  EXPECT_TRUE(wraps.empty());
  EXPECT_TRUE(walksTo.empty());
}

// ---- Hiding under dialogs and closing the panels.

class HiddenWorldTest : public WrapTest {
 public:
  // Loaded under the main screen's manager with the exploration tab shown.
  void LoadUnderMainScreen() {
    // Builds the scene step by step in place of LoadAt, because the main screen's manager has to
    // exist before the scene opens. A failed assertion leaves only this helper, so callers check
    // HasFatalFailure.
    StartAssets();
    CreateManager<MainSceneManager>();
    scenes = CreateSceneManager();
    RunFrames(1);
    OpenScene();
    ASSERT_TRUE(Loaded());
    Engine::GameObject* holder = Engine::GameObject::Create("MainPanelHolder");
    // Switched off before the panel is added, so the panel is not active in the hierarchy and
    // serves just to hold the page number.
    holder->SetActive(false);
    mainPanel = holder->AddComponent<MainPanel>();
    auto* manager = dynamic_cast<MainSceneManager*>(ui);
    ASSERT_NE(manager, nullptr);
    manager->mainPanel = Engine::Ref<MainPanelBase>(mainPanel.Get());
    mainPanel->nowPage = 2;
  }
  // The payload says whether the world is visible, so false hides it and true shows it again.
  static void Hide(Payload visible) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::HideTanSuoModels, std::move(visible));
  }
  Engine::Ref<MainPanel> mainPanel;
};

// Counts its click events in place of showing them, which tells a postponed event from a lost or
// repeated one.
class CountingCell : public TanSuo3DEnemyCell {
 public:
  int events = 0;
  void ShowClickEvent() override { ++events; }
};

TEST_F(HiddenWorldTest, UnderTheDialogTheWorldIsInactiveAndReplaysTheStoredEventWhenShown) {
  LoadUnderMainScreen();
  ASSERT_FALSE(HasFatalFailure());
  int culls = 0;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::CheckInScreen, [&](TanSuo3DScene*) { ++culls; });
  // Created under the scene's own item node, so it goes inactive and active together with the
  // world.
  Engine::GameObject* go = Engine::GameObject::Create("reached", scene->itemTrans.Get());
  auto* cell = go->AddComponent<CountingCell>();
  Hide(false);
  EXPECT_FALSE(scene->gameObject()->activeInHierarchy());
  ASSERT_NE(scene->_3DClickListener.Get(), nullptr);
  EXPECT_FALSE(scene->_3DClickListener->isActiveAndEnabled()) << "taps still reach the world";
  // The avatar reaches the tapped cell while the dialog is open: the event waits.
  scene->nowClickedCell = cell;
  scene->OnMainTriggerEnter(Payload::Of(Engine::Ref<TanSuo3DBaseCell>(cell)));
  EXPECT_EQ(cell->events, 0);
  EXPECT_EQ(scene->nowStoreClickedCell.Get(), cell);
  // Time passing must neither release the stored event nor run the culling while the world is
  // inactive.
  RunFrames(20);
  EXPECT_EQ(cell->events, 0);
  EXPECT_EQ(culls, 0);
  Hide(true);
  EXPECT_TRUE(scene->gameObject()->activeInHierarchy());
  EXPECT_TRUE(scene->_3DClickListener->isActiveAndEnabled());
  EXPECT_EQ(culls, 1) << "the enable step culls once";
  // The stored event is replayed shortly after the world is shown; the wait allows for that
  // without fixing the exact frame.
  RunSeconds(0.2);
  EXPECT_EQ(cell->events, 1);
}

TEST_F(HiddenWorldTest, AHideEventWithoutABoolIsLoggedAndChangesNothing) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  // An empty payload, a number and a string. The last two look like false, so a handler that
  // converted them would hide the world.
  for (Payload bad : {Payload(), Payload(0), Payload("false")}) {
    Hide(bad);
    EXPECT_TRUE(scene->gameObject()->activeSelf());
  }
  EXPECT_TRUE(log->Contains("HideTanSuoModels without a bool"));
}

TEST_F(HiddenWorldTest, ClosePanelClosesTheExplorationPanelsInOrder) {
  LoadAt();
  ASSERT_FALSE(HasFatalFailure());
  std::vector<int32_t> closed;
  // Records the ids and closes nothing, so the comparison below checks the order as well as the
  // set.
  VEYRUN_HOTFIX_FILL(&UIManager::Destroy, [&](UIManager*, int32_t id) { closed.push_back(id); });
  scene->ClosePanel();
  EXPECT_EQ(closed, (std::vector<int32_t>{1020, 1019, 20, 79, 26, 125, 85}));
}

}  // namespace
}  // namespace Veyrun::Testing
