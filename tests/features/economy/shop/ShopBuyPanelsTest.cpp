// The purchase dialogs of a shop good over the real models, the features' install, the real
// day-tag question (103) and the test confirm dialog and tips.

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/defines/ShopDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "features/FeaturesInstall.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopLimits.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/ShopModel.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Controls.h"
#include "support/screens/ScreenFixture.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::Testing {
namespace {

// Drives the two purchase dialogs from opening, through the quantity and the confirm question, to
// the shop request that leaves the client. A test sets balances and purchase records on the real
// models, opens a dialog with OpenDialog, presses its buttons, and reads the result from the tips,
// the confirm dialog or Purchases, which decodes the captured packets. The extra purchase count
// and the tutorial seam are static state, so the fixture resets them around the tests. The last
// tests check the balance and currency name helpers directly.
class RunningGuide final : public GuideCommonManagerBase {
 public:
  // The answer is fixed, so a tutorial step counts as running for as long as this object is set in
  // GuideSeam.
  bool HasCurrentStep() const override { return true; }
};

class ShopBuyPanelsTest : public ScreenTest {
 protected:
  // Shared by the good and by the records from Bought; the matching id is what makes a record
  // count against the good.
  static constexpr int32_t kGood = 501;

  void SetUp() override {
    ScreenTest::SetUp();
    // A static value that outlives a test, so it is cleared here and again in TearDown. A leftover
    // 2 would raise a limit of 5 to 7.
    ShopLimits::xianGouNumUp = 0;
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // A bare pointer taken after Init; the data pool keeps the ownership.
    models = DataPool::instance->models.get();
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::ShopBuyPanel));
    UsePrefab(PathOf(PANEL_ID::ShopBuyPanel2));
    AddPublicPanels();
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    StartAssets();
    CreateManager();
    // Fills `sent`, which Purchases reads, so it has to be in place before a test presses a
    // button.
    CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    // The guide is a local object of one test and is already destroyed when TearDown runs, so the
    // pointer is cleared before the screens come down. The features and the models end after the
    // screens that use them.
    GuideSeam::Set(nullptr);
    ShopLimits::xianGouNumUp = 0;
    ScreenTest::TearDown();
    features.End();
    modelLayer.End();
  }

  // A diamond-priced good of gold.
  static StaticShopVo Good(int32_t price, int32_t buyNum, int32_t costType = ResourceType::DROP_ZUANSHI) {
    // The good sells 1000 gold whatever its cost type, so a test can switch the price to gold
    // without changing what is bought.
    StaticShopVo good;
    good.id = kGood, good.shopId = ShopDefine::PVPShop, good.costType = costType, good.price = price;
    good.buyNum = buyNum, good.item = DropVo(ResourceType::DROP_JINBI, 0, 1000), good.desc = "一袋金币";
    return good;
  }
  // The member pointer picks the list of records: the tests use monthList for the PVP shop and
  // dayList for the daily shop. The record is appended without looking for an earlier one of the
  // same id.
  void Bought(ShopModel::BuyList ShopModel::*list, int32_t num) {
    auto record = std::make_shared<ShopBuyVo>();
    record->id = kGood, record->num = num;
    (models->shopModel.get()->*list).push_back(record);
  }
  // Opens the panel first and then hands it the good, since Create needs the living component. The
  // panel comes back null if the component is not found, so callers assert on it before use.
  template <class P>
  std::pair<UiObject, P*> OpenDialog(int32_t panelId, int32_t shopType, const StaticShopVo& good) {
    UiObject dialog = Open(panelId);
    P* panel = ui->GetPanelComponentById<P>(panelId);
    if (panel) panel->Create(shopType, good);
    RunFrames(1);
    return {dialog, panel};
  }
  // The shop requests sent, as (operate, id, num).
  std::vector<std::tuple<int32_t, int32_t, int32_t>> Purchases() const {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions turns a text that is not JSON into a value that is no object,
      // and it is skipped. A field absent from the packet reads as -1, which no expected purchase
      // contains.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_SHOP)
        out.emplace_back(packet.value("operate", -1), packet.value("id", -1), packet.value("num", -1));
    }
    return out;
  }
  TestConfirmPanel* Confirm() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
};

