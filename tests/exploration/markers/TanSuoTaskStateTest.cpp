// Task markers over the exploration cells: the state table, the marker a cell's request brings,
// rank text and the instant-defeat sign, lock, fog, placement, drags and taps passed to the map,
// removal and the map change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "exploration/markers/MarkerFixture.h"
#include "exploration/ui/markers/TanSuoStateIcon.h"
#include "exploration/ui/markers/TanSuoTaskStateComponent.h"
#include "models/hero/HeroModel.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/hero/RankTables.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// An enemy as the marker layer asks it: its row's instant-defeat power.
class PowerCell : public TanSuo3DBaseCell {
 public:
  // Tests set the power here before they ask for the marker. MiaoShaEnemyRow hands out this
  // member's address, so the pointer is valid as long as the cell.
  StaticTanSuoEnemyVo row;
  bool IsEnemyCell() const override { return true; }
  const StaticTanSuoEnemyVo* MiaoShaEnemyRow() const override { return &row; }
};

class TaskStateTest : public MarkerTest {
 protected:
  // Usable after OpenWorld has set `panel`.
  TanSuoTaskStateComponent* Markers() { return panel->tanSuoTaskStateComponent.Get(); }
  static std::string IconName(const TanSuoTaskState* marker) {
    // No icon gives the empty string, the same answer as GetSpriteName has for a state without
    // one, so the two can be compared with one table.
    return marker->icon ? marker->icon->gameObject()->name() : "";
  }
  static size_t IconsUnder(const TanSuoTaskState* marker) {
    // Counts what really hangs under the container, so an old icon left beside the new one gives
    // 2.
    return marker->container->gameObject()->children().size();
  }
};

class TaskStateLoadModes : public TaskStateTest, public ::testing::WithParamInterface<bool> {
 public:
  // Set in the constructor because googletest runs it before SetUp, so the mode is known before
  // the fixture opens anything.
  TaskStateLoadModes() { asyncLoads = GetParam(); }
};

TEST_P(TaskStateLoadModes, ACellsRequestBringsAMarkerBoundToItUnderTheContainer) {
  ASSERT_TRUE(OpenWorld());
  auto* enemy = MakeCell<PowerCell>({10, 20, 5}, "enemy");
  enemy->row.miaoshaZhanLi = 500;
  TanSuoTaskState* marker = MarkerOf(enemy, 8, 3, -1);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->transform()->parent(), Markers()->container->transform());
  EXPECT_EQ(marker->transform()->localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(marker->followCell.Get(), enemy);
  EXPECT_EQ(marker->followTrans.Get(), enemy->tsTaskState.Get());
  EXPECT_EQ(marker->followCamera.Get(), scene->overlayCamera.Get());
  EXPECT_EQ(marker->miaoshaZhanLi, 500);
  // In state 8 the subtypes from 0 to 5 run on from tansuo_9, so subtype 3 gives 12. The icon
  // table test leaves this pair out.
  EXPECT_EQ(IconName(marker), "tansuo_12");
  ASSERT_EQ(Markers()->states.size(), 1u);
  EXPECT_EQ(Markers()->states[0].Get(), marker);
  EXPECT_EQ(Markers()->assetHandles.size(), 1u);
  // Later changes go to the marker; no second request.
  enemy->ChangeTaskState(7, 0, -1, -1);
  // If the change had wrongly asked for a second marker, two frames give it time to arrive.
  RunFrames(2);
  EXPECT_EQ(Markers()->states.size(), 1u);
  EXPECT_EQ(IconName(marker), "tansuo_7");
}

