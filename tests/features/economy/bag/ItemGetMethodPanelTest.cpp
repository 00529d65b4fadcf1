// The where-to-get screen as the resource check opens it: what is missing, how much is held, the
// sources of currencies and items, locked and unknown features, source texts that cannot be read,
// the go button's one jump, the exploration source without a map, and the seam's answer that
// the features' install puts in place of the stand-in while it lasts.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/defines/ResourceType.h"
#include "core/services/IItemGetMethodPanel.h"
#include "core/services/StandIns.h"
#include "features/economy/bag/WhereToGetFixture.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun::Testing {
namespace {

using Strings = std::vector<std::string>;
using Jumps = std::vector<std::pair<int32_t, int32_t>>;

// These tests open the where-to-get screen for one missing resource and read back its header, its
// source rows and the jumps and tips that its buttons cause. A source is a text of two integers,
// feature and parameter, such as 1|2. A row's feature decides its name, whether it is locked and
// where the go button leads. Calling Create again on the open panel must replace what the earlier
// entry left behind.
TEST_F(WhereToGetTest, ACurrencyListsItsFixedSourcesAndTheRolesAmount) {
  struct Case {
    const char* name;
    int32_t type;
    Strings sources;
  };
  const Case cases[] = {
      {"diamonds", ResourceType::DROP_ZUANSHI, {"4|0", "13|0"}},
      {"hero experience", ResourceType::DROP_HERO_EXP, {"1|2", "13|0"}},
      {"gold", ResourceType::DROP_JINBI, {"13|0"}},
  };
  RoleVo& role = *models->roleVo;
  role.zuanshi = 12, role.huobanjingyan = 340, role.jinbi = 5;
  const std::map<int32_t, std::string> held = {
      {ResourceType::DROP_ZUANSHI, "12"}, {ResourceType::DROP_HERO_EXP, "340"}, {ResourceType::DROP_JINBI, "5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiObject screen = OpenFor(DropVo(c.type, 0, 1000));
    EXPECT_EQ(Sources(), c.sources);
    EXPECT_EQ(screen.Find("txtNum").Text(), held.at(c.type));
    EXPECT_EQ(screen.Find("imgColor").SpriteName(), "XIANGQING_15");
    // Closed after each case, so the next currency is drawn by a newly opened screen.
    ui->DestroyInt(PANEL_ID::ItemGetMethodPanel);
    RunFrames(3);
  }
}

// The frame's number is 15 plus the item's rarity: 2 gives XIANGQING_17 and 0 gives XIANGQING_15.
// The amount is that of the first matching bag entry, not a sum, so 7 and 40 show 7.
TEST_F(WhereToGetTest, AnItemShowsItsRowItsFirstBagEntryAndItsOwnSources) {
  AddItem(3001, "魔法石", 2, {"1|2", "20|0"});
  AddItem(3002, "旧钥匙", 0, {});
  Own(3001, 7);
  Own(3001, 40);  // only the first entry counts

  UiObject screen = OpenFor(DropVo(ResourceType::DROP_COMMONITEM, 3001, 50));
  EXPECT_EQ(screen.Find("txtName").Text(), "魔法石");
  EXPECT_EQ(screen.Find("txtNum").Text(), "7");
  EXPECT_EQ(screen.Find("imgColor").SpriteName(), "XIANGQING_17");
  EXPECT_EQ(Sources(), (Strings{"1|2", "20|0"}));
  ASSERT_NE(BarOf(1), nullptr);
  EXPECT_EQ(UiObject(BarOf(1)->gameObject()).Find("txtSystemName").Text(), "英雄");

  // Same panel, new entry: the name, amount, frame and source rows of 3001 must all give way to
  // those of 3002.
  Panel()->Create(DropVo(ResourceType::DROP_COMMONITEM, 3002, 1));
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtName").Text(), "旧钥匙") << "the header is shown";
  EXPECT_EQ(screen.Find("txtNum").Text(), "0") << "an item not in the bag";
  EXPECT_EQ(screen.Find("imgColor").SpriteName(), "XIANGQING_15");
  EXPECT_TRUE(Sources().empty());

  // No table row exists for 9999. The name is emptied and the list cleared, so nothing of 3002
  // remains, and the log names the missing row.
  Panel()->Create(DropVo(ResourceType::DROP_COMMONITEM, 9999, 1));
  RunFrames(2);
  EXPECT_EQ(screen.Find("txtName").Text(), "") << "an item without its row keeps no earlier name";
  EXPECT_TRUE(Sources().empty());
  EXPECT_TRUE(log->Contains("item 9999 has no row in Config/item"));
}

// Rarity 3 gives frame 18. Rarity 7 has no frame, so the sprite set for the earlier item stays;
// the result depends on what the panel showed before.
TEST_F(WhereToGetTest, ARarityOutsideTheFramesLeavesTheFrameAsItWas) {
  AddItem(3001, "魔法石", 3, {});
  AddItem(3005, "异石", 7, {});
  UiObject screen = OpenFor(DropVo(ResourceType::DROP_COMMONITEM, 3001, 1));
  EXPECT_EQ(screen.Find("imgColor").SpriteName(), "XIANGQING_18");
  Panel()->Create(DropVo(ResourceType::DROP_COMMONITEM, 3005, 1));
  RunFrames(1);
  EXPECT_EQ(screen.Find("imgColor").SpriteName(), "XIANGQING_18");
}

// One bad text drops its own row and not the list: the readable sources before and after it stay
// in table order. Either half may fail to be a number, and one part or three parts are refused as
// well.
TEST_F(WhereToGetTest, SourceTextsThatAreNotTwoIntegersAreLeftOutAndLogged) {
  AddItem(3003, "灵石", 1, {"4|0", "x|1", "4|y", "4", "4|1|2", "", "1|2"});
  OpenFor(DropVo(ResourceType::DROP_COMMONITEM, 3003, 1));
  EXPECT_EQ(Sources(), (Strings{"4|0", "1|2"}));
  // The empty text is left out of the rows too, but no log line is checked for it.
  for (const char* bad : {"\"x|1\"", "\"4|y\"", "\"4\"", "\"4|1|2\""}) {
    SCOPED_TRACE(bad);
    EXPECT_TRUE(log->Contains(std::string("item 3003 has the source ") + bad));
  }
}

// A feature without an unlock row still gets a source row, with the locked button in place of go.
// There is no unlock condition to explain, so the click stays silent, unlike a feature that is
// known but locked.
TEST_F(WhereToGetTest, AFeatureTheUnlockTableLacksIsShownLockedWithoutATip) {
  AddItem(3004, "碎片", 1, {"99|0"});
  OpenFor(DropVo(ResourceType::DROP_COMMONITEM, 3004, 1));
  ItemGetMethodBar* bar = BarOf(99);
  ASSERT_NE(bar, nullptr);
  UiObject row(bar->gameObject());
  EXPECT_FALSE(row.Find("btnGo").Active());
  ASSERT_TRUE(row.Find("btnWeiKaiFang").Active());
  EXPECT_TRUE(log->Contains("source feature 99 of item 3004 has no row in Config/SystemOpen"));
  row.Find("btnWeiKaiFang").Click();
  RunFrames(2);
  EXPECT_TRUE(Tips().empty());
  EXPECT_TRUE(jumps.empty());
}

TEST_F(WhereToGetTest, ALockedSourceExplainsItsLockAndJumpsNowhere) {
  AddItem(3001, "魔法石", 2, {"20|0"});
  OpenFor(DropVo(ResourceType::DROP_COMMONITEM, 3001, 1));
  UiObject row(BarOf(20)->gameObject());
  EXPECT_FALSE(row.Find("btnGo").Active());
  ASSERT_TRUE(row.Find("btnWeiKaiFang").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), (Strings{kLockTip}));
  EXPECT_TRUE(jumps.empty());
  // A locked source leaves the screen open, so another source can still be picked.
  EXPECT_TRUE(IsOpen(PANEL_ID::ItemGetMethodPanel));
}

// The jump pairs the feature's own jump id with the source's parameter: 4|9 becomes 44 and 9, not
// 4 and 9.
TEST_F(WhereToGetTest, GoClosesTheScreenJumpsOnceWithTheFeaturesJumpAndTheParam) {
  AddItem(3001, "魔法石", 2, {"1|2", "4|9"});
  OpenFor(DropVo(ResourceType::DROP_COMMONITEM, 3001, 1));
  UiObject go(BarOf(4)->gameObject());
  go = go.Find("btnGo");
  ASSERT_TRUE(go.Active());
  ASSERT_TRUE(go.Click());
  go.Click();  // the row is still there until the frame ends
  EXPECT_EQ(jumps, (Jumps{{44, 9}}));
  // The button stops taking clicks within the same frame, before the closing screen is gone;
  // without that, a quick double click could jump twice.
  EXPECT_FALSE(go.get()->GetComponent<Engine::Collider>()->enabled);
  RunFrames(3);
  EXPECT_FALSE(IsOpen(PANEL_ID::ItemGetMethodPanel));
  EXPECT_EQ(jumps, (Jumps{{44, 9}}));
}

// Gold's one source is the exploration feature, and no exploration scene is set up here. The
// result is the same tip as for a map without a matching cell, not a jump.
TEST_F(WhereToGetTest, AnExplorationSourceWithoutTheMapTipsAndJumpsNowhere) {
  RunFrames(1);
  OpenFor(DropVo(ResourceType::DROP_JINBI, 0, 1000));
  ASSERT_TRUE(UiObject(BarOf(13)->gameObject()).Find("btnGo").Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), (Strings{ItemGetMethodBar::kNoResource}));
  EXPECT_TRUE(jumps.empty());
  EXPECT_FALSE(IsOpen(PANEL_ID::ItemGetMethodPanel)) << "already closed";
}

