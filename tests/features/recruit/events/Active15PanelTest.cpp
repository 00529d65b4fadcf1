// The 15-day event screen over the real models, small event, pack and recharge tables and the
// features' install: the day tabs, the task order and states, claims, the packs and their dots,
// the chests, the countdown, and tables and messages with holes.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/defines/Opcodes.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "features/recruit/events/Active15Bar.h"
#include "features/recruit/events/Active15Panel.h"
#include "features/recruit/events/EventsFixture.h"
#include "framework/tools/jump/JumpTool.h"
#include "models/role/SystemOpenModel.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tables/systems/SystemOpenTables.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;
using Task = std::shared_ptr<Active15Vo>;
using Pack = std::shared_ptr<const StaticChongZhiVo>;

// Builds the event in memory and drives the real screen over it. SetUp gives a running event on
// day 3 with empty pack rows and one chest, and the Add helpers put table rows and model tasks in
// place before a test opens the screen. From there a test taps widgets through UiObject or feeds a
// server answer through Respond, runs some frames, and reads back the widgets, tips, log lines and
// sent requests. A listed task needs both halves, a table row for its day and target and a model
// entry for its progress, joined by id.
class Active15PanelTest : public EventsTest {
 protected:
  // The base fixture goes first because the lines after it write through its models and tables.
  void SetUp() override {
    EventsTest::SetUp();
    // The selected day is a static member, so it outlives the screen and would otherwise carry a
    // day picked in one test into the next.
    Active15Panel::nowSelectDay = 1;
    Active15Model& event = *models->active15Model;
    // Two full days have passed since the start, which agrees with the nowDay of 3 below.
    event.startTime = kEventsNow - 2 * kDayMs;
    // 03:25:07 and a half left, so the frames a test runs do not cross a second.
    event.endTime = kEventsNow + 3 * 3'600'000 + 25 * 60'000 + 7'500;
    event.nowDay = 3;
    // Every day has a pack row (empty unless a test fills it).
    for (int32_t day = 1; day <= 15; ++day) {
      StaticActive15LiBaoVo row;
      row.openDay = day;
      tables->staticActive15LiBaoPool->datapool.push_back(row);
    }
    // This chest is the first entry in cells, and the progress test relies on that place when it
    // shrinks the list to one. With 0 of 150 points it is not claimable, so it lights no dot by
    // itself.
    AddChest(900, 150, 0);
  }
  void TearDown() override {
    // One test fills this slot with a lambda that holds a reference to its local vector. Clearing
    // it here keeps a jump in a later test from calling into a vector that is gone.
    VEYRUN_HOTFIX_SLOT_(&JumpTool::Jump).Clear();
    EventsTest::TearDown();
  }

  // A task row of `day`: jump type 30 + id, "任务<id>", 5 × id points, 10 gold.
  void AddRow(int32_t id, int32_t day, int32_t target, int32_t activeType = 0) {
    StaticActive15Vo row;
    row.id = id, row.openDay = day, row.targetNum = target;
    row.activeType = activeType ? activeType : 30 + id;
    row.desc = "任务" + std::to_string(id), row.jifen = 5 * id;
    row.reward = {DropVo(1, 0, 10)};
    tables->staticActive15Pool->datapool.push_back(row);
  }
  // The returned pointer shares the object stored in the model. Tasks keep the order in which they
  // are added, which lets a test add them shuffled and check that the screen does the sorting.
  Task AddTask(int32_t id, int32_t num, bool claimed, bool open = true) {
    auto task = std::make_shared<Active15Vo>();
    task->id = id, task->num = num, task->hadGetReward = claimed, task->open = open;
    models->active15Model->cells.push_back(task);
    return task;
  }
  void AddTaskWithRow(int32_t id, int32_t day, int32_t target, int32_t num, bool claimed, bool open = true) {
    AddRow(id, day, target);
    AddTask(id, num, claimed, open);
  }
  // A chest: kind 21, its own points as progress.
  void AddChest(int32_t id, int32_t target, int32_t num, bool claimed = false) {
    StaticActive15Vo row;
    row.id = id, row.activeType = StaticActiveTaskRow::kPointBox, row.targetNum = target;
    row.reward = {DropVo(3, 0, 50)};
    tables->staticActive15Pool->datapool.push_back(row);
    AddTask(id, num, claimed);
  }
  // Adds the id to the day's existing row and, unless withRow is false, a recharge row with the
  // price. An rmb of 0 makes the pack free. A day without a pack row gets no id, because this
  // helper creates no day rows. With withRow false the id points at nothing and the price and
  // discount arguments are ignored.
  void AddPack(int32_t day, int32_t id, int32_t rmb, int32_t zhekou = 0, bool withRow = true) {
    for (auto& row : tables->staticActive15LiBaoPool->datapool)
      if (row.openDay == day) row.chongZhiIds.push_back(id);
    if (!withRow) return;
    StaticChongZhiVo pack;
    pack.id = id, pack.rmb = rmb, pack.zhekou = zhekou, pack.desc = "礼包" + std::to_string(id);
    pack.extraReward = {DropVo(1, 0, 100)};
    tables->staticChongZhiPool->datapool.push_back(pack);
  }

