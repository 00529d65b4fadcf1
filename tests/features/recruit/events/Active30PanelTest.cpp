// The 30-day event screen over the real models, a small task table and the features' install:
// chains and their order, the colour dots, the switch of rewards when the 30 days end, the time
// left, chests and claims, and tables and messages with holes.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/Payload.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/recruit/events/Active30Panel.h"
#include "features/recruit/events/EventsFixture.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

using Sends = std::vector<std::pair<int32_t, int32_t>>;
using Chain = std::vector<std::shared_ptr<Active30Vo>>;

constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kMinuteMs = 60'000;

// Tests fill both halves of a task before opening the screen: a table row, which says what the
// task asks and pays, and a record in the model's cells, which says how far the player is. The two
// belong together by id. A test then moves the clock, taps widgets or feeds an answer, runs a few
// frames, and reads the result through Shown, BarAt, Claims or the widget tree.
class Active30PanelTest : public EventsTest {
 protected:
  // The base set-up must run first, since it creates the models and tables. A start three days
  // back leaves 27 of the 30 days, so the rewards paid during the event apply by default.
  void SetUp() override {
    EventsTest::SetUp();
    models->active30Model->startTime = kEventsNow - 3 * kDayMs;
  }

  // A task row: reward2 (during the 30 days) 10 × id gold, reward (after) id diamonds.
  void AddRow(int32_t id, int32_t color, int32_t activeType, int32_t param1, int32_t target) {
    StaticActive30Vo row;
    row.id = id, row.color = color, row.activeType = activeType, row.param1 = param1, row.targetNum = target;
    row.desc = "任务" + std::to_string(id), row.jifen = id;
    row.reward = {DropVo(3, 0, id)};
    row.reward2 = {DropVo(1, 0, 10 * id)};
    tables->staticActive30Pool->datapool.push_back(row);
  }
  void AddTask(int32_t id, int32_t num, bool claimed) {
    auto task = std::make_shared<Active30Vo>();
    task->id = id, task->num = num, task->hadGetReward = claimed;
    models->active30Model->cells.push_back(task);
  }
  void Add(int32_t id, int32_t color, int32_t activeType, int32_t param1, int32_t target, int32_t num, bool claimed) {
    AddRow(id, color, activeType, param1, target);
    AddTask(id, num, claimed);
  }
  // A chest is a task row whose activeType is kPointBox, with num holding the points gathered.
  // Passing record as false leaves the row without a player record.
  void AddChest(int32_t id, int32_t target, int32_t num, bool claimed = false, bool record = true) {
    AddRow(id, 1, StaticActiveTaskRow::kPointBox, 0, target);
    if (record) AddTask(id, num, claimed);
  }

  Active30Panel* Panel() const { return ui->GetPanelComponentById<Active30Panel>(PANEL_ID::Active30Panel); }
  // Null while the screen is closed. Records and Row accept a null list, so Shown then gives an
  // empty vector and BarAt gives null.
  EndlessScrollView* List() const { return Panel() ? Panel()->myScroller.Get() : nullptr; }
  // The id each listed chain row shows, in list order.
  std::vector<int32_t> Shown() const {
    std::vector<int32_t> ids;
    for (const Chain& chain : Records<Chain>(List())) {
      auto key = Active30Rules::KeyTask(chain);
      ids.push_back(key ? key->id : -1);
    }
    return ids;
  }
  Active30Bar* BarAt(int index) const { return Row<Active30Bar>(List(), index); }
  // Here als is pasted in as raw JSON, so a test can send malformed entries. The start time comes
  // from the model, so an answer updates tasks without moving the event's end.
  std::string Json30(const std::string& als) const {
    return R"({"pd":1140,"startTime":)" + std::to_string(models->active30Model->startTime) + R"(,"nowTime":)" +
           std::to_string(kEventsNow) + R"(,"nowDay":4,"als":)" + als + "}";
  }
};