// One row of the quantity table. The text is set first and the button pressed after it, so "17"
// with btnAdd10 starts from 17. Typed text settles between 1 and the limit: "0", "-4" and "abc"
// give 1, and "25" under a limit of 20 gives 20, as does a number too long for 32 bits.
struct QuantityCase {
  const char* name;
  int64_t held;
  int32_t price;
  int32_t buyNum;  // the good's own limit
  int32_t bought;
  int32_t numUp;       // the open shop screen's extra purchases
  std::string typed;   // the field's text set first ("" leaves it at 1)
  const char* button;  // then pressed (null: none)
  int32_t expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }

class ShopBuyPanel2Quantity : public ShopBuyPanelsTest, public testing::WithParamInterface<QuantityCase> {};

// Sets the balance, the extra purchases and the records before opening the dialog, so that it
// starts from them, then plays the input and compares three views of the quantity: the member, the
// field and the cost.
TEST_P(ShopBuyPanel2Quantity, SettlesTheQuantityAndTheField) {
  const QuantityCase& c = GetParam();
  models->roleVo->zuanshi = c.held;
  ShopLimits::xianGouNumUp = c.numUp;
  // With nothing bought there is no record at all, which is a different state from a record of
  // zero.
  if (c.bought > 0) Bought(&ShopModel::monthList, c.bought);
  auto [dialog, panel] =
      OpenDialog<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2, ShopDefine::PVPShop, Good(c.price, c.buyNum));
  ASSERT_NE(panel, nullptr);
  Ui::Input* field = panel->inputNum.Get();
  ASSERT_NE(field, nullptr);
  // Set replaces the whole text, unlike Type, which appends to it.
  if (!c.typed.empty()) field->Set(c.typed);
  if (c.button) {
    ASSERT_TRUE(dialog.Find(c.button).Click()) << c.button;
  }
  RunFrames(1);
  EXPECT_EQ(panel->buyNum, c.expected);
  // The field has to show the settled number and not what was typed: after "25" it reads "20".
  EXPECT_EQ(field->value(), std::to_string(c.expected));
  // The cost shown follows the quantity.
  ASSERT_NE(panel->needResource.Get(), nullptr);
  ASSERT_EQ(panel->needResource.Get()->drops.size(), 1u);
  EXPECT_EQ(panel->needResource.Get()->drops[0].itemType, ResourceType::DROP_ZUANSHI);
  // Widened before the multiplication, so the product is computed in 64 bits. Nine pieces at 100
  // show 900.
  EXPECT_EQ(panel->needResource.Get()->drops[0].itemNum, int64_t{c.price} * c.expected);
}

// Pays for 100,000 pieces at the price of 10 used with it, so in those rows the balance is never
// what cuts the quantity.
constexpr int64_t kRich = 1'000'000;

