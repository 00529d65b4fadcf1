// The emoji picker over a small emoji table: rows of three ending with an empty row, the tabs
// by type, the scroll offset kept on a refill and reset on a tab change, the lock marks, and
// the choices handed to the chat input.

#include <string>
#include <vector>

#include "BiaoQingFixture.h"
#include "framework/widgets/SelectGroup.h"
#include "models/social/BiaoQingModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Panel.h"
#include "ui/common/list/EndlessScrollView.h"

namespace Veyrun::Testing {
namespace {

class BiaoQingPanelTest : public BiaoQingFixture {
 protected:
  // Opened as the chat input opens it: by id, then Create with its two callbacks.
  BiaoQingPanel* Picker() {
    UiObject opened = Open(PANEL_ID::BiaoQingPanel);
    picker = opened ? opened.get()->GetComponent<BiaoQingPanel>() : nullptr;
    if (!picker) return nullptr;
    picker->Create([this](const StaticBiaoQingVo& vo) { typed += vo.chatString; }, [this] { ++closed; });
    Arrived();
    return picker;
  }
  // Frames until every row's template arrived and the list placed its rows.
  void Arrived() {
    EndlessScrollView* list = picker->scrollView.Get();
    EXPECT_TRUE(RunUntil([&] { return !list->datas.empty() && !list->bars.empty(); }));
    RunFrames(1);  // the rows' first frame
  }
  // Each row's emoji ids as the list holds them, 0 for an empty cell.
  std::vector<std::vector<int32_t>> Rows() const {
    std::vector<std::vector<int32_t>> rows;
    for (const auto& record : picker->scrollView->datas) {
      std::vector<int32_t> ids;
      if (const auto* row = record->data.As<BiaoQingRow>())
        for (const StaticBiaoQingVo* vo : row->vos) ids.push_back(vo ? vo->id : 0);
      rows.push_back(ids);
    }
    return rows;
  }
  BiaoQingCell* Cell(int row, int column) {
    auto* bar = dynamic_cast<BiaoQingBar*>(picker->scrollView->GetBar(row));
    return bar ? bar->cells[static_cast<size_t>(column)].Get() : nullptr;
  }
  Engine::Vector2 Offset() const { return picker->scrollView->panel->clipOffset(); }
  bool ClickTab(int32_t type) {
    return UiObject(picker->gameObject()).Find("selectGroup/tab" + std::to_string(type)).Click();
  }

  BiaoQingPanel* picker = nullptr;
  std::string typed;  // what the chat input got appended
  int closed = 0;
};

TEST_F(BiaoQingPanelTest, RowsOfThreeAlwaysEndWithAnEmptyRow) {
  // By hand: max(4, ⌈N / 3⌉ + 1).
  const std::pair<int, int> counts[] = {{0, 4}, {1, 4}, {7, 4}, {9, 4}, {10, 5}, {12, 5}, {13, 6}, {24, 9}};
  for (auto [n, rows] : counts) EXPECT_EQ(BiaoQingPanel::RowCount(n), rows) << n;

  ASSERT_NE(Picker(), nullptr);
  EXPECT_EQ(picker->nowType, 1);
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{{101, 102, 103}, {104, 105, 106}, {107, 0, 0}, {0, 0, 0}}));
  BiaoQingCell* last = Cell(2, 1);
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->gameObject()->activeSelf());
  EXPECT_TRUE(Cell(2, 0)->gameObject()->activeSelf());

  ASSERT_TRUE(ClickTab(2));
  Arrived();
  EXPECT_EQ(picker->nowType, 2);
  EXPECT_EQ(Rows(), (std::vector<std::vector<int32_t>>{
                        {201, 202, 203}, {204, 205, 206}, {207, 208, 209}, {210, 0, 0}, {0, 0, 0}}));
}

TEST_F(BiaoQingPanelTest, ARefillKeepsTheOffsetAndATabChangeStartsAtTheTop) {
  ASSERT_NE(Picker(), nullptr);
  ASSERT_TRUE(ClickTab(3));  // 9 rows of 110 in a window of 320
  Arrived();
  picker->scrollView->MoveToOffset({0, -250});
  RunFrames(1);
  ASSERT_FLOAT_EQ(Offset().y, -250);

  picker->Create([this](const StaticBiaoQingVo& vo) { typed += vo.chatString; }, nullptr);
  Arrived();
  EXPECT_FLOAT_EQ(Offset().y, -250);
  EXPECT_EQ(Rows().front(), (std::vector<int32_t>{301, 302, 303}));

  ASSERT_TRUE(ClickTab(1));
  Arrived();
  EXPECT_FLOAT_EQ(Offset().y, 0);
  EXPECT_FALSE(picker->move);
  ASSERT_TRUE(ClickTab(3));
  Arrived();
  EXPECT_FLOAT_EQ(Offset().y, 0);
}

