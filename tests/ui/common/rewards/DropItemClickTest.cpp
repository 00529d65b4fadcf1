// The reward cell's clicks: the panel of the kind in the layer rule, the detail panel, the entry
// from a string and the fly panel.

#include "DropItemFixture.h"

namespace Veyrun::Testing {
namespace {

TEST_F(DropItemTest, ClickOpensThePanelOfTheKindInTheLayerRule) {
  std::vector<std::pair<int32_t, int32_t>> opened;
  // Replaces the panel opening with a recorder, so a click leaves only the id and layer it asked
  // for and no panel has to load.
  VEYRUN_HOTFIX_SLOT_(&UIManager::CreateAsync).Fill([&](UIManager*, int32_t id, PanelFinish, bool, int32_t layer) {
    opened.emplace_back(id, layer);
  });
  DropItem* onUi2 = MakeCell("UI2");
  struct Case {
    DropItem* on;
    bool changeLayer;
    DropVo entry;
    std::vector<std::pair<int32_t, int32_t>> want;
  };
  // For heroes and gems the flag decides: with it the panel takes the layer that goes with the
  // cell, 1 or 2 here, and without it kLayerOfId. Kinds 101 and 5 ask for kLayerOfId even with the
  // flag set. A title opens nothing.
  const std::vector<Case> cases = {
      {cell, true, {8, 10, 1}, {{74, 1}}},
      {onUi2, true, {8, 10, 1}, {{74, 2}}},
      {onUi2, false, {8, 10, 1}, {{74, kLayerOfId}}},
      {onUi2, true, {12, 1, 1, true}, {{2005, 2}}},
      {onUi2, false, {12, 1, 1, true}, {{2005, kLayerOfId}}},
      {onUi2, true, {12, 2, 1, true}, {}},  // no owned gem 2
      {onUi2, true, {12, 100, 1}, {{2004, 2}}},
      {onUi2, true, {101, 5, 1}, {{2024, kLayerOfId}}},
      {onUi2, true, {5, 1, 1}, {{2004, kLayerOfId}}},
      {onUi2, true, {28, 7, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry.itemType) + "|" + std::to_string(c.entry.itemId));
    // The list is shared by all cases, so a click that opens nothing must start from an empty one.
    opened.clear();
    c.on->changeClickLayer = c.changeLayer;
    c.on->Create(&c.entry);
    c.on->BtnClick(c.on->gameObject());
    EXPECT_EQ(opened, c.want);
  }
}

TEST_F(DropItemTest, ItemClickHandsTheEntryToTheDetailPanel) {
  Show({5, 2, 4});
  // Goes through the listener on the cell's object instead of calling BtnClick, so the test also
  // covers the hookup made for the cell.
  Ui::EventListener::Get(cell->gameObject())->onClick(cell->gameObject());
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelComponentById<RecordingItemInfo>(2004) != nullptr; }));
  auto* panel = ui->GetPanelComponentById<RecordingItemInfo>(2004);
  ASSERT_EQ(panel->created.size(), 1u);
  EXPECT_EQ(panel->created[0].itemId, 2);
  EXPECT_EQ(panel->created[0].itemNum, 4);
}

TEST_F(DropItemTest, CreateStringParsesOrKeepsTheEntry) {
  cell->CreateString("5|1|3");
  EXPECT_EQ(cell->txtName.Get()->text, "长剑");
  log->Clear();
  // The id is not a number, so the text is reported and the sword entry from the first call stays.
  cell->CreateString("5|x");
  EXPECT_TRUE(log->Contains("DropItem.CreateString"));
  ASSERT_TRUE(cell->dropVo.has_value());
  EXPECT_EQ(cell->dropVo->itemId, 1);
  // Blanked so that the name can only come back by being drawn again; otherwise the old text would
  // pass.
  cell->txtName.Get()->text = "";
  cell->CreateString("");
  EXPECT_EQ(cell->txtName.Get()->text, "长剑") << "an empty text re-shows the current entry";
}

TEST_F(DropItemTest, FlyOpensThePanelOnlyWithAnEntry) {
  cell->Create(nullptr);
  cell->ShowFlyEft({0, 50, 0}, true);
  // Opening a panel takes frames, so its absence counts only after some have run.
  RunFrames(10);
  EXPECT_EQ(ui->GetPanelById(DropItem::kFlyPanel), nullptr);

  Show({5, 1, 3});
  cell->ShowFlyEft({0, 50, 0}, true);
  ASSERT_TRUE(RunUntil([&] { return ui->GetPanelComponentById<RecordingFly>(DropItem::kFlyPanel) != nullptr; }));
  auto* fly = ui->GetPanelComponentById<RecordingFly>(DropItem::kFlyPanel);
  ASSERT_EQ(fly->calls.size(), 1u);
  EXPECT_EQ(fly->calls[0].dropVo.itemId, 1);
  EXPECT_TRUE(fly->calls[0].showIcon);
  EXPECT_EQ(fly->calls[0].iconType, 1);
  EXPECT_FLOAT_EQ(fly->calls[0].disappear, 1.0f);
}

}  // namespace
}  // namespace Veyrun::Testing