// The ten-step buttons go to a multiple of ten: 17 becomes 20 or 10, 20 becomes 30 or 10, and 5
// stops at 1. Results are then cut to what remains (25 - 7 = 18) and to what can be paid (190 / 10
// = 19). The maximum follows the same bounds: 950 / 100 gives 9 and 20 - 12 gives 8. It never
// falls below 1, and a price of zero leaves only the limit, 20. Extra purchases add to the limit:
// 5 + 2 = 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopBuyPanel2Quantity,
    testing::Values(QuantityCase{"Add10From17", kRich, 10, 100, 0, 0, "17", "btnAdd10", 20},
                    QuantityCase{"Minus10From17", kRich, 10, 100, 0, 0, "17", "btnMinus10", 10},
                    QuantityCase{"Add10From20", kRich, 10, 100, 0, 0, "20", "btnAdd10", 30},
                    QuantityCase{"Minus10From20", kRich, 10, 100, 0, 0, "20", "btnMinus10", 10},
                    QuantityCase{"Minus10From5", kRich, 10, 100, 0, 0, "5", "btnMinus10", 1},
                    QuantityCase{"Add10CutToRemaining", kRich, 10, 25, 7, 0, "17", "btnAdd10", 18},
                    QuantityCase{"Add10CutToAffordable", 190, 10, 100, 0, 0, "17", "btnAdd10", 19},
                    QuantityCase{"MaxByBalance", 950, 100, 20, 0, 0, "", "btnMax", 9},
                    QuantityCase{"MaxWithNothingHeld", 0, 100, 20, 0, 0, "", "btnMax", 1},
                    QuantityCase{"MaxByRemaining", kRich, 10, 20, 12, 0, "", "btnMax", 8},
                    QuantityCase{"MaxAtPriceZero", 0, 0, 20, 0, 0, "", "btnMax", 20},
                    QuantityCase{"AddStaysAtRemaining", kRich, 10, 20, 0, 0, "20", "btnAdd", 20},
                    QuantityCase{"AddWithNothingAffordable", 0, 10, 20, 0, 0, "", "btnAdd", 1},
                    QuantityCase{"Minus", kRich, 10, 20, 0, 0, "7", "btnMinus", 6},
                    QuantityCase{"MinusStopsAtOne", kRich, 10, 20, 0, 0, "", "btnMinus", 1},
                    QuantityCase{"Min", kRich, 10, 20, 0, 0, "13", "btnMin", 1},
                    QuantityCase{"TypedZero", kRich, 10, 20, 0, 0, "0", nullptr, 1},
                    QuantityCase{"TypedNegative", kRich, 10, 20, 0, 0, "-4", nullptr, 1},
                    QuantityCase{"TypedLetters", kRich, 10, 20, 0, 0, "abc", nullptr, 1},
                    QuantityCase{"TypedAboveLimit", kRich, 10, 20, 0, 0, "25", nullptr, 20},
                    QuantityCase{"TypedBeyond32Bits", kRich, 10, 20, 0, 0, "99999999999999999999", nullptr, 20},
                    // Above what remains but within the limit: kept, the server refuses it.
                    QuantityCase{"TypedAboveRemaining", kRich, 10, 20, 15, 0, "18", nullptr, 18},
                    QuantityCase{"ExtraPurchasesRaiseTheLimit", kRich, 10, 5, 0, 2, "9", nullptr, 7}),
    [](const testing::TestParamInfo<QuantityCase>& info) { return std::string(info.param.name); });

TEST_F(ShopBuyPanelsTest, TypingAppendsToTheFieldAndSetsTheQuantity) {
  models->roleVo->zuanshi = kRich;
  auto [dialog, panel] = OpenDialog<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2, ShopDefine::PVPShop, Good(10, 100));
  ASSERT_NE(panel, nullptr);
  // The field starts at "1", so the typed 7 makes "17"; the limit of 100 does not cut it.
  ASSERT_TRUE(dialog.Find("inputNum").Type("7"));
  EXPECT_EQ(panel->buyNum, 17);
}

TEST_F(ShopBuyPanelsTest, DuringATutorialStepAnyTypedQuantityIsOne) {
  models->roleVo->zuanshi = kRich;
  RunningGuide guide;
  // Set before the dialog opens; the seam holds the address of a local object.
  GuideSeam::Set(&guide);
  auto [dialog, panel] = OpenDialog<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2, ShopDefine::PVPShop, Good(10, 100));
  ASSERT_NE(panel, nullptr);
  // Five is within both the limit of 100 and the balance, so only the tutorial step can bring it
  // down to 1.
  panel->inputNum.Get()->Set("5");
  EXPECT_EQ(panel->buyNum, 1);
  EXPECT_EQ(panel->inputNum.Get()->value(), "1");
}

