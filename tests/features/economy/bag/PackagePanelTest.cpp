// The bag screen: one category per tab, five items to a row in at least eight rows, the scroll
// kept on a bag update and reset by a tab switch, the cells' red dots, and a tap opening the
// item-use dialog or the item detail.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/economy/bag/BagFixture.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"

namespace Veyrun::Testing {
namespace {

using Entries = std::vector<std::pair<int32_t, int32_t>>;

// `count` props 1001, 1002, … owned once each.
Entries Props(int32_t count) {
  // The ids run on from 1001 without gaps, so the grid test can work out the item expected in a
  // slot as 1001 + k.
  Entries entries;
  for (int32_t k = 0; k < count; ++k) entries.emplace_back(1001 + k, 1);
  return entries;
}

// The bag and the item table are filled separately: AddProps writes table rows, Props builds the
// owned entries for FillBag. An entry shows up in the grid when its id has a row, so a test needs
// both.
class PackagePanelTest : public BagTest {
 protected:
  void AddProps(int32_t count) {
    for (int32_t k = 0; k < count; ++k) AddItem(1001 + k, 1);
  }
};

// The row count is the item count divided by five, rounded up, and at least 8. So 40 items still
// fit in 8 rows, 41 and 45 need 9, and 46 needs 10.
TEST_F(PackagePanelTest, TheGridHasEightRowsAtLeastAndGrowsOneRowPerFiveFurtherItems) {
  struct Case {
    int32_t items;
    size_t rows;
  };
  // Enough table rows for the largest case; the smaller ones own the first few of them.
  AddProps(46);
  Start();
  for (const Case& c : {Case{0, 8}, Case{40, 8}, Case{41, 9}, Case{45, 9}, Case{46, 10}}) {
    SCOPED_TRACE(c.items);
    // Emptied first, so that items of the previous case cannot add to this one's rows.
    models->packageModel->items.clear();
    FillBag(Props(c.items));
    OpenBag();
    const auto grid = Grid();
    ASSERT_EQ(grid.size(), c.rows);
    size_t filled = 0;
    for (size_t r = 0; r < grid.size(); ++r) {
      ASSERT_EQ(grid[r].size(), 5u);
      for (size_t s = 0; s < 5; ++s) {
        // The position in reading order: row 8, slot 0 is k = 40, the 41st item, which is what
        // starts the ninth row.
        const size_t k = r * 5 + s;
        // Item k sits in row k / 5, slot k % 5; the rest pad with empty slots.
        EXPECT_EQ(grid[r][s], k < static_cast<size_t>(c.items) ? 1001 + static_cast<int32_t>(k) : 0) << r << "," << s;
        filled += grid[r][s] != 0;
      }
    }
    EXPECT_EQ(filled, static_cast<size_t>(c.items));
    ui->ClearAllPanel();
    RunFrames(30);
  }
}

// Order within a tab is that of the bag, not of the ids: item 5 was put in before item 2, so tab 2
// lists 5 first.
TEST_F(PackagePanelTest, EachTabListsItsCategoryInBagOrder) {
  AddItem(1, 1), AddItem(2, 2), AddItem(3, 3), AddItem(4, 1), AddItem(5, 2);
  Start();
  FillBag({{5, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
  UiObject screen = OpenBag();
  EXPECT_EQ(Grid()[0], (std::vector<int32_t>{1, 4, 0, 0, 0})) << "tab 1 first";
  ASSERT_TRUE(screen.Find("selectGroup/tab2").Click());
  RunFrames(2);
  EXPECT_EQ(Grid()[0], (std::vector<int32_t>{5, 2, 0, 0, 0}));
  ASSERT_TRUE(screen.Find("selectGroup/tab3").Click());
  RunFrames(2);
  EXPECT_EQ(Grid()[0], (std::vector<int32_t>{3, 0, 0, 0, 0}));
  // A tab with a single item is padded to the minimum of eight rows as well.
  EXPECT_EQ(Grid().size(), 8u);
}

// 60 props make 12 rows. Using up prop 1001 leaves 59, which is still 12, so the old offset stays
// valid after the rebuild.
TEST_F(PackagePanelTest, ABagUpdateKeepsTheScrollAndATabSwitchGoesBackToTheTop) {
  AddProps(60);
  AddItem(2001, 2);
  Start();
  FillBag(Props(60));
  UiObject screen = OpenBag();
  EndlessScrollView* list = List();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->panel.Get(), nullptr);
  const Engine::Vector2 top = list->panel->clipOffset();
  // The player drags the list up by 300 and lets go.
  Ui::ScrollView* view = list->scrollView.Get();
  ASSERT_NE(view, nullptr);
  view->Press(true);
  view->Drag({0, 300});
  RunFrames(1);
  // The list may keep moving after it is let go, so it gets many frames to come to rest before its
  // offset is taken as the reference.
  view->Press(false);
  RunFrames(120);
  const Engine::Vector2 scrolled = list->panel->clipOffset();
  // Without this the later comparison would also pass for a list that never moved.
  ASSERT_NE(scrolled.y, top.y) << "the list was scrolled";

  // Prop 1001 used up, a material gained: the grid is rebuilt where it was.
  Respond(R"({"pd":1003,"a":[{"a":1,"b":1001,"c":0},{"a":100,"b":2001,"c":1}]})");
  RunFrames(5);
  // With 1001 gone the others move up by one, so the first slot shows 1002. This proves that the
  // rebuild took place before the offset is compared.
  EXPECT_EQ(Grid()[0][0], 1002) << "the grid was rebuilt from the update";
  EXPECT_FLOAT_EQ(list->panel->clipOffset().y, scrolled.y);

  ASSERT_TRUE(screen.Find("selectGroup/tab2").Click());
  RunFrames(5);
  EXPECT_FLOAT_EQ(list->panel->clipOffset().y, top.y);
  EXPECT_EQ(Grid()[0][0], 2001);
}

// The checks by hand cover what a recorded dump cannot vouch for: rarity 0, 2 and 4 give the bai,
// zi and hong frames, and the icon path is built from the item's icon name.
TEST_F(PackagePanelTest, AGridOfSomeItemsLooksAsRecorded) {
  AddItem(1001, 1, 0), AddItem(1002, 1, 2), AddItem(1003, 1, 4);
  textures = {"PicRes/itemIcon/i1002.tex"};
  Start();
  FillBag({{1001, 12}, {1002, 3}, {1003, 1}});
  UiObject screen = OpenBag();
  // Hand-worked: the count, the name, and the rarity frames of rarity 0, 2 and 4.
  PackageCell* cell = CellOf(1002);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(UiObject(cell->gameObject()).Find("containerObj/txtNum").Text(), "3");
  EXPECT_EQ(UiObject(cell->gameObject()).Find("containerObj/txtName").Text(), "道具1002");
  EXPECT_EQ(UiObject(cell->gameObject()).Find("containerObj/colorBg").SpriteName(), "TY_kuang_zi");
  EXPECT_EQ(UiObject(CellOf(1001)->gameObject()).Find("containerObj/colorBg").SpriteName(), "TY_kuang_bai");
  EXPECT_EQ(UiObject(CellOf(1003)->gameObject()).Find("containerObj/colorBg").SpriteName(), "TY_kuang_hong");
  EXPECT_EQ(cell->icon->mainTexture, "PicRes/itemIcon/i1002");
  ASSERT_NE(List()->bars.size(), 0u);
  // Three items leave the end of the row free. Such a slot keeps its cell and hides the content
  // inside it.
  EXPECT_FALSE(UiObject(List()->bars[0]->gameObject()).Find("cell4/containerObj").Active()) << "an empty slot";
  // Recorded from the screen's own output: it only detects a change of the layout.
  ExpectDump(UiObject(List()->bars[0]->gameObject()), "features/economy/PackageBar-three-items.txt");
}

// The skipped entry leaves no gap: 1002 takes the second slot although it is third in the bag.
TEST_F(PackagePanelTest, AnEntryWithoutItemRowIsLoggedAndSkipped) {
  AddItem(1001, 1), AddItem(1002, 1);
  Start();
  FillBag({{1001, 1}, {77, 4}, {1002, 1}});
  OpenBag();
  EXPECT_TRUE(log->Contains("rId:77"));
  EXPECT_EQ(Grid()[0], (std::vector<int32_t>{1001, 1002, 0, 0, 0}));
}

// A red-dot item needs its needItemNum owned: 3 of 3 shows the dot, 2 of 3 does not. The ticket
// shows it with one owned, and 99 of an ordinary item do not.
TEST_F(PackagePanelTest, ACellShowsItsRedDotWhenThePredicateHolds) {
  struct Case {
    int32_t item;
    int32_t needItemNum;
    int32_t owned;
    bool dot;
  };
  // 10012 and 10030 are red-dot items; 1001 is not, whatever is owned.
  const Case cases[] = {{10012, 3, 3, true}, {10030, 3, 2, false}, {kTicket, 0, 1, true}, {1001, 1, 99, false}};
  Entries entries;
  for (const Case& c : cases) {
    AddItem(c.item, 1, 1, true, c.needItemNum);
    entries.emplace_back(c.item, c.owned);
  }
  Start();
  FillBag(entries);
  OpenBag();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    PackageCell* cell = CellOf(c.item);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(UiObject(cell->gameObject()).Find("containerObj/redpoint").Active(), c.dot);
  }
}

TEST_F(PackagePanelTest, ThePropsTabDotFollowsTheBagFlagOnEachRebuild) {
  AddItem(1001, 1);
  Start();
  UiObject screen = OpenBag();
  EXPECT_FALSE(screen.Find("selectGroup/tab1/ptDaoJu").Active());
  // Raised while the screen is already open; the FillBag after it brings the rebuild that picks
  // the flag up.
  RedPointManager::Instance().blPackage = true;
  FillBag({{1001, 1}});
  EXPECT_TRUE(screen.Find("selectGroup/tab1/ptDaoJu").Active());
}

// The item that is not usable goes first, so that the absence of the use dialog can be checked
// before the second tap opens it.
TEST_F(PackagePanelTest, ATapOpensTheUseDialogForAUsableItemAndTheDetailOtherwise) {
  AddItem(1001, 1, 1, true), AddItem(1002, 1, 1, false);
  Start();
  FillBag({{1001, 4}, {1002, 6}});
  OpenBag();
  ASSERT_TRUE(UiObject(CellOf(1002)->gameObject()).Click());
  ASSERT_TRUE(RunUntil([] { return !BagRecord::Get().infos.empty(); }));
  // A reference into the record's list, so it is read before the next tap, which could change that
  // list.
  const DropVo& info = BagRecord::Get().infos[0];
  EXPECT_EQ(info.itemType, ResourceType::DROP_COMMONITEM);
  EXPECT_EQ(info.itemId, 1002);
  EXPECT_EQ(info.itemNum, 6);
  EXPECT_EQ(ui->GetPanelComponentById<ItemUsePanel>(PANEL_ID::ItemUsePanel), nullptr);

  ASSERT_TRUE(UiObject(CellOf(1001)->gameObject()).Click());
  UiObject dialog = Shown(PANEL_ID::ItemUsePanel);
  RunFrames(1);
  EXPECT_EQ(dialog.Find("txtName").Text(), "道具1001");
  EXPECT_EQ(dialog.Find("txtNum").Text(), "4");
  // Still the one detail from the first tap: the usable item opened the dialog alone.
  EXPECT_EQ(BagRecord::Get().infos.size(), 1u);
}

TEST_F(PackagePanelTest, AnEmptySlotTapOpensNothing) {
  Start();
  OpenBag();
  ASSERT_FALSE(List()->bars.empty());
  // The click itself is accepted, as the padding slot is a real cell; what must not follow is a
  // panel.
  ASSERT_TRUE(UiObject(List()->bars[0]->gameObject()).Find("cell1").Click());
  RunFrames(30);
  EXPECT_TRUE(BagRecord::Get().infos.empty());
  EXPECT_EQ(Dialog(), nullptr);
}

// The event carries a bool: true when the bag opens, false when it is destroyed. The exact list
// also rules out repeated events.
TEST_F(PackagePanelTest, TheHomeCityHidesWhileTheBagIsOpen) {
  std::vector<bool> raised;
  auto listener = CallBackFunctionWithObject::Named(nullptr, "test.homecity", [&raised](const Payload& value) {
    if (const bool* hide = value.As<bool>()) raised.push_back(*hide);
  });
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, listener);
  Start();
  OpenBag();
  ui->Destroy(PANEL_ID::PackagePanel);
  RunFrames(30);
  // The listener holds a reference to the local `raised`, so it must be gone before this function
  // returns.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, listener);
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Veyrun::Testing
