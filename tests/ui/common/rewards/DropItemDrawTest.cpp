// The reward cell's drawing: each kind from its table, hiding, the rarity frame, a late load, the
// title badge, the count prefix and the name colour.

#include "DropItemFixture.h"

namespace Veyrun::Testing {
namespace {

TEST_F(DropItemTest, DrawsEachKindFromItsTable) {
  struct Case {
    DropVo entry;
    std::string name;
    int32_t rarity;
    std::string icon;
  };
  // The hero row has a long and a short name, and the short one is drawn. Gem rarity goes through
  // ConvertBaoShiColor, while the other tables' colours are used directly. Owned gem 1 is an
  // instance of template 200, so it draws the opal, whereas 100 without the owned flag is looked
  // up as a template.
  const std::vector<Case> cases = {
      {{5, 1, 3}, "长剑", 3, "PicRes/itemIcon/sword"},
      {{5, 999, 3}, "", 0, ""},  // no row: unknown, no icon
      {{8, 10, 1}, "短名", 4, "PicRes/heroIcon/h10_tx"},
      {{12, 100, 1}, "红宝石", AITool::ConvertBaoShiColor(5), "PicRes/BaoShi/ruby"},
      {{12, 1, 1, true}, "蛋白石", AITool::ConvertBaoShiColor(2), "PicRes/BaoShi/opal"},  // owned gem 1
      {{12, 2, 1, true}, "", 0, ""},                                                      // no owned gem 2
      {{101, 5, 1}, "花瓶", 2, "PicRes/ChenLiePin/vase"},
      {{1, 0, 2500}, ResourceType::GetResourceName(1), 0, "PicRes/itemIcon/" + ResourceType::GetResourceIcon(1)},
      {{9999, 0, 1}, "", 0, ""},  // a currency without a name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entry.itemType) + "|" + std::to_string(c.entry.itemId));
    // One cell serves all cases. Without this, the sword's picture could still be there when the
    // unknown item, which must have none, is checked.
    cell->icon.Get()->mainTexture.clear();
    Show(c.entry);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_EQ(cell->txtName.Get()->text, c.name);
    EXPECT_EQ(cell->txtNum.Get()->text, std::to_string(c.entry.itemNum));
    EXPECT_EQ(cell->color, c.rarity);
    EXPECT_EQ(cell->imgColorBg.Get()->spriteName, AITool::GetRareIcon(c.rarity));
    EXPECT_EQ(cell->icon.Get()->mainTexture, c.icon);
    // Counting live effects also catches leftovers: the hero and the ruby both have a rarity and
    // follow each other, yet only one effect may remain.
    EXPECT_EQ(LiveEffects(), c.rarity > 0 ? 1 : 0);
  }
}

TEST_F(DropItemTest, NullHidesAndALaterEntryShows) {
  cell->Create(nullptr);
  EXPECT_FALSE(cell->gameObject()->activeSelf());
  Show({5, 2, 1});
  EXPECT_TRUE(cell->gameObject()->activeSelf());
  EXPECT_EQ(cell->txtName.Get()->text, "盾");
}

TEST_F(DropItemTest, FrameEffectFollowsRarityAndSitsAboveTheCell) {
  Show({5, 1, 1});  // orange
  ASSERT_EQ(LiveEffects(), 1);
  auto* sorter = cell->groupEft.Get()->gameObject()->GetComponentInChildren<SelfNGUIRenderQueueSorter>(true);
  ASSERT_NE(sorter, nullptr);
  EXPECT_EQ(sorter->Depth(), kCellDepth + 20);
  EXPECT_EQ(cell->groupEft.Get()->gameObject()->layer(), cell->gameObject()->layer());
  Show({5, 2, 1});  // white
  EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(DropItemTest, ALoadOfAnEarlierShowChangesNothing) {
  {
    DropVo sword(5, 1, 1);
    cell->Create(&sword);  // gone below; the cell keeps a copy
  }
  DropVo unknown(5, 999, 1);
  // No frame runs between the two Create calls, so the sword's loads are still pending when the
  // unknown entry replaces it. The frames below let them finish, and their results must not be
  // drawn.
  cell->Create(&unknown);  // before the sword icon and effect have arrived
  RunFrames(10);
  EXPECT_EQ(cell->icon.Get()->mainTexture, "");
  EXPECT_EQ(LiveEffects(), 0);
  EXPECT_FALSE(cell->assetHandles.handles().empty()) << "the late loads' handles stay with the cell";
}

TEST_F(DropItemTest, TitleShowsOnlyItsBadge) {
  // RecordingBadge keeps the title id and depth it was given, so the test can see what the cell
  // passed on without looking at the badge's drawing.
  Show({28, 7, 1});
  EXPECT_FALSE(cell->objItem.Get()->activeSelf());
  auto* badge = cell->widgetChengHao.Get()->gameObject()->GetComponentInChildren<RecordingBadge>(true);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->titleId, 7);
  EXPECT_EQ(badge->depth, kCellDepth);

  log->Clear();
  Show({28, 8, 1});  // not in the title table
  EXPECT_EQ(cell->widgetChengHao.Get()->gameObject()->GetComponentInChildren<RecordingBadge>(false), nullptr);
  EXPECT_TRUE(log->Contains("title 8"));

  // Showing a title hides the item part, so an ordinary entry in the same cell has to bring it
  // back.
  Show({5, 1, 1});
  EXPECT_TRUE(cell->objItem.Get()->activeSelf());
}

TEST_F(DropItemTest, FitNamePrefixesTheCountAndWidensTheBackdrop) {
  Show({5, 1, 3});
  // Create writes the bare count, "3"; the prefix comes only from this call.
  cell->FitName();
  EXPECT_EQ(cell->txtNum.Get()->text, "x3");
  EXPECT_EQ(cell->nameBg.Get()->width, cell->nameContainer.Get()->width + 160);
  // The fixture makes the name 60 wide and the count 40, so half widths of 30 and 20 turn their
  // centres into facing edges. With the name at 0, the count must sit at 56: 56 - 20 - 30 = 6.
  // Changing the fixture's sizes means changing these halves.
  const float nameRight = cell->txtName.Get()->transform()->localPosition().x + 30;
  const float numLeft = cell->txtNum.Get()->transform()->localPosition().x - 20;
  EXPECT_FLOAT_EQ(numLeft - nameRight, 6);
}

TEST_F(DropItemTest, NameColourByKindAndShade) {
  // The hero's rarity of 4 and the sword's of 3 come from the fixture's tables. Shade 1 picks the
  // normal colour and shade 2 the light one, and items use a different colour set from heroes.
  Show({8, 10, 1});
  cell->ChangeNameColor(1);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetRareColor(4));
  cell->ChangeNameColor(2);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetRareColorLight(4));
  Show({5, 1, 1});
  cell->ChangeNameColor(1);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetItemRareColor(3));
  cell->ChangeNameColor(2);
  EXPECT_EQ(cell->txtName.Get()->color, AITool::GetItemRareColorLight(3));
}

}  // namespace
}  // namespace Veyrun::Testing