TEST_F(ShopBuyPanelsTest, ABalanceEqualToTheCostConfirmsAndBuysTheQuantity) {
  // Exactly 3 x 100, the smallest balance that pays for three pieces.
  models->roleVo->zuanshi = 300;
  auto [dialog, panel] = OpenDialog<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2, ShopDefine::PVPShop, Good(100, 20));
  ASSERT_NE(panel, nullptr);
  panel->inputNum.Get()->Set("3");
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  Shown(kConfirmPanelId);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->request.desc, "是否花费300钻石购买该物品");
  EXPECT_FALSE(Confirm()->request.exceptGuide);
  // Pressing buy only asks; the request leaves after the OK below, with operate 1 and the chosen
  // quantity.
  EXPECT_TRUE(Purchases().empty());
  ASSERT_TRUE(Shown(kConfirmPanelId).Find("BtnOK").Click());
  RunFrames(3);
  EXPECT_EQ(Purchases(), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, kGood, 3}}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShopBuyPanel2));
}

TEST_F(ShopBuyPanelsTest, QuantityRefusalsAreTipsAndSendNothing) {
  // One diamond short of the 300 that three pieces cost.
  models->roleVo->zuanshi = 299;
  auto [dialog, panel] = OpenDialog<ShopBuyPanel2>(PANEL_ID::ShopBuyPanel2, ShopDefine::PVPShop, Good(100, 20));
  ASSERT_NE(panel, nullptr);
  panel->inputNum.Get()->Set("3");
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  RunFrames(2);
  // Everything bought meanwhile: the redraw on the shop response sees it.
  Bought(&ShopModel::monthList, 20);
  // The record was written straight into the model, so an empty payload is enough: the event makes
  // the dialog read its bought count again. Without it the second press would still work with the
  // old count.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP, Payload());
  EXPECT_EQ(panel->hasBoughtNum, 20);
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  RunFrames(2);
  // In the order of the presses: first the short balance, then the sold-out good.
  EXPECT_EQ(Tips(), (std::vector<std::string>{"钻石不足。", "商品已售罄"}));
  EXPECT_TRUE(Purchases().empty());
  EXPECT_FALSE(ui->HadOpenPanel(kConfirmPanelId));
}

TEST_F(ShopBuyPanelsTest, OutsideTheDailyShopTheSinglePieceDialogLeavesTheLimitToTheServer) {
  models->roleVo->zuanshi = 100;
  // Five of five are already bought, yet the dialog still asks and sends. The balance equals the
  // price, so nothing else stands in the way.
  Bought(&ShopModel::monthList, 5);
  auto [dialog, panel] = OpenDialog<ShopBuyPanel>(PANEL_ID::ShopBuyPanel, ShopDefine::PVPShop, Good(100, 5));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  Shown(kConfirmPanelId);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->request.desc, "是否花费100钻石购买该物品？");
  // The single-piece dialog sets this flag on its question, while the quantity dialog leaves it
  // false.
  EXPECT_TRUE(Confirm()->request.exceptGuide);
  ASSERT_TRUE(Shown(kConfirmPanelId).Find("BtnOK").Click());
  RunFrames(3);
  EXPECT_EQ(Purchases(), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, kGood, 1}}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShopBuyPanel));
}