  // Looks the screen up on each call, so after a close and reopen it gives the current one. The
  // list helpers below pass a missing screen on as null.
  Active15Panel* Panel() const { return ui->GetPanelComponentById<Active15Panel>(PANEL_ID::Active15Panel); }
  EndlessScrollView* Tasks() const { return Panel() ? Panel()->scrollView15Bar.Get() : nullptr; }
  EndlessScrollView* Packs() const { return Panel() ? Panel()->scrollView15LiBaoBar.Get() : nullptr; }
  // Gives the ids in list order from the records behind the list, so tasks scrolled out of view
  // count too.
  std::vector<int32_t> Listed() const {
    std::vector<int32_t> ids;
    for (const Task& task : Records<Task>(Tasks())) ids.push_back(task->id);
    return ids;
  }
  // Goes through the list's bars and not its records, so it finds only a task that has an active
  // bar. Inactive bars are skipped because one may still hold the task it showed earlier. The
  // result is null when no bar matches, and a refresh may move a task to another bar, so fetch it
  // again after an answer.
  Active15Bar* BarOf(int32_t id) const {
    if (EndlessScrollView* list = Tasks())
      for (const auto& ref : list->bars)
        if (auto* bar = dynamic_cast<Active15Bar*>(ref.Get());
            bar && bar->gameObject()->activeSelf() && bar->taskVo && bar->taskVo->id == id)
          return bar;
    return nullptr;
  }
  // How far the day tabs' window has moved along them.
  Engine::Vector2 MenuClip() const {
    const Ui::Panel* clip = Panel() ? Panel()->scrollViewMenu->gameObject()->GetComponent<Ui::Panel>() : nullptr;
    return clip ? clip->clipOffset() : Engine::Vector2{-1, -1};
  }
  // Days count from 1 and the tab names from 0, so day 15 is menu14.
  UiObject Menu(UiObject& screen, int32_t day) const {
    return screen.Find("scrollViewMenu/tabs/menu" + std::to_string(day - 1));
  }
  // Each pack id is a record with a bar of its own and appears in that bar's cell0, so the index
  // counts packs. A bar that is not there gives an empty UiObject, which tests as false.
  UiObject PackCell(int index) const {
    auto* bar = Row<Active15ChongZhiBar>(Packs(), index);
    return bar && bar->cell0.Get() ? UiObject(bar->cell0->gameObject()) : UiObject(nullptr);
  }
  // Builds an event answer whose times repeat the model's, so apart from nowDay the only news in
  // it is the task array passed as als. That argument is raw JSON and goes in unquoted.
  std::string Json15(const std::string& als, int32_t nowDay = 3) const {
    const Active15Model& event = *models->active15Model;
    return R"({"pd":1082,"startTime":)" + std::to_string(event.startTime) + R"(,"endTime":)" +
           std::to_string(event.endTime) + R"(,"nowTime":)" + std::to_string(kEventsNow) + R"(,"nowDay":)" +
           std::to_string(nowDay) + R"(,"als":)" + als + "}";
  }
};