TEST_F(BiaoQingPanelTest, LockedEmojiDoNothingAndUsableOnesAppendTheirTagOnEveryTap) {
  Respond(R"({"pd":1136,"a":[104]})");
  RunFrames(1);
  ASSERT_EQ(models().biaoQingModel->jieSuoList, std::vector<int32_t>{104});
  ASSERT_NE(Picker(), nullptr);
  struct Case {
    int row, column;
    int32_t id;
    bool locked;
  };
  const Case cases[] = {
      {0, 0, 101, false},  // free
      {0, 2, 103, true},
      {1, 0, 104, false},  // unlocked by the server
      {1, 1, 105, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BiaoQingCell* cell = Cell(c.row, c.column);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->staticBiaoQingVo, nullptr);
    EXPECT_EQ(cell->staticBiaoQingVo->id, c.id);
    EXPECT_EQ(cell->imgLock->activeSelf(), c.locked);
  }

  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(UiObject(Cell(0, 2)->gameObject()).Click());  // locked: nothing
    ASSERT_TRUE(UiObject(Cell(0, 0)->gameObject()).Click());
    ASSERT_TRUE(UiObject(Cell(1, 0)->gameObject()).Click());
  }
  EXPECT_EQ(typed, "[e101][e104][e101][e104]");
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::BiaoQingPanel));  // the picker stays open after a choice
}

TEST_F(BiaoQingPanelTest, EachCellShowsItsEffectOnceAndAMissingEffectLeavesItEmpty) {
  ASSERT_NE(Picker(), nullptr);
  BiaoQingCell* withEffect = Cell(0, 0);
  ASSERT_NE(withEffect, nullptr);
  ASSERT_TRUE(RunUntil([&] { return withEffect->tsBiaoQing->childCount() == 1; }));
  // Filled again before the load came back: one effect, not two.
  withEffect->ShowView();
  withEffect->ShowView();
  ASSERT_TRUE(RunUntil([&] { return withEffect->tsBiaoQing->childCount() == 1 && withEffect->assetHandles.size() >= 3; }));
  RunFrames(2);
  EXPECT_EQ(withEffect->tsBiaoQing->childCount(), 1);
  EXPECT_EQ(withEffect->tsBiaoQing->GetChild(0)->gameObject()->name(), "fx_i101");

  BiaoQingCell* without = Cell(1, 0);  // 104 has no effect in the package
  ASSERT_NE(without, nullptr);
  RunFrames(5);
  EXPECT_EQ(without->tsBiaoQing->childCount(), 0);
}

// The golden only detects change (recorded from this code); the row's values are pinned above.
TEST_F(BiaoQingPanelTest, OneRowDump) {
  ASSERT_NE(Picker(), nullptr);
  EndlessScrollBar* row = picker->scrollView->GetBar(0);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(RunUntil([&] {
    for (int column = 0; column < BiaoQingPanel::kPerRow; ++column)
      if (Cell(0, column)->tsBiaoQing->childCount() != 1) return false;
    return true;
  }));
  ExpectDump(UiObject(row->gameObject()), "BiaoQingBar-first-row.txt");
}

TEST_F(BiaoQingPanelTest, ClosingRunsTheCloseCallbackOnceAndReleasesTheEffects) {
  ASSERT_NE(Picker(), nullptr);
  BiaoQingCell* cell = Cell(0, 0);
  ASSERT_TRUE(RunUntil([&] { return !cell->assetHandles.empty(); }));
  const Assets::AssetHandlePtr handle = cell->assetHandles.front();
  ASSERT_TRUE(UiObject(picker->gameObject()).Find("btnClose").Click());
  ASSERT_TRUE(RunUntil([&] { return !ui->HadOpenPanel(PANEL_ID::BiaoQingPanel); }));
  RunFrames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(handle->IsValid());
}

TEST_F(BiaoQingPanelTest, RowDataOfAnotherKindLeavesTheRowEmpty) {
  ASSERT_NE(Picker(), nullptr);
  auto* bar = dynamic_cast<BiaoQingBar*>(picker->scrollView->GetBar(0));
  ASSERT_NE(bar, nullptr);
  bar->Create(Payload(std::string("not a row")));
  for (const auto& cell : bar->cells) {
    EXPECT_EQ(cell->staticBiaoQingVo, nullptr);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
  }
  ASSERT_TRUE(UiObject(picker->gameObject()).Find("selectGroup/tab2").Click());  // still works
  Arrived();
  EXPECT_EQ(Rows().size(), 5u);
}

}  // namespace
}  // namespace Veyrun::Testing
