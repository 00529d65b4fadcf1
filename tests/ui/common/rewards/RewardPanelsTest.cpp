// The reward window, the light announcement and the small reward panel as the panel manager
// opens them from the test package: their rows, the rank walk of the experience bar and the
// flights they hand the fly panel.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/audio/AudioManager.h"
#include "framework/tools/text/AITool.h"
#include "platform/ui/Widget.h"
#include "ui/common/rewards/GetRewardBars.h"
#include "ui/common/rewards/GetRewardLightPanel.h"
#include "ui/common/rewards/GetRewardPanel.h"
#include "ui/common/rewards/GetRewardSmallPanel.h"
#include "ui/common/rewards/GetRewardTips.h"
#include "ui/common/rewards/RewardWindowsSupport.h"
#include "ui/common/widgets/SelfAnimFillProgressBar.h"

namespace Veyrun::Testing {
namespace {

// Ids run from 1 and differ, so nothing merges: Items(2) is 10 of item 1 and 20 of item 2.
std::vector<DropVo> Items(int n) {
  std::vector<DropVo> list;
  for (int i = 0; i < n; ++i) list.emplace_back(5, i + 1, 10 * (i + 1));
  return list;
}

// An empty reference counts as not shown, while a panel without any close background counts as
// shown.
bool CloseShown(BasePanel* panel) {
  return std::all_of(panel->btnCloseBgs.begin(), panel->btnCloseBgs.end(),
                     [](const auto& bg) { return bg && bg->activeSelf(); });
}

class RewardPanelsTest : public RewardWindowsTest {
 protected:
  void SetUp() override {
    RewardWindowsTest::SetUp();
    StartAssets();
    CreateManager();
  }
  // Null if the panel does not open or carries no T.
  template <class T>
  T* OpenPanel(int32_t id) {
    UiObject opened = Open(id);
    return opened ? opened.get()->GetComponent<T>() : nullptr;
  }
  // The shown cells of each row, in order.
  static std::vector<std::vector<DropItem*>> Rows(GetRewardPanel* window) {
    // One inner list per bar, so a bar without active cells still turns up as an empty row.
    std::vector<std::vector<DropItem*>> rows;
    for (const auto& bar : window->bars) {
      rows.emplace_back();
      for (DropItem* cell : LiveCells(bar->items))
        if (cell->gameObject()->activeSelf()) rows.back().push_back(cell);
    }
    return rows;
  }
};

// Four cells fill a row, so nine entries give 4, 4 and 1. A single row, full or not, puts the
// drops at (0, 85); with more rows they must not stand there.
TEST_F(RewardPanelsTest, RowsOfFourAndTheWindowOnlyMovedUpForOneRow) {
  struct Case {
    int entries;
    std::vector<size_t> shown;
    bool raised;
  };
  for (const Case& c : std::vector<Case>{{5, {4, 1}, false}, {4, {4}, true}, {1, {1}, true}, {9, {4, 4, 1}, false}}) {
    SCOPED_TRACE(c.entries);
    auto* window = OpenPanel<GetRewardPanel>(GetRewardTips::kGetRewardPanel);
    ASSERT_NE(window, nullptr);
    window->Create(Items(c.entries), true);
    RunFrames(2);
    std::vector<size_t> shown;
    for (const auto& row : Rows(window)) shown.push_back(row.size());
    EXPECT_EQ(shown, c.shown);
    // Ids count up with the entries, so the last shown cell must carry the number of entries.
    EXPECT_EQ(Rows(window).back().back()->dropVo->itemId, c.entries);
    const Engine::Vector3 at = window->widgetDrops->transform()->localPosition();
    EXPECT_EQ(at.y == 85 && at.x == 0, c.raised);
    int rowsHeight = 0;
    for (const auto& bar : window->bars) rowsHeight += bar->container->height;
    EXPECT_EQ(window->imgBg->height, window->baseHeight + rowsHeight);
    // Rows stack from the top without gaps.
    for (size_t i = 1; i < window->bars.size(); ++i)
      EXPECT_FLOAT_EQ(window->bars[i - 1]->container->transform()->localPosition().y -
                          window->bars[i]->container->transform()->localPosition().y,
                      window->bars[i]->container->height);
    EXPECT_TRUE(CloseShown(window)) << "no experience: closable at once";
    // The next case needs a new window, because a second Create on an open one adds to its
    // entries.
    ui->DestroyInt(GetRewardTips::kGetRewardPanel);
    RunFrames(60);
  }
}

// The flag decides about merging: true turns 100 + 50 into 150, false appends two entries of item
// 1 unmerged, which makes three. The last call merges old and new together: 150 + 1 = 151 and 1 +
// 2 = 3.
TEST_F(RewardPanelsTest, CombinedEntriesAndASecondCreateAddsToTheSameWindow) {
  auto* window = OpenPanel<GetRewardPanel>(GetRewardTips::kGetRewardPanel);
  window->Create({{1, 0, 100}, {1, 0, 50}}, true);
  RunFrames(2);
  ASSERT_EQ(window->dropVos.size(), 1u);
  EXPECT_EQ(window->dropVos[0].itemNum, 150);
  EXPECT_EQ(Rows(window)[0][0]->txtNum->text, "150");

  window->Create({{5, 1, 1}, {5, 1, 2}}, false);
  RunFrames(2);
  EXPECT_EQ(window->dropVos.size(), 3u);
  window->Create({{1, 0, 1}}, true);
  RunFrames(2);
  ASSERT_EQ(window->dropVos.size(), 2u);
  EXPECT_EQ(window->dropVos[0].itemNum, 151);
  EXPECT_EQ(window->dropVos[1].itemNum, 3);
  ASSERT_EQ(window->bars.size(), 1u) << "the earlier rows are gone";
  EXPECT_EQ(window->widgetDrops->transform()->childCount(), 1);
}

// The walk starts at the last level with the earlier experience plus the gain and lists the levels
// it enters. Reaching a level's end exactly does not enter the next: 150 + 50 stays {2}. It stops
// at the last row, so 5000 from level 3 gives {3, 4}. A rank-up is a walk of more than one level.
TEST_F(RewardPanelsTest, RankWalkStepsThroughTheLevelsPassed) {
  struct Case {
    const char* name;
    int32_t lastLevel;
    int64_t lastExp;
    int64_t gain;
    std::vector<int32_t> steps;  // the levels walked
    bool rankUp;
  };
  const std::vector<Case> cases = {
      {"two levels passed", 1, 50, 350, {1, 2, 3}, true},
      {"the earlier experience counts once", 1, 50, 250, {1, 2}, true},
      {"within the level", 2, 20, 100, {2}, false},
      {"exactly to the end", 2, 150, 50, {2}, false},
      {"past the last row", 3, 0, 5000, {3, 4}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Create, which works from them. The two last values are the start of the walk;
    // jingyan and weijie are where the role stands now.
    role()._lastLevel = c.lastLevel;
    role()._lastjingyan = c.lastExp;
    role().jingyan = 77;
    role().weijie = std::make_shared<StaticZhuJueWeiJieVo>(*tables->staticZhuJueWeiJiePool->GetStaticDataVo(3));
    auto* window = OpenPanel<GetRewardPanel>(GetRewardTips::kGetRewardPanel);
    std::vector<int32_t> progress;
    window->Create({{1, 0, 5}, {14, 0, c.gain}}, true);
    EXPECT_EQ(window->txtExp->text, "主角经验+" + std::to_string(c.gain));
    EXPECT_TRUE(window->groupExp->activeSelf());
    EXPECT_FALSE(CloseShown(window)) << "not closable while the bar runs";
    std::vector<int32_t> walked;
    for (const auto& row : window->weiJieList) walked.push_back(row.level);
    EXPECT_EQ(walked, c.steps);
    EXPECT_EQ(window->barExpProgress->maxNums.size(), c.steps.size());
    EXPECT_EQ(window->txtWeiJie->text, "青铜" + std::to_string(c.lastLevel) + "阶") << "the first rank at once";
    // The window becomes closable when the bar has finished, so this also waits for the whole
    // walk.
    ASSERT_TRUE(RunUntil([&] { return CloseShown(window); }, 300));
    const auto& last = window->weiJieList.back();
    EXPECT_EQ(window->txtWeiJieLevel->text, std::to_string(last.sLevel));
    EXPECT_EQ(window->imgWeiJie->spriteName, AITool::GetWeiJieIcon(last.lLevel));
    // The final text shows the role's present experience, 77, and not a figure from the walk, so
    // it is the same in the five cases.
    EXPECT_EQ(window->barExpProgress->txtProgress->text, "77/300");
    RunFrames(5);
    // The result panel is expected just when the walk left its first level, and it is given that
    // first level.
    auto* result = ui->GetPanelComponentById<RecordingWeiJieUp>(PANEL_ID::MainWeiJieUpResultPanel);
    EXPECT_EQ(result != nullptr, c.rankUp);
    if (result) {
      EXPECT_EQ(result->levels, std::vector<int32_t>{c.lastLevel});
    }
    ui->DestroyInt(PANEL_ID::MainWeiJieUpResultPanel);
    ui->DestroyInt(GetRewardTips::kGetRewardPanel);
    RunFrames(60);
  }
}

// Level 99 has no row, so the walk cannot start; the gain is still shown and the window must not
// stay locked. The log is cleared first so that the message found comes from this Create.
TEST_F(RewardPanelsTest, AMissingRankRowShowsTheGainWithoutAWalkAndTheWindowCloses) {
  role()._lastLevel = 99;
  auto* window = OpenPanel<GetRewardPanel>(GetRewardTips::kGetRewardPanel);
  log->Clear();
  window->Create({{14, 0, 30}}, true);
  EXPECT_EQ(window->txtExp->text, "主角经验+30");
  EXPECT_TRUE(window->weiJieList.empty());
  EXPECT_TRUE(CloseShown(window));
  EXPECT_TRUE(log->Contains("previous level 99"));
}

// The kind of entry that runs the bar in the ordinary window stays a plain cell here, beside the
// title, and addExp is 0. Level 1 has a row, so a missing rank is not the cause.
TEST_F(RewardPanelsTest, TheTowerTemplateHasNoExperienceAndIsClosableAtOnce) {
  role()._lastLevel = 1;
  auto* window = OpenPanel<GetRewardPanel>(GetRewardTips::kWuJinGuaJiRewardPanel);
  ASSERT_NE(window, nullptr);
  window->Create({{14, 0, 30}, {28, kTitle, 1}}, true);
  RunFrames(2);
  EXPECT_EQ(window->addExp, 0);
  EXPECT_TRUE(CloseShown(window));
  EXPECT_EQ(Rows(window)[0].size(), 2u);
}

// One click on a close background starts the flights. The count is checked again after five more
// frames to catch a cell that flies twice.
TEST_F(RewardPanelsTest, ClosingTheWindowSendsEveryShownCellFlying) {
  auto* window = OpenPanel<GetRewardPanel>(GetRewardTips::kGetRewardPanel);
  window->Create(Items(5), true);
  RunFrames(2);
  ASSERT_TRUE(UiObject(window->btnCloseBgs[0].Get()).Click());
  ASSERT_TRUE(RunUntil([&] { return Fly() && Fly()->calls.size() == 5; }));
  RunFrames(5);
  ASSERT_EQ(Fly()->calls.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(Fly()->calls[i].dropVo.itemId, static_cast<int32_t>(i + 1));
    EXPECT_FALSE(Fly()->calls[i].showIcon);
    EXPECT_EQ(Fly()->calls[i].offset, Engine::Vector3{});
  }
  EXPECT_FALSE(ui->HadOpenPanel(GetRewardTips::kGetRewardPanel));
}

// The event's payload is a reference to the opened panel, and the events come in the order of
// opening. The listener writes to a local list, so it is removed before that list goes away.
TEST_F(RewardPanelsTest, OpeningRaisesPnOpenAndOnlyTheWindowIsMarkedStarted) {
  std::vector<int32_t> opened;
  auto listener = CallBackFunctionWithObject::Named(nullptr, "opened", [&](const Payload& p) {
    if (auto* ref = p.As<Engine::Ref<BasePanel>>(); ref && *ref) opened.push_back((*ref)->intPanelId);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::PnOpen, listener);
  OpenPanel<GetRewardPanel>(GetRewardTips::kGetRewardPanel);
  auto* small = OpenPanel<GetRewardSmallPanel>(PANEL_ID::GetRewardSmallPanel);
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnOpen, listener);
  EXPECT_EQ(opened, (std::vector<int32_t>{GetRewardTips::kGetRewardPanel, PANEL_ID::GetRewardSmallPanel}));
  EXPECT_TRUE(ui->GetPanelComponentById<GetRewardPanel>(GetRewardTips::kGetRewardPanel)->ifSart);
  EXPECT_FALSE(small->ifSart) << "the small panel is never marked started";
}

// Zero entries come first, because that case checks that no fly panel exists. In the other, eight
// entries become seven, since 10 + 5 of item 1 merge to 15, and they lie in rows of five and two.
TEST_F(RewardPanelsTest, LightPanelFliesEveryEntryFromRowsOfFiveAndCloses) {
  for (int entries : {0, 7}) {
    SCOPED_TRACE(entries);
    auto* light = OpenPanel<GetRewardLightPanel>(GetRewardTips::kGetRewardLightPanel);
    ASSERT_NE(light, nullptr);
    std::vector<DropVo> list = Items(entries);
    if (entries) list.push_back({5, 1, 5});  // merged into the first
    light->Create(list);
    EXPECT_EQ(light->rewardGroup->height, entries ? 240 : 0);
    RunFrames(5);
    EXPECT_FALSE(ui->HadOpenPanel(GetRewardTips::kGetRewardLightPanel));
    if (!entries) {
      EXPECT_EQ(Fly(), nullptr);
      continue;
    }
    ASSERT_TRUE(RunUntil([&] { return Fly() != nullptr; }));
    RunFrames(2);
    ASSERT_EQ(Fly()->calls.size(), 7u);
    std::map<float, int> perRow;
    for (const auto& call : Fly()->calls) {
      EXPECT_TRUE(call.showIcon);
      EXPECT_EQ(call.offset, (Engine::Vector3{50, -50, 0}));
      // Groups the flights by start height. The map sorts upwards, so begin() is the lower row and
      // rbegin() the upper one, 105 above it.
      ++perRow[call.start.y];
    }
    ASSERT_EQ(perRow.size(), 2u);
    EXPECT_EQ(perRow.begin()->second, 2) << "the lower row holds two";
    EXPECT_FLOAT_EQ(perRow.rbegin()->first - perRow.begin()->first, 105);
    EXPECT_EQ(Fly()->calls[0].dropVo.itemNum, 15);
  }
}

// Entries beyond kCells are neither shown nor flown. The flights start at the panel's own position
// and not at the cells; the panel is moved off the origin to make that visible.
TEST_F(RewardPanelsTest, SmallPanelSendsItsFilledCellsFromItsOwnPositionToTheDungeon) {
  for (int entries : {3, 6}) {
    SCOPED_TRACE(entries);
    auto* small = OpenPanel<GetRewardSmallPanel>(PANEL_ID::GetRewardSmallPanel);
    small->transform()->SetLocalPosition({30, 40, 0});
    small->Create(Items(entries));
    const size_t cells = std::min<size_t>(entries, GetRewardSmallPanel::kCells);
    int shown = 0;
    for (DropItem* cell : LiveCells(small->dropItems)) shown += cell->gameObject()->activeSelf();
    EXPECT_EQ(shown, static_cast<int>(cells));
    const Engine::Vector3 from = small->transform()->position();
    ASSERT_TRUE(UiObject(small->btnCloseBgs[0].Get()).Click());
    ASSERT_TRUE(RunUntil([&] { return Fly() && Fly()->calls.size() == cells; }));
    RunFrames(5);
    RecordingFlyPanel* fly = Fly();
    ASSERT_EQ(fly->calls.size(), cells);
    // The starts are recorded in the fly panel's local space, so the world position is converted
    // before comparing.
    const Engine::Vector3 local = fly->transform()->InverseTransformPoint(from);
    for (const auto& call : fly->calls) {
      EXPECT_EQ(call.start, local);
      EXPECT_EQ(call.target, fly->dungeon.Get());
      EXPECT_FALSE(call.showIcon);
      EXPECT_FALSE(call.rise);
      EXPECT_EQ(call.iconType, 1);
      EXPECT_FLOAT_EQ(call.disappear, 1.0f);
    }
    // The next case waits for a number of calls, so this fly panel must go together with the calls
    // it recorded.
    ui->DestroyInt(DropItem::kFlyPanel);
    RunFrames(60);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