// Day 20 is past the last tab, so the selection is held at 15. The tabs are 15 × 112 = 1680 wide
// and the window 700, so the list can move 980 at most, while putting tab 13 first would take 12 ×
// 112 = 1344.
TEST_F(Active15PanelTest, PastDayFifteenTheScreenOpensOnDayFifteenWithEveryTabSelectable) {
  models->active15Model->nowDay = 20;
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_EQ(Active15Panel::nowSelectDay, 15);
  // Tab 13 would lead the list, but the list stops at its end: 15 tabs of 112 in a 700 window.
  EXPECT_FLOAT_EQ(MenuClip().x, 15 * 112 - 700);
  EXPECT_TRUE(Menu(screen, 15).Find("objSelect").Active());
  for (int32_t day = 1; day <= 15; ++day) {
    SCOPED_TRACE(day);
    EXPECT_FALSE(Menu(screen, day).Find("objDisable").Active());
    EXPECT_EQ(Menu(screen, day).Find("objNoSelect/txtDay").Text(), "第" + std::to_string(day) + "天");
  }
  ASSERT_TRUE(Menu(screen, 1).Click());
  EXPECT_EQ(Active15Panel::nowSelectDay, 1);
  EXPECT_TRUE(Menu(screen, 1).Find("objSelect").Active());
  EXPECT_FALSE(Menu(screen, 15).Find("objSelect").Active());
  EXPECT_TRUE(Tips().empty());
}

TEST_F(Active15PanelTest, DaysAfterTheCurrentDayLookClosedAndAnswerNotOpen) {
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_EQ(Active15Panel::nowSelectDay, 3);
  EXPECT_FLOAT_EQ(MenuClip().x, 0) << "day 3 keeps the list at its start";
  for (int32_t day = 1; day <= 15; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(Menu(screen, day).Find("objDisable").Active(), day > 3);
    EXPECT_EQ(Menu(screen, day).Find("objSelect").Active(), day == 3);
  }
  // The click itself must succeed: a closed tab still takes the tap, because it has to answer with
  // the tip.
  ASSERT_TRUE(Menu(screen, 4).Click());
  RunFrames(1);
  EXPECT_EQ(Active15Panel::nowSelectDay, 3) << "a closed day stays unselected";
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "暂未开放");
  ASSERT_TRUE(Menu(screen, 2).Click());
  EXPECT_EQ(Active15Panel::nowSelectDay, 2);
}

// The boundary case of the day check. The screen already opens on day 3, so the test moves to day
// 2 first; otherwise the tap on day 3 would prove nothing.
TEST_F(Active15PanelTest, TheCurrentDayIsOpen) {
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  ASSERT_TRUE(Menu(screen, 2).Click());
  ASSERT_TRUE(Menu(screen, 3).Click());
  RunFrames(1);
  EXPECT_EQ(Active15Panel::nowSelectDay, 3);
  EXPECT_TRUE(Tips().empty());
}

// With a target of 5, tasks 5 (5/5) and 6 (9/5) are claimable, 2 (0/5) and 7 (1/5) are in progress
// and 4 is claimed. Task 3 drops out for its closed system and task 1 for its day, and chest 900
// is not listed as a task. That leaves 5, 6, 2, 7, 4.
TEST_F(Active15PanelTest, TasksListClaimableThenInProgressThenClaimedEachByIdAndHideClosedSystems) {
  AddTaskWithRow(7, 3, 5, 1, false);
  AddTaskWithRow(4, 3, 5, 5, true);
  AddTaskWithRow(6, 3, 5, 9, false);
  AddTaskWithRow(2, 3, 5, 0, false);
  AddTaskWithRow(5, 3, 5, 5, false);
  AddTaskWithRow(3, 3, 5, 5, false, /*open=*/false);  // its system is not open yet
  AddTaskWithRow(1, 2, 5, 5, false);                  // another day
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{5, 6, 2, 7, 4}));
  // A task must not sort before itself. Standard sorting needs a strict order, and a comparison
  // that answers true for equal elements makes its behaviour undefined.
  EXPECT_EQ(Active15Panel::SortTask(models->active15Model->GetActive(5), models->active15Model->GetActive(5)), false);
}

