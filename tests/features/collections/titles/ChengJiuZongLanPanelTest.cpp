// The achievement overview (109): categories with a claimable record first, each row showing its
// closest unclaimed record or the finished mark, a re-sort on 1085, and a tap opening the list.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/collections/titles/TitlesFixture.h"
#include "platform/ui/Widget.h"

namespace Veyrun::Testing {
namespace {

class ChengJiuZongLanPanelTest : public TitlesTest {
 protected:
  void SetUp() override {
    TitlesTest::SetUp();
    tables->staticChengJiuZongLanPool = Table<StaticChengJiuZongLanPool>(
        "Config/ChengJiuZongLan", "1,zl_1,战斗\r\n2,zl_2,收集\r\n3,zl_3,成长\r\n4,zl_4,探索\r\n");
    // Category 1: two in progress; 2: no records; 3: all claimed; 4: one above its target and one
    // nearly done.
    Achievements({{101, 1}, {102, 1}, {301, 3}, {302, 3}, {401, 4}, {402, 4}});
    RespondChengJiu({Record(101, 2, false), Record(102, 5, false), Record(301, 10, true), Record(302, 12, true),
                     Record(402, 9, false), Record(401, 15, false)});
  }
  UiObject OpenOverview() {
    UiObject screen = Open(PANEL_ID::ChengJiuZongLanPanel);
    RunFrames(3);
    return screen;
  }
  std::vector<int32_t> Order(const UiObject& screen) {
    std::vector<int32_t> out;
    for (ChengJiuZongLanBar* bar : Bars<ChengJiuZongLanBar>(screen))
      out.push_back(bar->vo ? bar->vo->staticChengJiuZongLanVo->groupId : 0);
    return out;
  }
  ChengJiuZongLanBar* BarOf(const UiObject& screen, int32_t group) {
    for (ChengJiuZongLanBar* bar : Bars<ChengJiuZongLanBar>(screen))
      if (bar->vo && bar->vo->staticChengJiuZongLanVo->groupId == group) return bar;
    return nullptr;
  }
};

TEST_F(ChengJiuZongLanPanelTest, EachCategoryShowsItsClosestRecordOrTheFinishedMark) {
  UiObject screen = OpenOverview();
  EXPECT_EQ(Order(screen), (std::vector<int32_t>{4, 1, 2, 3})) << "the claimable category leads";
  struct Row {
    int32_t group;
    bool finished, dot;
    std::string desc, progress;
    float fill;
  };
  // Category 1: 102 has 5 left against 101's 8; category 4: 401 is 5 beyond its target (−5 left)
  // and wins over 402 with 1 left.
  const Row rows[] = {{4, false, true, "成就401", "15/10", 1.5f},
                      {1, false, false, "成就102", "5/10", 0.5f},
                      {2, true, false, "", "", 0},
                      {3, true, false, "", "", 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.group);
    ChengJiuZongLanBar* bar = BarOf(screen, row.group);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->objFinish->activeSelf(), row.finished);
    EXPECT_EQ(bar->objProgress->activeSelf(), !row.finished);
    EXPECT_EQ(bar->redpoint->activeSelf(), row.dot);
    EXPECT_EQ(bar->txtProgress->text, row.progress);
    if (!row.finished) {
      EXPECT_EQ(bar->txtDesc->text, row.desc);
      EXPECT_FLOAT_EQ(bar->imgProgress->fillAmount, row.fill);
    }
  }
  EXPECT_EQ(BarOf(screen, 1)->txtName->text, "战斗");
  EXPECT_EQ(BarOf(screen, 1)->imgIcon->spriteName, "zl_1");
}

TEST_F(ChengJiuZongLanPanelTest, OnATieTheEarlierRecordIsShown) {
  Achievements({{201, 2}, {202, 2}});
  RespondChengJiu({Record(201, 7, false), Record(202, 7, false)});
  UiObject screen = OpenOverview();
  ChengJiuZongLanBar* bar = BarOf(screen, 2);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->txtDesc->text, "成就201") << "both have 3 left";
}

// The golden was recorded from this code and only detects change; the values it holds are
// pinned by hand in the test above.
TEST_F(ChengJiuZongLanPanelTest, OverviewDump) {
  UiObject screen = OpenOverview();
  ExpectDump(screen.Find("scrollView"), "features/collections/ChengJiuZongLanPanel-four-categories.txt");
}

TEST_F(ChengJiuZongLanPanelTest, AClaimReSortsTheCategoriesOnTheAnswer) {
  UiObject screen = OpenOverview();
  ASSERT_EQ(Order(screen), (std::vector<int32_t>{4, 1, 2, 3}));
  RespondChengJiu({Record(401, 15, true)});
  EXPECT_EQ(Order(screen), (std::vector<int32_t>{1, 2, 3, 4}));
  ChengJiuZongLanBar* four = BarOf(screen, 4);
  ASSERT_NE(four, nullptr);
  EXPECT_FALSE(four->redpoint->activeSelf());
  EXPECT_EQ(four->txtProgress->text, "9/10") << "the claimed record gives way to the one left";

  // The entries hold the model's records, so later progress shows.
  RespondChengJiu({Record(101, 10, false)});
  EXPECT_EQ(Order(screen), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(BarOf(screen, 1)->redpoint->activeSelf());
}

TEST_F(ChengJiuZongLanPanelTest, ATapOpensTheCategorysList) {
  UiObject screen = OpenOverview();
  ChengJiuZongLanBar* one = BarOf(screen, 1);
  ASSERT_NE(one, nullptr);
  ASSERT_TRUE(UiObject(one->gameObject()).Click());
  UiObject list = Shown(PANEL_ID::ChengJiuPanel);
  ASSERT_TRUE(list);
  RunFrames(3);
  auto* panel = list.get()->GetComponent<ChengJiuPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->groupId, 1);
  EXPECT_EQ(Bars<ChengJiuBar>(list).size(), 2u);
}

}  // namespace
}  // namespace Veyrun::Testing
