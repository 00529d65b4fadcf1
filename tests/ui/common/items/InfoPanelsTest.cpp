/*
 * Checks the item detail panel and the chest panel against small in-memory item and gem tables.
 * Both panels are opened through the UI manager and then filled by Create, the first with one drop
 * entry and the second with a list of them. Tests call Create repeatedly on one open panel, so
 * they also cover what a later entry clears, keeps or hides.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DropVo.h"
#include "core/defines/ResourceType.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/common/rewards/DropItem.h"

namespace Veyrun::Testing {
namespace {

class InfoPanelsTest : public ScreenTest {
 protected:
  // The UI layer is installed after the base set-up, and both prefabs are in use before the assets
  // start and the manager is created. The tests then open the panels through that manager.
  void SetUp() override {
    ScreenTest::SetUp();
    uiLayer = UiLayer::Install();
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    // id, subType, color
    for (auto [id, subType, color] :
         std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, 1, 0}, {2, 2, 2}, {3, 3, 3}, {4, 9, 4}}) {
      // Names and descriptions are derived from the id, so item 2 reads "物品2". Sub-type 9 of item
      // 4 has no type label, which lets the test see a field being left alone.
      StaticItemVo row;
      row.recordId = id, row.subType = subType, row.color = color;
      row.name = "物品" + std::to_string(id), row.desc = "说明" + std::to_string(id),
      row.icon = "i" + std::to_string(id);
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
    auto gems = std::make_shared<StaticBaoShiPool>();
    StaticBaoShiVo gem;
    // Colour 5 is set on purpose: the gem cases still expect gradient 0 and the plain frame.
    gem.id = 100, gem.name = "红宝石", gem.desc = "红", gem.icon = "ruby", gem.color = 5;
    gems->datapool.push_back(gem);
    tables->staticBaoShiPool = gems;
    UsePrefab(ItemInfoPanel::kPrefabPath);
    UsePrefab(BoxInfoPanel::kPrefabPath);
    StartAssets();
    CreateManager();
  }
  // The steps run in reverse: the layer is ended before the tables go, and the base class comes
  // last.
  void TearDown() override {
    uiLayer.End();
    tables.reset();
    ScreenTest::TearDown();
  }
  std::unique_ptr<StaticDataPool> tables;
  // Holds the installation made in SetUp. TearDown ends it explicitly, since the member itself is
  // destroyed only after the base teardown.
  InstallScope uiLayer;
};

TEST_F(InfoPanelsTest, ItemPanelByKind) {
  UiObject opened = Open(PANEL_ID::ItemInfoPanel);
  ASSERT_TRUE(opened);
  ItemInfoPanel* panel = opened.get()->GetComponent<ItemInfoPanel>();
  ASSERT_NE(panel, nullptr);
  // A marker no table contains. Finding it after Create proves that the field was not written.
  const std::string kept = "KEEP";
  // The gradient is the index expected to go into GetItemRareColor, not a colour, and numShown
  // tells whether the count label is active.
  struct Case {
    DropVo entry;
    std::string name, desc, type, frame;
    int32_t gradient;
    bool numShown;
  };
  // Entries are type, id and count. The count of -1 hides the number. For type 12, id 0 means a
  // random gem with a fixed text, while id 100 reads the gem row. Type 1 has a description and
  // type 2 has none, so its marker stays.
  const std::vector<Case> cases = {
      {{5, 1, 3}, "物品1", "说明1", "道具", "XIANGQING_15", 0, true},
      {{5, 2, 7}, "物品2", "说明2", "材料", "XIANGQING_17", 2, true},
      {{5, 3, -1}, "物品3", "说明3", "碎片", "XIANGQING_18", 3, false},
      {{5, 4, 1}, "物品4", "说明4", kept, kept, 4, true},  // rarity 4, sub-type 9: both kept
      {{12, 0, 1}, "随机宝石", "随机宝石", "宝石", "XIANGQING_15", 0, true},
      {{12, 100, 1}, "红宝石", "红", "宝石", "XIANGQING_15", 0, true},
      {{1, 0, 100}, ResourceType::GetResourceName(1), "用于金币商店中兑换商品。", "其他", "XIANGQING_15", 0, true},
      {{2, 0, 100}, ResourceType::GetResourceName(2), kept, "其他", "XIANGQING_15", 0, true},  // no description row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry.itemType) + "|" + std::to_string(c.entry.itemId));
    // The marker is written before each Create; otherwise a value left by the previous case could
    // pass for a fresh one.
    panel->txtDesc.Get()->text = kept;
    panel->txtType.Get()->text = kept;
    panel->imgColor.Get()->spriteName = kept;
    panel->Create(c.entry);
    EXPECT_EQ(panel->txtName.Get()->text, c.name);
    EXPECT_EQ(panel->txtDesc.Get()->text, c.desc);
    EXPECT_EQ(panel->txtType.Get()->text, c.type);
    EXPECT_EQ(panel->imgColor.Get()->spriteName, c.frame);
    EXPECT_EQ(panel->txtName.Get()->gradientTop, AITool::GetItemRareColor(c.gradient));
    EXPECT_EQ(panel->txtNum.Get()->gameObject()->activeSelf(), c.numShown);
    // The text of a hidden count label is not compared.
    if (c.numShown) {
      EXPECT_EQ(panel->txtNum.Get()->text, std::to_string(c.entry.itemNum));
    }
  }
}

// Id 99 is missing from both the item and the gem table. Each entry must leave an empty name and a
// log line, and clearing the log per entry keeps the first line from counting for the second.
TEST_F(InfoPanelsTest, ItemPanelLogsAnEntryWithoutARow) {
  UiObject opened = Open(PANEL_ID::ItemInfoPanel);
  ASSERT_TRUE(opened);
  ItemInfoPanel* panel = opened.get()->GetComponent<ItemInfoPanel>();
  ASSERT_NE(panel, nullptr);
  for (DropVo entry : {DropVo(5, 99, 1), DropVo(12, 99, 1)}) {
    log->Clear();
    panel->Create(entry);
    EXPECT_EQ(panel->txtName.Get()->text, "");
    EXPECT_TRUE(log->Contains("has no table row"));
  }
}

// One chest panel is filled twice, first with enough entries for each cell and then with only two.
TEST_F(InfoPanelsTest, ChestShowsAsManyRewardsAsCellsAndCentresThem) {
  UiObject opened = Open(PANEL_ID::BoxInfoPanel);
  ASSERT_TRUE(opened);
  BoxInfoPanel* box = opened.get()->GetComponent<BoxInfoPanel>();
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->dropItems.size(), static_cast<size_t>(BoxInfoPanel::kCells));
  // Collects the active cells in the order of dropItems. It is called again after each Create,
  // because the set of active cells changes.
  auto shown = [&] {
    std::vector<DropItem*> out;
    for (auto& ref : box->dropItems)
      if (ref.Get()->gameObject()->activeSelf()) out.push_back(ref.Get());
    return out;
  };
  std::vector<DropVo> six(6, DropVo(5, 1, 1));
  box->Create(six, "宝箱", "可能获得");
  EXPECT_EQ(box->txtBoxName.Get()->text, "宝箱");
  EXPECT_EQ(box->txtBoxInfo.Get()->text, "可能获得");
  EXPECT_EQ(shown().size(), static_cast<size_t>(BoxInfoPanel::kCells));

  // Going from six entries to two must also switch off the cells used before.
  box->Create({DropVo(5, 1, 1), DropVo(5, 2, 1)}, "小箱", "");
  auto two = shown();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0]->txtName.Get()->text, "物品1");
  EXPECT_EQ(two[1]->txtName.Get()->text, "物品2");
  const float left = two[0]->transform()->localPosition().x;
  const float right = two[1]->transform()->localPosition().x;
  // Mirrored positions with a distance of 110 put the two cells at -55 and 55.
  EXPECT_FLOAT_EQ(left, -right) << "the shown cells are centred in the row";
  EXPECT_FLOAT_EQ(right - left, 110) << "side by side, no spacing";
}

}  // namespace
}  // namespace Veyrun::Testing