// The task stands at 5/5 and is unclaimed, so its closed system is the only thing that keeps the
// dots dark.
TEST_F(Active15PanelTest, ATaskOfAClosedSystemLightsNoDot) {
  AddTaskWithRow(3, 3, 5, 5, false, /*open=*/false);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_TRUE(Listed().empty());
  EXPECT_FALSE(screen.Find("selectGroup/tabTask/ptTask").Active());
  EXPECT_FALSE(Menu(screen, 3).Find("redPoint").Active());
  models->active15Model->GetActive(3)->open = true;
  // The flag was changed directly in the model, so the screen needs an answer to refresh. An empty
  // task array serves for that: it leaves the stored tasks in place.
  Respond(Json15("[]"));
  RunFrames(2);
  EXPECT_TRUE(screen.Find("selectGroup/tabTask/ptTask").Active());
  EXPECT_TRUE(Menu(screen, 3).Find("redPoint").Active());
}

TEST_F(Active15PanelTest, EachTaskRowShowsItsProgressAndTheButtonOfItsState) {
  struct Case {
    const char* name;
    int32_t num;
    bool claimed;
    const char* time;
    float fill;
    bool go, claim, mark;
  };
  const Case cases[] = {
      {"below the target goes to the feature", 2, false, "2/5", 0.4f, true, false, false},
      {"at the target claims", 5, false, "5/5", 1.0f, false, true, false},
      {"claimed shows the mark only", 5, true, "5/5", 1.0f, false, false, true},
  };
  // The table row is the same for each case, so it is added once; only the progress entry is
  // replaced inside the loop.
  AddRow(4, 3, 5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->active15Model->cells.resize(1);  // the chest stays
    AddTask(4, c.num, c.claimed);
    OpenAndSettle(PANEL_ID::Active15Panel);
    Active15Bar* bar = BarOf(4);
    ASSERT_NE(bar, nullptr);
    UiObject row(bar->gameObject());
    EXPECT_EQ(row.Find("txtDesc").Text(), "任务4");
    // Five points per id, so task 4 shows 20.
    EXPECT_EQ(row.Find("txtJiFen").Text(), "20活跃度");
    EXPECT_EQ(row.Find("txtTime").Text(), c.time);
    EXPECT_FLOAT_EQ(bar->imgProgress->fillAmount, c.fill);
    EXPECT_EQ(row.Find("btnGo").Active(), c.go);
    EXPECT_EQ(row.Find("btnLingQu").Active(), c.claim);
    EXPECT_EQ(row.Find("objYiLingQu").Active(), c.mark);
    // The next case changes the model directly, so the screen is closed here and opened again to
    // read the new state.
    Close(PANEL_ID::Active15Panel);
  }
}

TEST_F(Active15PanelTest, GoJumpsByTheTaskKindAndClaimSends247WithItsId) {
  AddTaskWithRow(3, 3, 5, 1, false);
  AddTaskWithRow(6, 3, 5, 5, false);
  std::vector<std::pair<int32_t, int32_t>> jumps;
  // The filled slot stands in for the jump and records its arguments, so no destination screen
  // opens during the test.
  VEYRUN_HOTFIX_SLOT_(&JumpTool::Jump).Fill([&](int32_t type, int32_t param) { jumps.emplace_back(type, param); });
  OpenAndSettle(PANEL_ID::Active15Panel);
  ASSERT_TRUE(UiObject(BarOf(3)->gameObject()).Find("btnGo").Click());
  EXPECT_EQ(jumps, (std::vector<std::pair<int32_t, int32_t>>{{33, 0}}));
  ASSERT_TRUE(UiObject(BarOf(6)->gameObject()).Find("btnLingQu").Click());
  // In each recorded pair the second number is the task id.
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE15), (Sends{{0, 6}}));
}

// All twelve tasks are claimable and start in id order. The answer marks task 1 claimed, so it
// goes behind the eleven others and task 2 leads, while the list stays where the player had
// scrolled it.
TEST_F(Active15PanelTest, AClaimAnswerMovesTheTaskToTheEndAndKeepsTheScroll) {
  for (int32_t id = 1; id <= 12; ++id) AddTaskWithRow(id, 3, 5, 5, false);
  OpenAndSettle(PANEL_ID::Active15Panel);
  EndlessScrollView* list = Tasks();
  ASSERT_NE(list, nullptr);
  list->MoveToOffsetSync({0, -300});
  RunFrames(2);
  const Engine::Vector2 before = list->panel->clipOffset();
  // Guards the last check: if the list had not moved, comparing its offset before and after would
  // be 0 against 0 and pass without testing anything.
  ASSERT_NE(before.y, 0.0f) << "the list must be long enough to scroll";
  Respond(Json15(R"([{"id":1,"num":5,"param":0,"hadGetReward":true}])"));
  RunFrames(3);
  const std::vector<int32_t> ids = Listed();
  ASSERT_EQ(ids.size(), 12u);
  EXPECT_EQ(ids.front(), 2);
  EXPECT_EQ(ids.back(), 1);
  EXPECT_FLOAT_EQ(list->panel->clipOffset().y, before.y);
}