TEST_F(Active30PanelTest, AChainShowsItsFirstUnclaimedTaskAndAFullyClaimedChainSortsLast) {
  // Chain A (kind 1): three steps, the first claimed. Chain B (kind 2): all three claimed.
  Add(1, 1, 1, 0, 5, 5, true);
  Add(2, 1, 1, 0, 10, 7, false);
  Add(3, 1, 1, 0, 20, 7, false);
  Add(4, 1, 2, 0, 5, 5, true);
  Add(5, 1, 2, 0, 10, 10, true);
  Add(6, 1, 2, 0, 20, 20, true);
  Add(7, 1, 3, 0, 5, 1, false);
  Add(8, 1, 1, 9, 5, 1, false);  // same kind, another parameter: a chain of its own
  // Chain B's tasks first in the model, so only the sort puts it last.
  std::rotate(models->active30Model->cells.begin(), models->active30Model->cells.begin() + 3,
              models->active30Model->cells.begin() + 6);
  OpenAndSettle(PANEL_ID::Active30Panel);
  // The cells now read 4, 5, 6, 1, 2, 3, 7, 8. Kind 1 gives 2 and 8, kind 3 gives 7, and the
  // finished kind 2 falls to the end with its last step, 6. Task 8 comes before 7 although it was
  // added later, so the kind decides and not the model's order.
  EXPECT_EQ(Shown(), (std::vector<int32_t>{2, 8, 7, 6}));
  UiObject first(BarAt(0)->gameObject());
  EXPECT_EQ(first.Find("txtTitle").Text(), "任务2");
  EXPECT_EQ(first.Find("txtTime").Text(), "7/10");
  EXPECT_TRUE(first.Find("objJinXingZhong").Active());
  UiObject last(BarAt(3)->gameObject());
  EXPECT_EQ(last.Find("txtTitle").Text(), "任务6");
  EXPECT_TRUE(last.Find("objYiLingQu").Active());
  EXPECT_FALSE(last.Find("objKeLingQu").Active());
  EXPECT_FALSE(last.Find("objJinXingZhong").Active());
}

TEST_F(Active30PanelTest, TwoClaimableChainsKeepTheOrderOfTheirKinds) {
  // Tasks 11 and 13 can be claimed, while 12 stands at 1 of 5. Claimable chains go first, kind 2
  // before 9, and then the unfinished kind 4; sorting by kind alone would give 13, 12, 11. Task 13
  // has 6 of 5, so a count past the target is claimable too.
  Add(11, 1, 9, 0, 5, 5, false);
  Add(12, 1, 4, 0, 5, 1, false);
  Add(13, 1, 2, 0, 5, 6, false);
  OpenAndSettle(PANEL_ID::Active30Panel);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{13, 11, 12}));
  UiObject row(BarAt(0)->gameObject());
  EXPECT_TRUE(row.Find("objKeLingQu").Active());
  ASSERT_TRUE(row.Find("objKeLingQu/btnLingQu").Click());
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE30), (Sends{{0, 13}}));
}

TEST_F(Active30PanelTest, EachColourDotLightsForAClaimableTaskWhicheverTabIsShown) {
  // The three colours hold an unfinished, a claimable and a claimed task. The screen opens on
  // colour 1, so the lit dot of tab 2 cannot come from the tasks being listed.
  Add(21, 1, 1, 0, 5, 1, false);
  Add(22, 2, 1, 0, 5, 5, false);
  Add(23, 3, 1, 0, 5, 5, true);
  UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
  EXPECT_EQ(Panel()->nowColor, 1);
  EXPECT_FALSE(screen.Find("radioGroup/tab1/pt1").Active());
  EXPECT_TRUE(screen.Find("radioGroup/tab2/pt2").Active());
  EXPECT_FALSE(screen.Find("radioGroup/tab3/pt3").Active()) << "a claimed task lights nothing";
  ASSERT_TRUE(screen.Find("radioGroup/tab2").Click());
  RunFrames(3);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{22}));
  Respond(Json30(R"([{"id":22,"num":5,"param":0,"hadGetReward":true}])"));
  RunFrames(3);
  EXPECT_FALSE(screen.Find("radioGroup/tab2/pt2").Active());
  EXPECT_TRUE(BarAt(0) && UiObject(BarAt(0)->gameObject()).Find("objYiLingQu").Active());
}