INSTANTIATE_TEST_SUITE_P(BothLoadModes, TaskStateLoadModes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Async" : "Sync"; });

// In state 8 the subtypes from -1 to 5 have icons, and -2 and 6 just outside that range have none.
// Other states take their icon whatever the subtype, as 1/4 and 6/9 show, and states 2 and 5 share
// one. All rows run on a single marker, so the replacement of icons is tested along with the
// choice.
TEST_F(TaskStateTest, StateAndSubtypeChooseTheIconAndNoIconLeavesTheContainerShown) {
  ASSERT_TRUE(OpenWorld());
  TanSuoTaskState* marker = MarkerOf(MakeCell({0, 0, 5}), 1, 0, -1);
  ASSERT_NE(marker, nullptr);
  struct Row {
    int32_t state, subtype;
    const char* icon;
  };
  // Each row without icon follows one with, so that it shows the old icon going.
  const Row rows[] = {
      {1, 4, "tansuo_1"}, {0, 0, ""},          {2, 0, "tansuo_5"},  {10, 0, ""},         {3, 0, "tansuo_2"},
      {-1, 0, ""},        {4, 0, "tansuo_3"},  {8, 6, ""},          {5, 0, "tansuo_5"},  {8, -2, ""},
      {6, 9, "tansuo_4"}, {7, 0, "tansuo_7"},  {8, -1, "tansuo_8"}, {8, 0, "tansuo_9"},  {8, 1, "tansuo_10"},
      {8, 2, "tansuo_11"}, {8, 4, "tansuo_13"}, {8, 5, "tansuo_14"}, {9, 0, "tansuo_6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.state) + "/" + std::to_string(row.subtype));
    marker->ChangeState(row.state, row.subtype, -1, -1);
    // The old icon may be destroyed at the end of the frame; counted sooner, it could still hang
    // beside the new one.
    RunFrames(1);
    EXPECT_EQ(TanSuoTaskState::GetSpriteName(row.state, row.subtype), row.icon);
    EXPECT_EQ(IconName(marker), row.icon);
    // Looks at the first character of the name: an empty name expects no child, any other name
    // expects one.
    EXPECT_EQ(IconsUnder(marker), *row.icon ? 1u : 0u);
    EXPECT_TRUE(marker->container->gameObject()->activeSelf());
  }
}

TEST_F(TaskStateTest, TheRankTextComesFromTheRankTableAndAMissingRowLeavesItEmpty) {
  auto ranks = std::make_shared<StaticZhuJueWeiJiePool>();
  StaticZhuJueWeiJieVo rank;
  // `level` is the key that the marker's level is looked up by; the other two make the text. With
  // sLevel 2 the text reads 2阶, and lLevel 3 gives the name before it.
  rank.level = 7;
  rank.lLevel = 3;
  rank.sLevel = 2;
  ranks->datapool.push_back(rank);
  tables->staticZhuJueWeiJiePool = ranks;
  ASSERT_TRUE(OpenWorld());
  TanSuoTaskState* marker = MarkerOf(MakeCell({0, 0, 5}), 8, 0, 7);
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(marker->icon->txtWeiJie.Get(), nullptr);
  EXPECT_EQ(marker->icon->txtWeiJie->text, "(黄金2阶)");

  // 99 has no row: the text is emptied, so the rank of the previous state doesn't stay, and the
  // miss is logged.
  marker->ChangeState(8, 1, 99, -1);
  EXPECT_EQ(marker->icon->txtWeiJie->text, "");
  EXPECT_TRUE(log->Contains("rank 99 is not in the main-character rank table"));

  // Taken after the logged miss, so that the last check can show that neither of the next two
  // changes logs anything.
  const size_t logged = log->Lines().size();
  // Level -1 asks for no rank, so the table isn't searched and no missing row is reported.
  marker->ChangeState(8, 2, -1, -1);
  EXPECT_EQ(marker->icon->txtWeiJie->text, "") << "the template's text";
  // An NPC icon has neither label nor sign: both are skipped.
  marker->ChangeState(1, 0, 7, 100);
  EXPECT_EQ(marker->icon->txtWeiJie.Get(), nullptr);
  EXPECT_EQ(marker->icon->objMiaoSha.Get(), nullptr);
  EXPECT_EQ(log->Lines().size(), logged);
}

TEST_F(TaskStateTest, TheInstantDefeatSignFollowsThePlayersPowerAndNeverShowsForNone) {
  ASSERT_TRUE(OpenWorld());
  HeroModel* heroes = Models().heroModel.get();
  // One short of the 500 that the strong enemy asks for, to test the limit from both sides: 499
  // hides the sign and exactly 500 shows it.
  heroes->totalZhanLi = 499;
  auto* strong = MakeCell<PowerCell>({0, 0, 5}, "strong");
  strong->row.miaoshaZhanLi = 500;
  auto* none = MakeCell<PowerCell>({0, 0, 5}, "none");
  // -1 stands for no instant defeat. Taken as a plain number it would be below any power, and the
  // sign would show for every player.
  none->row.miaoshaZhanLi = -1;
  TanSuoTaskState* a = MarkerOf(strong, 8, 0, -1);
  TanSuoTaskState* b = MarkerOf(none, 8, 0, -1);
  ASSERT_TRUE(a && b);
  RunFrames(1);  // the icons listen from their first frame
  EXPECT_FALSE(a->icon->objMiaoSha->activeSelf());
  EXPECT_FALSE(b->icon->objMiaoSha->activeSelf());

  heroes->totalZhanLi = 500;
  // The icon compares again when this event comes, and the sign has changed by the time CallEvent
  // returns, without a frame.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO, Payload{});
  EXPECT_TRUE(a->icon->objMiaoSha->activeSelf());
  // A power this large would pass any real limit, so a sign that stays hidden shows that -1 is
  // treated as a case of its own.
  heroes->totalZhanLi = 1'000'000'000;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_HERO_INFO, Payload{});
  EXPECT_FALSE(b->icon->objMiaoSha->activeSelf());
}

TEST_F(TaskStateTest, ALockedViewHidesEveryMarkerAndUnlockingShowsThemAsTheyWere) {
  ASSERT_TRUE(OpenWorld());
  TanSuoTaskState* marker = MarkerOf(MakeCell({0, 0, 5}), 3, 0, -1);
  ASSERT_NE(marker, nullptr);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload::Of(true));
  EXPECT_FALSE(marker->gameObject()->activeInHierarchy());
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload::Of(false));
  EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
  // The lock hides the marker without touching its state, so the icon of state 3 is still there
  // afterwards.
  EXPECT_EQ(IconName(marker), "tansuo_2");
  // Not a boolean: logged, nothing changes.
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoLockView, Payload::Of(std::string("yes")));
  // The view was unlocked before, so the marker has to stay visible: a payload of the wrong type
  // counts neither as true nor as false.
  EXPECT_TRUE(marker->gameObject()->activeInHierarchy());
  EXPECT_TRUE(log->Contains("lock-view payload that is no boolean"));
}