// The answer repeats the task as still unclaimed. The second tap has to send again, so two equal
// requests show that the first one did not lock the button.
TEST_F(Active15PanelTest, ARefusedClaimChangesNothingAndTheButtonStaysUsable) {
  AddTaskWithRow(6, 3, 5, 5, false);
  OpenAndSettle(PANEL_ID::Active15Panel);
  ASSERT_TRUE(UiObject(BarOf(6)->gameObject()).Find("btnLingQu").Click());
  Respond(Json15(R"([{"id":6,"num":5,"param":0,"hadGetReward":false}])"));
  RunFrames(2);
  UiObject row(BarOf(6)->gameObject());
  EXPECT_TRUE(row.Find("btnLingQu").Active());
  ASSERT_TRUE(row.Find("btnLingQu").Click());
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE15), (Sends{{0, 6}, {0, 6}}));
}

TEST_F(Active15PanelTest, AFreeUnboughtPackLightsThreeDotsAndAPricedOneNone) {
  struct Case {
    const char* name;
    int32_t rmb;
    bool bought;
    bool lit;
  };
  const Case cases[] = {
      {"free, not bought", 0, false, true},
      {"free, bought", 0, true, false},
      {"priced", 60, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables->staticChongZhiPool->datapool.clear();
    // Only the id lists are emptied. The day rows must stay, because AddPack fills existing rows;
    // clearing the ids leaves pack 501 as the single pack of each case.
    for (auto& row : tables->staticActive15LiBaoPool->datapool) row.chongZhiIds.clear();
    AddPack(3, 501, c.rmb);
    // Bought packs are known by id from the pay model, so the same pack turns from unbought to
    // bought without a change to its table row.
    models->payModel->active15PayIds = c.bought ? std::vector<int32_t>{501} : std::vector<int32_t>{};
    UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
    EXPECT_EQ(screen.Find("selectGroup/tabLiBao/ptLiBao").Active(), c.lit);
    EXPECT_EQ(Menu(screen, 3).Find("redPoint").Active(), c.lit);
    ASSERT_TRUE(screen.Find("selectGroup/tabLiBao").Click());
    RunFrames(3);
    UiObject cell = PackCell(0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell.Find("pt").Active(), c.lit);
    EXPECT_EQ(cell.Find("objYiGouMai").Active(), c.bought);
    EXPECT_EQ(cell.Find("objItem/objFree1").Active(), c.rmb == 0);
    EXPECT_EQ(cell.Find("objItem/txtPrice").Text(), c.rmb == 0 ? "" : std::to_string(c.rmb));
    EXPECT_TRUE(Tasks() && !Tasks()->gameObject()->activeSelf()) << "the switch hides the task list";
    Close(PANEL_ID::Active15Panel);
    ASSERT_TRUE(OpenAndSettle(PANEL_ID::Active15Panel)) << "reopening starts on the same tab";
    EXPECT_EQ(Panel()->nowSelectType, 0);
    Close(PANEL_ID::Active15Panel);
  }
}

// The value is a percentage written as a fraction without trailing zeros: 75 gives 0.75, 80 gives
// 0.8 and 5 gives 0.05. Both 0 and 100 give an empty text, and the screen then hides the label
// object as well.
TEST_F(Active15PanelTest, DiscountsOutsideOneToNinetyNineShowNoLabel) {
  struct Case {
    int32_t zhekou;
    const char* label;
  };
  const Case cases[] = {{100, ""}, {0, ""}, {75, "0.75"}, {80, "0.8"}, {5, "0.05"}, {1, "0.01"}, {99, "0.99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zhekou);
    EXPECT_EQ(Active15Rules::Discount(c.zhekou), c.label);
  }
  AddPack(3, 501, 60, 75);
  AddPack(3, 502, 60, 100);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  ASSERT_TRUE(screen.Find("selectGroup/tabLiBao").Click());
  RunFrames(3);
  EXPECT_TRUE(PackCell(0).Find("objItem/objZheKou").Active());
  EXPECT_EQ(PackCell(0).Find("objItem/objZheKou/txtZheKou").Text(), "0.75");
  EXPECT_FALSE(PackCell(1).Find("objItem/objZheKou").Active());
}

// Both branches of the buy button. A bought pack answers with a tip and opens no confirm panel; an
// unbought one opens the panel with that pack loaded, and no purchase request goes out yet.
TEST_F(Active15PanelTest, BuyingABoughtPackAnswersBoughtAndAnotherAsksTheCrystalSpendConfirm) {
  AddPack(3, 501, 60);
  AddPack(3, 502, 120);
  models->payModel->active15PayIds = {501};
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  ASSERT_TRUE(screen.Find("selectGroup/tabLiBao").Click());
  RunFrames(3);
  ASSERT_TRUE(PackCell(0).Find("btnBuy").Click());
  RunFrames(2);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "已购买过该商品。");
  EXPECT_EQ(ui->GetPanelComponentById<SpecialCZConfirmPanel>(PANEL_ID::SpecialCZConfirmPanel), nullptr);
  ASSERT_TRUE(PackCell(1).Find("btnBuy").Click());
  UiObject confirm = Shown(PANEL_ID::SpecialCZConfirmPanel);
  ASSERT_TRUE(confirm);
  auto* panel = ui->GetPanelComponentById<SpecialCZConfirmPanel>(PANEL_ID::SpecialCZConfirmPanel);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->nowStaticChongZhiVo);
  EXPECT_EQ(panel->nowStaticChongZhiVo->id, 502);
  EXPECT_NE(panel->txtDesc->text.find("位面结晶购买礼包502"), std::string::npos) << panel->txtDesc->text;
  EXPECT_TRUE(Claims(Opcodes::REQUEST_CHONGZHI).empty()) << "nothing is bought before the confirm";
}