TEST_F(Active30PanelTest, BetweenThirtyAndThirtyOneDaysChestsShowTheAfterRewardWhileRowsStillShowTheFirst) {
  struct Case {
    const char* name;
    int64_t sinceStart;
    bool chestAfter;
    int32_t rowGold;  // the row's first icon: 10 × id gold during, id diamonds after
  };
  // The two switches fall at different moments. Chests change at exactly 30 × 24 hours from the
  // start, while rows keep the first reward an hour past that and have changed by 31 days and one
  // hour. Giving both one shared limit would fail the second and third cases.
  const Case cases[] = {
      {"day 30, before the end", 30 * kDayMs - kMinuteMs, false, 310},
      {"exactly 30 days", 30 * kDayMs, true, 310},
      {"between 30 and 31 whole days", 30 * kDayMs + kHourMs, true, 310},
      {"day 31", 31 * kDayMs + kHourMs, true, 0},
  };
  Add(31, 1, 1, 0, 5, 1, false);
  AddChest(90, 100, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->active30Model->startTime = kEventsNow - c.sinceStart;
    UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
    EXPECT_EQ(screen.Find("boxes/box0/drop1").Active(), !c.chestAfter);
    EXPECT_EQ(screen.Find("boxes/box0/drop2").Active(), c.chestAfter);
    DropItem* icon = BarAt(0) ? BarAt(0)->drops.front().Get() : nullptr;
    ASSERT_TRUE(icon && icon->dropVo);
    if (c.rowGold) {
      EXPECT_EQ(icon->dropVo->itemType, 1);
      EXPECT_EQ(icon->dropVo->itemNum, c.rowGold);
    } else {
      EXPECT_EQ(icon->dropVo->itemType, 3);
      EXPECT_EQ(icon->dropVo->itemNum, 31);
    }
    Close(PANEL_ID::Active30Panel);
  }
}

TEST_F(Active30PanelTest, AnOpenScreenSwapsTheChestRewardWhenTheThirtyDaysEnd) {
  AddChest(90, 100, 10);
  // One second of the 30 days is left. The clock then moves one second past the end, and the open
  // screen must swap the icons by itself, with no server answer.
  models->active30Model->startTime = kEventsNow - 30 * kDayMs + 1000;
  UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
  EXPECT_TRUE(screen.Find("boxes/box0/drop1").Active());
  DataPool::instance->SetServerTime(kEventsNow + 2000);
  RunFrames(2);
  EXPECT_FALSE(screen.Find("boxes/box0/drop1").Active());
  EXPECT_TRUE(screen.Find("boxes/box0/drop2").Active());
}