TEST_F(TaskStateTest, TheFogHidesAMarkerWhenTheAvatarReachesANewNode) {
  ASSERT_TRUE(OpenWorld());
  TanSuoTaskState* marker = MarkerOf(MakeCell({0, 0, 5}), 1, 0, -1);
  ASSERT_NE(marker, nullptr);
  // Changing the fog alone moves nothing; the marker layer asks it again when the event below is
  // raised.
  fog->open = false;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode, Payload{});
  // Asked of the marker's own object, since the fog decides marker by marker while the others may
  // stay visible.
  EXPECT_FALSE(marker->gameObject()->activeSelf());
  fog->open = true;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode, Payload{});
  EXPECT_TRUE(marker->gameObject()->activeSelf());
}

TEST_F(TaskStateTest, AMarkerFollowsItsAnchorOnScreenAndStaysWhenTheAnchorIsInactiveOrGone) {
  ASSERT_TRUE(OpenWorld());
  TanSuo3DBaseCell* cell = MakeCell({100, 40, 5});
  TanSuoTaskState* marker = MarkerOf(cell, 1, 0, -1);
  ASSERT_NE(marker, nullptr);
  RunFrames(1);
  // One world unit is one pixel from the centre; the UI scale is 2.
  EXPECT_EQ(marker->transform()->localPosition(), (Vector3{50, 20, 0}));
  cell->tsTaskState->SetPosition({-60, 20, 5});
  RunFrames(1);
  // (-60, 20) halved by the UI scale.
  EXPECT_EQ(marker->transform()->localPosition(), (Vector3{-30, 10, 0}));

  cell->tsTaskState->gameObject()->SetActive(false);
  // Moved while inactive. A marker that still followed would go to (150, 150), so the unchanged
  // position shows that it stopped.
  cell->tsTaskState->SetPosition({300, 300, 5});
  RunFrames(1);
  EXPECT_EQ(marker->transform()->localPosition(), (Vector3{-30, 10, 0}));

  // Takes the anchor along, as it is a child of the cell. Unlike a guide marker, a task marker
  // stays where it was last placed, with both references empty.
  Engine::Object::Destroy(cell->gameObject());
  RunFrames(2);
  ASSERT_TRUE(static_cast<bool>(Engine::Ref<TanSuoTaskState>(marker)));
  EXPECT_FALSE(marker->followCell);
  EXPECT_FALSE(marker->followTrans);
  EXPECT_EQ(marker->transform()->localPosition(), (Vector3{-30, 10, 0}));
}