TEST_F(Active15PanelTest, ChestsShowTheirStateFillTheBarAndAnswerTaps) {
  // Chest 900 from SetUp is removed from both the model and the table, so the three chests below
  // fill box0 to box2.
  models->active15Model->cells.clear();
  tables->staticActive15Pool->datapool.clear();
  // All three chests carry the same 150 points. Chest 901 is claimed, 902 is claimable with 150
  // against 100, and 903 is out of reach at 300.
  AddChest(901, 30, 150, /*claimed=*/true);
  AddChest(902, 100, 150);
  AddChest(903, 300, 150);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  struct Look {
    const char* box;
    bool wei, ke, yi;
  };
  for (const Look& l : {Look{"boxes/box0", false, false, true}, Look{"boxes/box1", false, true, false},
                        Look{"boxes/box2", true, false, false}}) {
    SCOPED_TRACE(l.box);
    EXPECT_EQ(screen.Find(std::string(l.box) + "/objWeiLingQu").Active(), l.wei);
    EXPECT_EQ(screen.Find(std::string(l.box) + "/objKeLingQu").Active(), l.ke);
    EXPECT_EQ(screen.Find(std::string(l.box) + "/objYiLingQu").Active(), l.yi);
  }
  // A widget past the chest tasks keeps the look it is made with.
  EXPECT_TRUE(screen.Find("boxes/box3/objWeiLingQu").Active());
  EXPECT_FALSE(screen.Find("boxes/box3/objYiLingQu").Active());
  EXPECT_EQ(screen.Find("boxes/txtJiFen").Text(), "150");
  // The fill is 150 points over the 300 of chest 903, which gives one half.
  EXPECT_FLOAT_EQ(Panel()->imgProgress->fillAmount, 0.5f);
  ASSERT_TRUE(screen.Find("boxes/box0").Click());
  RunFrames(1);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "已领取。");
  ASSERT_TRUE(screen.Find("boxes/box1").Click());
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE15), (Sends{{0, 902}}));
  ASSERT_TRUE(screen.Find("boxes/box2").Click());
  // The count stays at the one request from box1, so this tap sent nothing.
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE15).size(), 1u) << "a chest below its target shows its reward instead";
}