TEST_F(Active30PanelTest, TheTimeLeftReadsDaysHoursAndTwoDigitMinutes) {
  struct Case {
    int64_t left;
    const char* text;
  };
  // Parts are cut down, not rounded: 30 spare seconds do not turn 05 into 06, and 59,999 ms is
  // still 00 minutes. An end that has passed reads as zero instead of going negative.
  const Case cases[] = {
      {29 * kDayMs + 23 * kHourMs + 5 * kMinuteMs + 30'000, "29天 23时 05分"},
      {30 * kDayMs, "30天 00时 00分"},
      {59'999, "0天 00时 00分"},
      {0, "0天 00时 00分"},
      {-5 * kDayMs, "0天 00时 00分"},
  };
  // These ends are given relative to the clock. The check after the loop passes the lowest int64
  // instead, where a plain end minus now would overflow, so TimeLeft must recognise a passed end
  // without relying on that subtraction.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Active30Rules::TimeLeft(kEventsNow + c.left, kEventsNow), c.text);
  }
  // An end at the start of the range has long passed.
  EXPECT_EQ(Active30Rules::TimeLeft(std::numeric_limits<int64_t>::min(), kEventsNow), "0天 00时 00分");
  // Thirty days from this start gives the same time left as the first case above, so screen and
  // helper must agree.
  models->active30Model->startTime =
      kEventsNow - Active30Rules::kThirtyDaysMs + 29 * kDayMs + 23 * kHourMs + 5 * kMinuteMs + 30'000;
  UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
  EXPECT_EQ(screen.Find("txtEndTime").Text(), "29天 23时 05分");
  DataPool::instance->SetServerTime(kEventsNow + 31 * kDayMs);
  RunFrames(1);
  EXPECT_EQ(screen.Find("txtEndTime").Text(), "0天 00时 00分");
}

TEST_F(Active30PanelTest, ChestsShowTheirMarksFillTheBarAndAnswerTaps) {
  // The chests share 120 points and cover three states: claimed, reached and not reached. The bar
  // runs to the last chest's target, so it stands at 120 / 240 = 0.5.
  AddChest(91, 50, 120, /*claimed=*/true);
  AddChest(92, 100, 120);
  AddChest(93, 240, 120);
  UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
  EXPECT_TRUE(screen.Find("boxes/box0/yilingqu").Active());
  EXPECT_FALSE(screen.Find("boxes/box0/kelingqu").Active());
  EXPECT_TRUE(screen.Find("boxes/box1/kelingqu").Active());
  EXPECT_FALSE(screen.Find("boxes/box2/kelingqu").Active());
  EXPECT_EQ(screen.Find("boxes/txtProgress").Text(), "120");
  EXPECT_FLOAT_EQ(Panel()->imgProgress->fillAmount, 0.5f);
  ASSERT_TRUE(screen.Find("boxes/box0").Click());
  RunFrames(1);
  ASSERT_FALSE(Tips().empty());
  EXPECT_EQ(Tips().back(), "奖励已领取");
  ASSERT_TRUE(screen.Find("boxes/box2").Click());
  // Claims covers what was sent before this tap as well, so an empty list also shows that tapping
  // the claimed chest sent nothing.
  EXPECT_TRUE(Claims(Opcodes::REQUEST_ACTIVE30).empty()) << "a chest below its target ignores taps";
  ASSERT_TRUE(screen.Find("boxes/box1").Click());
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE30), (Sends{{0, 92}}));
  // A refused claim changes nothing: the chest stays claimable.
  Respond(Json30(R"([{"id":92,"num":120,"param":0,"hadGetReward":false}])"));
  RunFrames(2);
  EXPECT_TRUE(screen.Find("boxes/box1/kelingqu").Active());
}

// Points exactly at a chest's target make it claimable.
TEST_F(Active30PanelTest, AChestExactlyAtItsTargetIsClaimable) {
  AddChest(92, 120, 120);
  UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
  EXPECT_TRUE(screen.Find("boxes/box0/kelingqu").Active());
  ASSERT_TRUE(screen.Find("boxes/box0").Click());
  EXPECT_EQ(Claims(Opcodes::REQUEST_ACTIVE30), (Sends{{0, 92}}));
}

TEST_F(Active30PanelTest, ChestRowsPastTheLastWidgetAreNotShownAndLogged) {
  // Seven rows, ids 80 to 86, meet five widgets. The widgets take rows in table order, so the last
  // one holds 84, and 85 and 86 go without.
  for (int32_t i = 0; i < Active30Panel::kBoxes + 2; ++i) AddChest(80 + i, 10 * (i + 1), 15);
  UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
  for (int i = 0; i < Active30Panel::kBoxes; ++i) EXPECT_TRUE(Panel()->boxes[i]->staticVo) << i;
  EXPECT_EQ(Panel()->boxes.back()->staticVo->id, 80 + Active30Panel::kBoxes - 1);
  EXPECT_TRUE(log->Contains("7 chest rows in Config/Active30 but 5 chest widgets"));
  EXPECT_EQ(screen.Find("boxes/txtProgress").Text(), "15") << "the bar still follows the last chest row";
}

