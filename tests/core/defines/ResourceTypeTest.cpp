#include "core/defines/ResourceType.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "base/Seam.h"
#include "core/DropVo.h"
#include "core/services/StandIns.h"
#include "platform/engine/objects/GameObject.h"
#include "support/EngineFixture.h"

namespace Veyrun {
namespace {

using Item = std::tuple<int32_t, int32_t, int64_t>;

// By the numbers the type table is written with, not by the constants: a constant or a row
// with the wrong number fails here.
TEST(ResourceType, CurrenciesHaveTheirNamesAndIcons) {
  struct Case {
    int32_t type;
    std::string name;
    std::string icon;
  };
  // Types 5 and 101 have constants, checked in the next test, yet their name and icon are empty,
  // as they are for 40, 0 and -1. An unnamed type gives empty strings, not an error.
  const Case cases[] = {
      {1, "金币", "icon_jinbi"},
      {7, "伙伴经验", "icon_jingyanmojing"},
      {14, "主角经验", "icon_zjjy"},
      {19, "血精石", "血精石"},  // the display name, not an "icon_" name
      {26, "公会币", "公会币"},
      {41, "双免币", "icon_shuangmianbi"},
      {99, "位面结晶", "icon_weimianjiejing"},
      {5, "", ""},  // a bag item, no currency
      {40, "", ""},
      {101, "", ""},
      {0, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ResourceType::GetResourceName(c.type), c.name);
    EXPECT_EQ(ResourceType::GetResourceIcon(c.type), c.icon);
  }
}

// The numbers are spelled out a second time here on purpose of comparison: renumbering a constant
// has to fail, even if all code using it by name still agrees with itself.
TEST(ResourceType, CodesKeepTheirNumbers) {
  const std::pair<int32_t, int32_t> cases[] = {
      {ResourceType::DROP_JINBI, 1},
      {ResourceType::DROP_ZUANSHI, 3},
      {ResourceType::DROP_COMMONITEM, 5},
      {ResourceType::BOX, 13},
      {ResourceType::VIP_EXP, 17},
      {ResourceType::DROP_XUEJING, 19},
      {ResourceType::DROP_LIANZHI_EXP, 20},
      {ResourceType::DROP_SHOULINGBI, 22},
      {ResourceType::DROP_ShenQiSuiPian, 32},
      {ResourceType::DROP_ZHUANGBAN, 39},
      {ResourceType::DROP_SHUANGMIANBI, 41},
      {ResourceType::DROP_TANSUOBUFF, 51},
      {ResourceType::DROP_WEIMIANJIEJING, 99},
      {ResourceType::DROP_CHENLIEPIN, 101},
  };
  for (const auto& [constant, number] : cases) EXPECT_EQ(constant, number);
}

// Records where the panel manager was asked to open a screen, and creates it at once.
class RecordingUI final : public IUIManager {
 public:
  struct Opened {
    int32_t panelId;
    int32_t layer;
  };
  bool DestroyTopPanel() override { return false; }
  void ClearAllPanel() override {}
  bool HasConfirmPanel() override { return false; }
  void PressConfirmCancel() override {}
  void PressConfirmOK() override {}
  void CreateConfirmPanel(ConfirmRequest) override {}
  void SetConfirmOneButton() override {}
  void CreateTipsPanel(std::string_view) override {}
  // Keeps only the panel id and layer, then runs the callback before returning. A test can
  // therefore check what the callback did right after the call, without pumping frames.
  void CreateAsync(int32_t panelId, PanelFinish onFinish, bool, int32_t layerid) override {
    opened.push_back({panelId, layerid});
    // The object's name is built from the id, so panel 88 becomes "Panel88"; the payment test
    // looks for that name to tell that the screen was set up on this very object.
    if (onFinish) onFinish(Engine::GameObject::Create("Panel" + std::to_string(panelId)));
  }
  std::vector<Opened> opened;
};

class ResourceEnoughTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    HotFix::Registry::Instance().ClearAll();
    StandIns::ResetAll();
    Seams::UseStandIns();
    // The seam gets the address of a fixture member, so the recorder must not be reached through
    // it once the fixture is gone. Setting it after UseStandIns lets the recorder have the last
    // word.
    UIManagerSeam::Set(&ui);
  }
  void TearDown() override {
    Seams::UseStandIns();
    StandIns::ResetAll();
    EngineTest::TearDown();
  }
  RecordingUI ui;
};