// Points exactly at a chest's target make it claimable.
TEST_F(Active15PanelTest, AChestExactlyAtItsTargetIsClaimable) {
  models->active15Model->cells.clear();
  tables->staticActive15Pool->datapool.clear();
  // Points equal the target, 150 against 150. A check for strictly more points would leave this
  // chest unreached.
  AddChest(901, 150, 150);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_TRUE(screen.Find("boxes/box0/objKeLingQu").Active());
  EXPECT_FALSE(screen.Find("boxes/box0/objWeiLingQu").Active());
  ASSERT_TRUE(screen.Find("boxes/box0").Click());
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE15), (Sends{{0, 901}}));
}

// SetUp leaves 3 h 25 min and 7.5 s, and the text drops the half second. Five seconds past the end
// the remaining time is negative, and the text has to stop at zero.
TEST_F(Active15PanelTest, TheCountdownRunsToTheEndAndThenReadsZero) {
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "03:25:07后结束");
  DataPool::instance->SetServerTime(models->active15Model->endTime + 5000);
  RunFrames(1);
  EXPECT_EQ(screen.Find("txtCountDown").Text(), "00:00:00后结束");
}

TEST_F(Active15PanelTest, WithoutAChestTaskTheBarStaysEmptyLoggedOnce) {
  // Only the tasks are cleared. The table row of chest 900 stays, so this is an event whose chest
  // is configured but has no progress entry.
  models->active15Model->cells.clear();
  AddTaskWithRow(6, 3, 5, 5, false);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_EQ(screen.Find("boxes/txtJiFen").Text(), "");
  EXPECT_FLOAT_EQ(Panel()->imgProgress->fillAmount, 0.0f);
  // A second refresh with the chest still absent. The log count of 1 below shows that the message
  // is not repeated.
  Respond(Json15("[]"));
  RunFrames(2);
  EXPECT_EQ(log->Count("Active15Panel: the event has no chest task"), 1u);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{6}));
}

TEST_F(Active15PanelTest, AMissingDayRowMeansNoPacksAndAPackWithoutARechargeRowIsHidden) {
  // The price of 0 passed here is stored nowhere, since there is no recharge row. Without one the
  // pack must not be taken for a free pack, which would light the dot.
  AddPack(3, 777, 0, 0, /*withRow=*/false);  // no recharge row
  AddPack(3, 501, 60);
  // Removes the empty row that SetUp made for day 2, so that day has no row at all, which is a
  // different case from a row without packs.
  std::erase_if(tables->staticActive15LiBaoPool->datapool, [](const auto& row) { return row.openDay == 2; });
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  EXPECT_FALSE(screen.Find("selectGroup/tabLiBao/ptLiBao").Active()) << "the missing pack lights nothing";
  ASSERT_TRUE(screen.Find("selectGroup/tabLiBao").Click());
  RunFrames(3);
  // The pack without a recharge row keeps its record, so pack 501 stays at index 1.
  EXPECT_EQ(Records<Pack>(Packs()).size(), 2u);
  EXPECT_FALSE(PackCell(0).Active()) << "a pack id without a recharge row gives a hidden cell";
  EXPECT_TRUE(PackCell(1).Active());
  EXPECT_TRUE(log->Contains("pack 777 of day 3 has no row in Config/ChongZhi"));
  ASSERT_TRUE(Menu(screen, 2).Click());
  RunFrames(3);
  EXPECT_TRUE(Records<Pack>(Packs()).empty());
  EXPECT_TRUE(log->Contains("Config/Active15LiBao has no row for day 2"));
}