TEST_F(Active30PanelTest, AChestRowWithoutItsRecordLeavesTheBarAsItWas) {
  AddChest(91, 50, 20);
  // The bar depends on the last chest row, here 92, and the 20 points of chest 91 are not used in
  // its place. The text stays empty and the fill stays 0.
  AddChest(92, 100, 0, false, /*record=*/false);
  UiObject screen = OpenAndSettle(PANEL_ID::Active30Panel);
  EXPECT_EQ(screen.Find("boxes/txtProgress").Text(), "");
  EXPECT_FLOAT_EQ(Panel()->imgProgress->fillAmount, 0.0f);
  EXPECT_TRUE(log->Contains("chest 92 has no progress record; the bar is left as it was"));
  EXPECT_FALSE(screen.Find("boxes/box1/kelingqu").Active());
}

TEST_F(Active30PanelTest, AnUnreadableTaskInTheAnswerIsSkippedAndTheRestRedraws) {
  Add(41, 1, 1, 0, 5, 1, false);
  Add(42, 1, 2, 0, 5, 1, false);
  OpenAndSettle(PANEL_ID::Active30Panel);
  // The entries have an id of the wrong type, a good task, and a flag of the wrong type. Task 42
  // reaches 5 of 5 and moves ahead of 41 because it can be claimed; 41 keeps its count of 1.
  Respond(Json30(R"([{"id":[1],"num":5},{"id":42,"num":5},{"id":41,"hadGetReward":"no"}])"));
  RunFrames(3);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{42, 41}));
  EXPECT_EQ(UiObject(BarAt(1)->gameObject()).Find("txtTime").Text(), "1/5");
  Respond("[1,2]");
  RunFrames(2);
  EXPECT_EQ(Shown(), (std::vector<int32_t>{42, 41}));
}

TEST_F(Active30PanelTest, TheHomeCityHidesWhileTheScreenIsOpen) {
  std::vector<bool> raised;
  // The listener writes to a local vector by reference, so it must be removed before the test
  // returns; otherwise the shared EventCenter could call it with the vector gone. Closing runs
  // frames first, so the second event still arrives.
  auto listener = CallBackFunctionWithObject::Named(nullptr, "HomeCityHideRecorder", [&raised](const Payload& payload) {
    if (const bool* hide = payload.As<bool>()) raised.push_back(*hide);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, listener);
  OpenAndSettle(PANEL_ID::Active30Panel);
  Close(PANEL_ID::Active30Panel);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, listener);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Veyrun::Testing

namespace Veyrun::Testing {
namespace {

// The golden only detects change (it was recorded from this code's own output); the values a
// reader can check by hand are pinned above it.
TEST_F(Active30PanelTest, AClaimableChainRowKeepsItsLayout) {
  // The count equals the target, which makes the row claimable, and jifen is set from the id,
  // hence 51.
  Add(51, 1, 1, 0, 8, 8, false);
  OpenAndSettle(PANEL_ID::Active30Panel);
  ASSERT_NE(BarAt(0), nullptr);
  UiObject row(BarAt(0)->gameObject());
  EXPECT_EQ(row.Find("txtTitle").Text(), "任务51");
  EXPECT_EQ(row.Find("txtJiFen").Text(), "51");
  EXPECT_EQ(row.Find("txtTime").Text(), "8/8");
  EXPECT_TRUE(row.Find("objKeLingQu").Active());
  EXPECT_TRUE(row.Find("groupDrop/drop0").Active());
  EXPECT_FALSE(row.Find("groupDrop/drop1").Active()) << "one reward, one icon";
  ExpectDump(row, "features/recruit/Active30Bar-claimable.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