TEST_F(ShopBuyPanelsTest, InTheDailyShopARecordAtTheLimitRefusesAndSoDoesAShortBalance) {
  // Both refusals apply at the first press, since 99 gold is less than 100 and the record is at 5
  // of 5. The tip names the limit, so that check comes first.
  models->roleVo->jinbi = 99;
  Bought(&ShopModel::dayList, 5);
  auto [dialog, panel] =
      OpenDialog<ShopBuyPanel>(PANEL_ID::ShopBuyPanel, ShopDefine::DayShop, Good(100, 5, ResourceType::DROP_JINBI));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  // With the record gone and the dialog redrawn, the short balance is the one reason left for the
  // second press to be refused.
  models->shopModel->dayList.clear();
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP, Payload());
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"购买次数不足。", "金币不足。"}));
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(ShopBuyPanelsTest, InTheDailyShopATickedDayTagBuysWithoutAQuestion) {
  models->roleVo->zuanshi = 100;
  models->roleVo->jinbi = 100;
  // Stores today's tag under the diamond key, as a ticked question would leave it. It is written
  // before the press that looks for it.
  localStorage::setItem(ShopBuyPanel::DayKey(ResourceType::DROP_ZUANSHI), TagConfirmPanel::GetDayTag());
  auto [dialog, panel] = OpenDialog<ShopBuyPanel>(PANEL_ID::ShopBuyPanel, ShopDefine::DayShop, Good(100, 5));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(dialog.Find("btnBuy").Click());
  RunFrames(3);
  EXPECT_EQ(Purchases(), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, kGood, 1}}));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TagConfirmPanel));
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShopBuyPanel));

  // The gold question keeps its own day tag: still asked, with the question's buttons.
  sent.clear();
  auto [gold, goldPanel] =
      OpenDialog<ShopBuyPanel>(PANEL_ID::ShopBuyPanel, ShopDefine::DayShop, Good(100, 5, ResourceType::DROP_JINBI));
  ASSERT_NE(goldPanel, nullptr);
  ASSERT_TRUE(gold.Find("btnBuy").Click());
  UiObject question = Shown(PANEL_ID::TagConfirmPanel);
  auto* confirm = ui->GetPanelComponentById<TagConfirmPanel>(PANEL_ID::TagConfirmPanel);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->desc, "是否花费100金币购买该物品？");
  // The key depends on the currency, which is why the diamond tag stored above does not silence
  // this question.
  EXPECT_EQ(confirm->daytag, ShopBuyPanel::DayKey(ResourceType::DROP_JINBI));
  EXPECT_EQ(std::make_pair(confirm->strLeft, confirm->strRight),
            std::make_pair(std::string("取消"), std::string("确认")));
  EXPECT_TRUE(Purchases().empty());
  ASSERT_TRUE(question.Find("btnOK").Click());
  RunFrames(3);
  EXPECT_EQ(Purchases(), (std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, kGood, 1}}));
}

// Checks the comparison on both sides of the balance: 100 of 100 is enough and 101 is not, and 8
// and 9 do the same for the faction coin. A type without a balance here, including the unknown 7,
// answers true even for a million, so that answer is no proof that the player holds the coins.
TEST_F(ShopBuyPanelsTest, ABalanceIsEnoughFromTheCostOnAndCoinsWithoutABalanceAlwaysAre) {
  models->roleVo->zuanshi = 100;
  models->roleVo->datiebi = 5;
  models->roleVo->zhengying = 8;
  EXPECT_TRUE(ShopDefine::GetResourceEnough(ResourceType::DROP_ZUANSHI, 100));
  EXPECT_TRUE(ShopDefine::GetResourceEnough(ResourceType::DROP_ZHENYINGBI, 8)) << "the faction coin's balance";
  EXPECT_FALSE(ShopDefine::GetResourceEnough(ResourceType::DROP_ZHENYINGBI, 9));
  EXPECT_FALSE(ShopDefine::GetResourceEnough(ResourceType::DROP_ZUANSHI, 101));
  EXPECT_FALSE(ShopDefine::GetResourceEnough(ResourceType::DROP_DATIEBI, 6));
  EXPECT_TRUE(ShopDefine::GetResourceEnough(ResourceType::DROP_JINGJIBI, 1'000'000));
  EXPECT_TRUE(ShopDefine::GetResourceEnough(ResourceType::DROP_GONGHUIBI, 1'000'000));
  EXPECT_TRUE(ShopDefine::GetResourceEnough(7, 1'000'000));
}

TEST(ShopDefineTest, CurrencyNames) {
  EXPECT_EQ(ShopDefine::GetResourceTxt(ResourceType::DROP_ZUANSHI), "钻石");
  EXPECT_EQ(ShopDefine::GetResourceTxt(ResourceType::DROP_XUEJING), "血精石");
  EXPECT_EQ(ShopDefine::GetResourceTxt(ResourceType::DROP_SHUANGMIANBI), "双免币");
  // A defined type can lack a currency name; it gives the same empty text as the unknown 7.
  EXPECT_EQ(ShopDefine::GetResourceTxt(ResourceType::DROP_TAOZHUANGSUIPIAN), "");
  EXPECT_EQ(ShopDefine::GetResourceTxt(7), "");
}

}  // namespace
}  // namespace Veyrun::Testing