TEST_F(WhereToGetTest, TheResourceCheckOpensAConfiguredScreenWhileTheInstallLasts) {
  IItemGetMethodPanel* standIn = &ItemGetMethodSeam::standIn();
  EXPECT_NE(&ItemGetMethodSeam::Get(), standIn);
  models->roleVo->zuanshi = 3;
  // 3 held against 10 needed fails the check, and that failure opens the screen.
  EXPECT_FALSE(ResourceType::GetResourceEnough({DropVo(ResourceType::DROP_ZUANSHI, 0, 10)}, true, kLayerOfId));
  Shown(PANEL_ID::ItemGetMethodPanel);
  RunFrames(2);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->dropVo.itemType, ResourceType::DROP_ZUANSHI);
  // The entry carries the full amount needed, 10, not the 7 still missing.
  EXPECT_EQ(Panel()->dropVo.itemNum, 10);
  EXPECT_EQ(Sources(), (Strings{"4|0", "13|0"}));
  EXPECT_TRUE(ItemGetMethodSeam::standIn().configured.empty());
  // The panel is closed before the install that provides it ends.
  ui->DestroyInt(PANEL_ID::ItemGetMethodPanel);
  RunFrames(3);
  features.End();
  EXPECT_EQ(&ItemGetMethodSeam::Get(), standIn);
}

}  // namespace
}  // namespace Veyrun::Testing