TEST_F(Active15PanelTest, AnUnreadableTaskInTheAnswerIsSkippedAndTheRestUpdates) {
  AddTaskWithRow(6, 3, 5, 1, false);
  AddTaskWithRow(7, 3, 5, 1, false);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  // Three kinds of entry in one answer: the first has an unreadable id and is skipped, task 7
  // rises to 5/5 and becomes claimable, and task 6 has a mistyped num and stays at 1. Task 7
  // therefore moves ahead of 6.
  Respond(Json15(R"([{"id":"x","num":5},{"id":7,"num":5},{"id":6,"num":"lots"}])"));
  RunFrames(2);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{7, 6}));
  EXPECT_EQ(UiObject(BarOf(6)->gameObject()).Find("txtTime").Text(), "1/5") << "a mistyped field keeps its value";
  // Here the whole message is an array instead of an object. It must leave the list as it was.
  Respond(R"(["not an object"])");
  RunFrames(2);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{7, 6}));
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// The golden only detects change (it was recorded from this code's own output); the values a
// reader can check by hand are pinned above it.
TEST_F(Active15PanelTest, ADiscountedPackRowKeepsItsLayout) {
  AddPack(3, 501, 60, 75);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  ASSERT_TRUE(screen.Find("selectGroup/tabLiBao").Click());
  RunFrames(3);
  auto* bar = Row<Active15ChongZhiBar>(Packs(), 0);
  ASSERT_NE(bar, nullptr);
  UiObject row(bar->gameObject());
  EXPECT_EQ(row.Find("cell0/objItem/txtName").Text(), "礼包501");
  EXPECT_EQ(row.Find("cell0/objItem/txtPrice").Text(), "60");
  EXPECT_EQ(row.Find("cell0/objItem/objZheKou/txtZheKou").Text(), "0.75");
  EXPECT_FALSE(row.Find("cell1").Active());
  EXPECT_FALSE(row.Find("cell2").Active());
  // Compares the whole row with a stored dump, so an intended layout change also needs a new dump.
  ExpectDump(row, "features/recruit/Active15ChongZhiBar-discounted.txt");
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(Active15PanelTest, GoToALockedFeatureDoesNothingUntilItUnlocks) {
  constexpr int32_t kChallengeJump = 32;    // gated on the challenge screen
  constexpr int32_t kChallengePanel = 398;  // XueZhanChallengePanel
  // The jump type is passed explicitly, because the default for id 3 would be 33 and lead
  // elsewhere. The jump slot is left unfilled here, so the real jump and its lock check run.
  AddRow(3, 3, 5, kChallengeJump);
  AddTask(3, 1, false);
  SystemOpenVo lock;
  lock.panelId = kChallengePanel;
  lock.staticVo = std::make_shared<StaticSystemOpenVo>();
  lock.open = false;
  models->systemOpenModel->systemOpenVos.push_back(lock);
  OpenAndSettle(PANEL_ID::Active15Panel);
  // Cleared after the screen has opened, so the checks below see only what the taps cause.
  log->Clear();
  ASSERT_TRUE(UiObject(BarOf(3)->gameObject()).Find("btnGo").Click());
  RunFrames(3);
  // The challenge screen is not built here, so asking for it leaves a missing-asset line.
  EXPECT_FALSE(log->Contains("XueZhanChallengePanel")) << "a locked destination is not asked for";
  // The model holds its own copy of the entry, so changing the local lock would have no effect.
  // Taking the front relies on the list having been empty before the test added to it.
  models->systemOpenModel->systemOpenVos.front().open = true;
  ASSERT_TRUE(UiObject(BarOf(3)->gameObject()).Find("btnGo").Click());
  RunFrames(3);
  EXPECT_TRUE(log->Contains("XueZhanChallengePanel"));
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

TEST_F(Active15PanelTest, ARechargeAnswerThatListsThePackMarksItBoughtAndPutsOutItsDots) {
  AddPack(3, 501, 0);
  UiObject screen = OpenAndSettle(PANEL_ID::Active15Panel);
  ASSERT_TRUE(screen.Find("selectGroup/tabLiBao").Click());
  RunFrames(3);
  // Confirms the dot is lit beforehand; without this, the dark dots after the answer would prove
  // nothing.
  ASSERT_TRUE(PackCell(0).Find("pt").Active());
  // The answer lists the bought pack ids in n. The open screen has to take them up by itself: the
  // mark appears, the dots on the pack, the pack tab and the day go out, and the buy button
  // answers as for a bought pack.
  Respond(R"({"pd":1054,"n":[501]})");
  RunFrames(3);
  EXPECT_TRUE(PackCell(0).Find("objYiGouMai").Active());
  EXPECT_FALSE(PackCell(0).Find("pt").Active());
  EXPECT_FALSE(screen.Find("selectGroup/tabLiBao/ptLiBao").Active());
  EXPECT_FALSE(Menu(screen, 3).Find("redPoint").Active());
  ASSERT_TRUE(PackCell(0).Find("btnBuy").Click());
  RunFrames(1);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "已购买过该商品。");
}

}  // namespace
}  // namespace Veyrun::Testing