TEST_F(TaskStateTest, DragsOverAnIconReachTheMapNegatedAndATapRaisesTheCellsClick) {
  ASSERT_TRUE(OpenWorld());
  std::vector<std::string> calls;
  // Stands in for the scene's own method, so the test sees what the marker passes on. The fixture
  // clears the registry in TearDown, which keeps these replacements out of the next test.
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnDragStart, [&](TanSuo3DScene*, Vector3 p) {
    calls.push_back("start " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  });
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnDrag, [&](TanSuo3DScene*, Vector3 d) {
    calls.push_back("drag " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + "," +
                    std::to_string(int(d.z)));
  });
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnDragEnd, [&](TanSuo3DScene*, Vector3 p) {
    calls.push_back("end " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  });
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTouchEnd, [&](TanSuo3DScene*, Vector3 p) {
    calls.push_back("touchEnd " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  });
  TanSuo3DBaseCell* cell = MakeCell({0, 0, 5});
  TanSuoTaskState* marker = MarkerOf(cell, 9, 0, -1);
  ASSERT_NE(marker, nullptr);
  // Start, end and touch end report the pointer's position and not the drag's distance, so it
  // needs known values before the drag.
  Engine::Input::SetMousePosition({200, 300, 0});
  UiObject icon(marker->icon->gameObject());
  // The distance arrives negated and with depth 0: (5, -3) becomes (-5, 3, 0).
  ASSERT_TRUE(icon.Drag({5, -3}));
  EXPECT_EQ(calls, (std::vector<std::string>{"start 200,300", "drag -5,3,0", "end 200,300", "touchEnd 200,300"}));

  std::vector<TanSuo3DBaseCell*> clicked;
  VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTanSuoTaskStateClick, [&](TanSuo3DScene*, const Payload& p) {
    const auto* ref = p.As<Engine::Ref<TanSuo3DBaseCell>>();
    // A payload of the wrong type is kept as null, which fails the comparison with the cell.
    clicked.push_back(ref ? ref->Get() : nullptr);
  });
  EXPECT_TRUE(icon.Click());
  EXPECT_EQ(clicked, std::vector<TanSuo3DBaseCell*>{cell});
}

TEST_F(TaskStateTest, ARemovalTakesOneMarkerAndAMapChangeTakesThemAll) {
  ASSERT_TRUE(OpenWorld());
  TanSuo3DBaseCell* first = MakeCell({0, 0, 5}, "first");
  TanSuo3DBaseCell* second = MakeCell({0, 0, 5}, "second");
  TanSuo3DBaseCell* third = MakeCell({0, 0, 5}, "third");
  // References and not raw pointers, because the test asks later whether the markers still exist.
  Engine::Ref<TanSuoTaskState> a(MarkerOf(first, 1, 0, -1));
  Engine::Ref<TanSuoTaskState> b(MarkerOf(second, 2, 0, -1));
  Engine::Ref<TanSuoTaskState> c(MarkerOf(third, 3, 0, -1));
  ASSERT_TRUE(a && b && c);
  first->Remove();
  RunFrames(1);
  EXPECT_FALSE(a);
  ASSERT_EQ(Markers()->states.size(), 2u);
  // The remaining markers keep their order: with the first gone, the second has moved to the
  // front.
  EXPECT_EQ(Markers()->states[0].Get(), b.Get());

  EventCenter::instance().CallEvent(GameEventTypeDefine::StartChangeMap, Payload::Of(int64_t{8}));
  RunFrames(1);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  EXPECT_TRUE(Markers()->states.empty());
  // The list could be empty while objects were left behind, so the container is checked as well.
  EXPECT_TRUE(Markers()->container->children().empty());
}

TEST_F(TaskStateTest, AMarkerArrivingAfterItsCellLeftTheMapIsDropped) {
  ASSERT_TRUE(OpenWorld());
  TanSuo3DBaseCell* cell = MakeCell({0, 0, 5});
  // Asked of the cell directly, since MarkerOf would wait until the marker had arrived.
  cell->ChangeTaskState(1, 0, -1, -1);
  // Gone before the template arrives (loads are asynchronous here).
  Engine::Object::DestroyImmediate(cell->gameObject());
  // Long enough for the load to end and its callback to find the cell gone.
  RunFrames(10);
  EXPECT_TRUE(Markers()->states.empty());
  // One more frame, so that an instance made and then dropped has left the container before it is
  // checked.
  RunFrames(1);
  EXPECT_TRUE(Markers()->container->children().empty());
}

}  // namespace
}  // namespace Veyrun::Testing