DropVo Vo(int32_t type, int32_t id, int64_t num) { return {type, id, num}; }

TEST_F(ResourceEnoughTest, PaysWhenHeldOrOpensTheItemSourceForTheFirstShortfall) {
  constexpr int32_t kLayer = 7;
  struct Case {
    std::string name;
    // Amounts the role holds, by resource type.
    std::map<int32_t, int64_t> role;
    // Counts in the bag, by item template id; costs of type 5 are measured against these.
    std::map<int32_t, int32_t> bag;
    std::vector<DropVo> costs;
    bool enough;
    // Empty when the costs can be paid and no screen may open.
    std::optional<Item> shown;  // the cost handed to the item-source screen
  };
  // In "bag item short" the 50 held under type 5 in the role doesn't help, as only the 2 in the
  // bag count against 3. In the merged case each gold cost of 60 fits into 100, but together they
  // make 120. That sum is what the screen gets, and it comes before the type 3 cost, which is
  // short as well, because gold stands first in the list.
  const Case cases[] = {
      {"empty list", {{1, 0}}, {}, {}, true, {}},
      {"gold held", {{1, 100}}, {}, {Vo(1, 0, 100)}, true, {}},
      {"gold short", {{1, 99}}, {}, {Vo(1, 0, 100)}, false, Item{1, 0, 100}},
      {"bag item by template id", {{5, 0}}, {{3001, 2}}, {Vo(5, 3001, 2)}, true, {}},
      {"bag item short", {{5, 50}}, {{3001, 2}}, {Vo(5, 3001, 3)}, false, Item{5, 3001, 3}},
      {"other template does not count", {}, {{3002, 9}}, {Vo(5, 3001, 1)}, false, Item{5, 3001, 1}},
      {"first shortfall shown",
       {{1, 10}, {3, 10}},
       {},
       {Vo(2, 0, 0), Vo(3, 0, 50), Vo(1, 0, 999)},
       false,
       Item{3, 0, 50}},
      {"two gold costs within gold", {{1, 100}}, {}, {Vo(1, 0, 40), Vo(1, 0, 60)}, true, {}},
      {"two gold costs above gold, merged",
       {{1, 100}},
       {},
       {Vo(1, 0, 60), Vo(3, 0, 1), Vo(1, 0, 60)},
       false,
       Item{1, 0, 120}},
      {"type the role does not keep", {}, {}, {Vo(19, 0, 1)}, false, Item{19, 0, 1}},
      {"negative count", {}, {}, {Vo(1, 0, -5)}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui.opened.clear();
    ItemGetMethodSeam::standIn().configured.clear();
    HoldingsSeam::standIn().res = c.role;
    HoldingsSeam::standIn().items = c.bag;

    EXPECT_EQ(ResourceType::GetResourceEnough(c.costs, true, kLayer), c.enough);
    const auto& configured = ItemGetMethodSeam::standIn().configured;
    if (c.shown) {
      // ASSERT rather than EXPECT, since the next lines index element 0 and must not run on an
      // empty list.
      ASSERT_EQ(ui.opened.size(), 1u);
      EXPECT_EQ(ui.opened[0].panelId, 88);
      EXPECT_EQ(ui.opened[0].layer, kLayer);
      ASSERT_EQ(configured.size(), 1u);
      EXPECT_EQ(configured[0].panelName, "Panel88");
      const DropVo& vo = configured[0].dropVo;
      EXPECT_EQ(Item(vo.itemType, vo.itemId, vo.itemNum), *c.shown);
    } else {
      EXPECT_TRUE(ui.opened.empty());
      EXPECT_TRUE(configured.empty());
    }

    // Without the tip the answer is the same and nothing opens.
    ui.opened.clear();
    ItemGetMethodSeam::standIn().configured.clear();
    EXPECT_EQ(ResourceType::GetResourceEnough(c.costs, false, kLayer), c.enough);
    EXPECT_TRUE(ui.opened.empty());
    EXPECT_TRUE(ItemGetMethodSeam::standIn().configured.empty());
  }
}

}  // namespace
}  // namespace Veyrun
