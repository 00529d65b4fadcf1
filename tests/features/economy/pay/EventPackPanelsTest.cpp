// The events' limited pack screens over the real models, the features' install (with the real
// shop purchase dialogs), fixture recharge and shop rows, the test confirm dialog and tips, and
// the recording recharge set-up stand-in.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ShopDefine.h"
#include "features/FeaturesInstall.h"
#include "features/economy/pay/ChongZhiShopCell.h"
#include "features/economy/pay/ChongZhiXianGouBar.h"
#include "features/economy/pay/EventPackPanels.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/economy/PayModel.h"
#include "models/economy/ShopModel.h"
#include "models/events/XianDingZhaoMuModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/hero/info/XianDingZhaoMuPanelBase.h"
#include "ui/main/IRechargeSetUp.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {
namespace {

// Which limited recruitment model nowModel is pointed at. None leaves it empty, as SetUp() made
// it.
enum class Event { None, First, Second };

// Opens the real pack screens against generated rows. A test edits the rows, records purchases or
// picks the event first, opens the screen, and then fires the shop or recharge answer by hand to
// make it redraw.
class EventPackPanelsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    features = Features::Install();
    // The pack screens and both purchase dialogs use their own prefabs, because the tests read
    // their children by path. The recharge screen further down is a bare one, since the tests
    // check only that it opens and on which layer and tab.
    for (int32_t id : {PANEL_ID::ChongZhiChenLiePinPanel, PANEL_ID::ChongZhiXianDingZhaoMuPanel,
                       PANEL_ID::ChongZhiXianShiDaZaoPanel, PANEL_ID::ShopBuyPanel, PANEL_ID::ShopBuyPanel2})
      UsePrefab(PathOf(id));
    AddPublicPanels();
    AddScreen(
        PANEL_ID::ChongZhiPanel,
        ScreenBuilder({.name = "ChongZhiPanel", .intPanelId = PANEL_ID::ChongZhiPanel, .useDestroyTween = false}));
    StartAssets();
    CreateManager();
    CaptureSends();
    RechargeSetUpSeam::Set(&recharge);
    // The pointer is static and outlives a test, so it is emptied here and in TearDown().
    // Otherwise a case without an event could inherit the one before it.
    XianDingZhaoMuPanelBase::nowModel.Reset();
    tables = std::make_unique<StaticDataPool>();
    // The flags live in a singleton and would carry over between tests.
    ClearDots();
    // The rows are written through StaticDataPool::instance, so this has to come after the pool is
    // made.
    SetItems({});
    SetGoods({});
    RunFrames(1);
  }
  void TearDown() override {
    ClearDots();
    XianDingZhaoMuPanelBase::nowModel.Reset();
    RechargeSetUpSeam::Set(nullptr);
    ScreenTest::TearDown();
    // Ends the layers in the reverse order of their install: the features stand on the models. The
    // tables go last, once nothing is left that could read them.
    features.End();
    modelLayer.End();
    tables.reset();
  }

  // Recharge items 99 to 128, each named "礼包<id>" at 30 crystals without a limit; `change`
  // edits a row, `leaveOut` drops one.
  void SetItems(std::function<void(StaticChongZhiVo&)> change, int32_t leaveOut = 0) {
    // Builds a whole new pool, so a second call replaces every row, including edits made by the
    // first. Call it before Open() if the first draw has to see the change.
    auto pool = std::make_shared<StaticChongZhiPool>();
    // The ids run past both ends of what the screens sell, 101 to 127. A screen that is off by one
    // would then show a real name such as 礼包100 and fail, instead of meeting a missing row. A
    // leaveOut of 0 matches no id.
    for (int32_t id = 99; id <= 128; ++id) {
      if (id == leaveOut) continue;
      StaticChongZhiVo item;
      item.id = id, item.rmb = 30, item.desc = "礼包" + std::to_string(id);
      if (change) change(item);
      pool->datapool.push_back(item);
    }
    StaticDataPool::instance->staticChongZhiPool = pool;
  }
  // The events' goods, each "商品<id>" at price 10 with a limit of 1; `change` edits a row.
  void SetGoods(std::function<void(StaticShopVo&)> change) {
    auto pool = std::make_shared<StaticShopPool>();
    // The thousands of a good's id are its shop, so 9002 is the second good of shop 9. The dialog
    // test relies on this when it divides the id by 1000.
    const std::pair<int32_t, int32_t> goods[] = {
        {6001, ShopDefine::DaZaoShop},       {7001, ShopDefine::HunJiangShop},  {7002, ShopDefine::HunJiangShop},
        {8001, ShopDefine::HunJiangShop2},   {8002, ShopDefine::HunJiangShop2}, {9001, ShopDefine::XianShiDaZaoShop},
        {9002, ShopDefine::XianShiDaZaoShop}};
    for (auto [id, shop] : goods) {
      StaticShopVo good;
      good.id = id, good.shopId = shop, good.price = 10, good.buyNum = 1, good.desc = "商品" + std::to_string(id);
      if (change) change(good);
      pool->datapool.push_back(good);
    }
    StaticDataPool::instance->staticShopPool = pool;
  }
  static void ClearDots() {
    RedPointManager& flags = RedPointManager::Instance();
    flags.blXianDingZhaoMuShop = flags.blXianDingZhaoMuShop2 = flags.blXianShiDaZaoShop = false;
  }
  // Adds a purchase record to the list that the member pointer selects. It appends, so calling it
  // again for the same good leaves two records. A screen already open shows it after the next shop
  // answer.
  void Bought(ShopModel::BuyList ShopModel::*list, int32_t id, int32_t num) {
    auto record = std::make_shared<ShopBuyVo>();
    record->id = id, record->num = num;
    (models->shopModel.get()->*list).push_back(record);
  }
  void SetEvent(Event event) {
    // The model belongs to the data pool's set and is only pointed at here, so TearDown() clears
    // the pointer before the models end. For None neither line applies and the pointer stays as it
    // was.
    if (event == Event::First) XianDingZhaoMuPanelBase::nowModel = models->xianDingZhaoMuModel.get();
    if (event == Event::Second) XianDingZhaoMuPanelBase::nowModel = models->xianDingZhaoMu2Model.get();
  }
  std::vector<std::string> BarNames(const UiObject& screen, int bars) const {
    std::vector<std::string> names;
    // Reads by bar number, so a bar the screen did not fill returns its authored text and keeps
    // its place in the list.
    for (int i = 0; i < bars; ++i)
      names.push_back(screen.Find("chongZhiBars/chongZhiBar" + std::to_string(i) + "/txtName").Text());
    return names;
  }
  std::vector<int32_t> Purchases() const {
    std::vector<int32_t> ids;
    for (const std::string& text : sent) {
      // Text that does not parse becomes a value that is no object and is skipped, without an
      // exception. A purchase without an id is kept as -1.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_CHONGZHI)
        ids.push_back(packet.value("id", -1));
    }
    return ids;
  }
  TestConfirmPanel* Confirm() const { return ui->GetPanelComponentById<TestConfirmPanel>(kConfirmPanelId); }

  // Both ends are included: "礼包" with 101 and 103 gives 礼包101, 礼包102 and 礼包103.
  static std::vector<std::string> Names(const char* prefix, int32_t first, int32_t last) {
    std::vector<std::string> names;
    for (int32_t id = first; id <= last; ++id) names.push_back(prefix + std::to_string(id));
    return names;
  }

  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  StandIns::RechargeSetUp recharge;
};

// ---------------------------------------------------------------------------------------------
// What each screen sells

struct ScreenCase {
  const char* name;
  int32_t panelId;
  Event event;
  // Has to equal the size of the range from firstItem to lastItem, since the bar names are
  // compared with that whole range: 108 to 114 makes 7 bars, 122 to 127 makes 6.
  int bars;
  int32_t firstItem, lastItem;
  // Pairs with `goods` by index, so both lists need the same length.
  std::vector<std::string> cells;  // cell paths
  std::vector<std::string> goods;  // what they show
  bool RedPointManager::*dot;      // null: no red dot
  // The flag of a different shop, raised while the screen's own is lowered. It is read only when
  // `dot` is set, so both are null together for a screen without a red dot.
  bool RedPointManager::*otherDot;
};

// GoogleTest finds this by its signature and prints the case name in a failure, instead of the raw
// bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class EventPackScreens : public EventPackPanelsTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(EventPackScreens, ListTheirItemsAndGoodsAndFollowTheirRedDot) {
  const ScreenCase& c = GetParam();
  SetEvent(c.event);
  RedPointManager& flags = RedPointManager::Instance();
  // The flags are set before the screen opens, so the first draw has to pick them up.
  if (c.dot) flags.*c.dot = true, flags.*c.otherDot = false;
  UiObject screen = Open(c.panelId);
  ASSERT_TRUE(screen);
  EXPECT_EQ(BarNames(screen, c.bars), Names("礼包", c.firstItem, c.lastItem));
  for (size_t i = 0; i < c.cells.size(); ++i) EXPECT_EQ(screen.Find(c.cells[i] + "/txtName").Text(), c.goods[i]);
  if (!c.dot) return;
  EXPECT_TRUE(screen.Find("redpoint").Active());
  // Swaps the two flags before the shop answer. If the screen followed the other flag, or either
  // of the two, the dot would stay on.
  flags.*c.dot = false, flags.*c.otherDot = true;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP);
  EXPECT_FALSE(screen.Find("redpoint").Active()) << "the dot follows its own shop's flag only";
}

// The recruitment screen appears three times: each event has its own items, goods and flag, and
// without an event the screen matches the first. The two events swap `dot` and `otherDot`, so each
// is checked against the other's flag.
INSTANTIATE_TEST_SUITE_P(Cases, EventPackScreens,
                         testing::Values(ScreenCase{"Exhibits",
                                                    PANEL_ID::ChongZhiChenLiePinPanel,
                                                    Event::None,
                                                    7,
                                                    108,
                                                    114,
                                                    {"shopCell"},
                                                    {"商品6001"},
                                                    nullptr,
                                                    nullptr},
                                         ScreenCase{"LimitedRecruitmentFirstEvent",
                                                    PANEL_ID::ChongZhiXianDingZhaoMuPanel,
                                                    Event::First,
                                                    7,
                                                    101,
                                                    107,
                                                    {"shopCell1", "shopCell2"},
                                                    {"商品7001", "商品7002"},
                                                    &RedPointManager::blXianDingZhaoMuShop,
                                                    &RedPointManager::blXianDingZhaoMuShop2},
                                         ScreenCase{"LimitedRecruitmentSecondEvent",
                                                    PANEL_ID::ChongZhiXianDingZhaoMuPanel,
                                                    Event::Second,
                                                    7,
                                                    115,
                                                    121,
                                                    {"shopCell1", "shopCell2"},
                                                    {"商品8001", "商品8002"},
                                                    &RedPointManager::blXianDingZhaoMuShop2,
                                                    &RedPointManager::blXianDingZhaoMuShop},
                                         ScreenCase{"LimitedRecruitmentWithoutAnEventShowsTheFirst",
                                                    PANEL_ID::ChongZhiXianDingZhaoMuPanel,
                                                    Event::None,
                                                    7,
                                                    101,
                                                    107,
                                                    {"shopCell1", "shopCell2"},
                                                    {"商品7001", "商品7002"},
                                                    &RedPointManager::blXianDingZhaoMuShop,
                                                    &RedPointManager::blXianDingZhaoMuShop2},
                                         ScreenCase{"LimitedForging",
                                                    PANEL_ID::ChongZhiXianShiDaZaoPanel,
                                                    Event::None,
                                                    6,
                                                    122,
                                                    127,
                                                    {"shopCell1", "shopCell2"},
                                                    {"商品9001", "商品9002"},
                                                    &RedPointManager::blXianShiDaZaoShop,
                                                    &RedPointManager::blXianDingZhaoMuShop}),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(EventPackPanelsTest, WithoutALimitedRecruitmentEventTheScreenLogsOnceAndKeepsTheFirstEvent) {
  // No event is set, so the first draw already finds nowModel empty. The two answers make the
  // screen look again, yet the message must stay at one.
  UiObject screen = Open(PANEL_ID::ChongZhiXianDingZhaoMuPanel);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHONGZHI);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP);
  EXPECT_EQ(log->Count("ChongZhiXianDingZhaoMuPanel: no limited recruitment screen has set its event"), 1u);
  EXPECT_EQ(BarNames(screen, 7), Names("礼包", 101, 107));
  // The event is read on every redraw, so the screen follows a limited recruitment screen
  // opened later.
  SetEvent(Event::Second);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHONGZHI);
  EXPECT_EQ(BarNames(screen, 7), Names("礼包", 115, 121));
}

TEST_F(EventPackPanelsTest, ItemsAndGoodsWithoutTheirRowsAreSkippedAndLogged) {
  // Drops a row from the middle of the range 122 to 127. The later names move up one bar, so five
  // names fill six bars and the last stays empty, rather than a gap at the third.
  SetItems({}, 124);
  // Replaces the goods with an empty pool, so both shop cells lack their row. Each missing id is
  // logged once and the cell keeps its authored text.
  StaticDataPool::instance->staticShopPool = std::make_shared<StaticShopPool>();
  UiObject screen = Open(PANEL_ID::ChongZhiXianShiDaZaoPanel);
  std::vector<std::string> expected = {"礼包122", "礼包123", "礼包125", "礼包126", "礼包127", ""};
  EXPECT_EQ(BarNames(screen, 6), expected) << "the last bar is left as authored";
  EXPECT_EQ(log->Count("ChongZhiXianShiDaZaoPanel: recharge item 124 has no row in Config/ChongZhi"), 1u);
  EXPECT_EQ(log->Count("ChongZhiXianShiDaZaoPanel: shop row 9001 has no row in Config/Shop"), 1u);
  EXPECT_EQ(log->Count("ChongZhiXianShiDaZaoPanel: shop row 9002 has no row in Config/Shop"), 1u);
  EXPECT_EQ(screen.Find("shopCell1/txtName").Text(), "");
}

TEST_F(EventPackPanelsTest, EachAnswerRedrawsItsOwnPart) {
  // Gives every item a limit of 3, so that one purchase leaves a number to read instead of selling
  // the bar out.
  SetItems([](StaticChongZhiVo& item) { item.xiangou = 3; });
  UiObject screen = Open(PANEL_ID::ChongZhiChenLiePinPanel);
  EXPECT_EQ(screen.Find("chongZhiBars/chongZhiBar0/objXianGou/txtXianGou").Text(), "3");
  EXPECT_EQ(screen.Find("shopCell/objXianGou/txtXianGou").Text(), "1");
  // Both purchases are recorded before either answer, so what changes after each event shows which
  // part it redraws. The recharge answer takes the bar from 3 to 2; the shop answer then sells out
  // the cell, whose limit is 1.
  models->payModel->weekPayIds = {108};
  Bought(&ShopModel::dayList2, 6001, 1);
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_CHONGZHI);
  EXPECT_EQ(screen.Find("chongZhiBars/chongZhiBar0/objXianGou/txtXianGou").Text(), "2");
  EXPECT_TRUE(screen.Find("shopCell/objXianGou").Active()) << "the shop cell waits for a shop answer";
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP);
  EXPECT_TRUE(screen.Find("shopCell/objShouQing").Active());
}

// ---------------------------------------------------------------------------------------------
// The limited item bar

struct CounterCase {
  const char* name;
  int32_t item;
  // The pay list that receives the purchases. It need not be the one the item is counted in: cases
  // that name a wrong list expect 0.
  std::vector<int32_t> PayModel::*list;
  int32_t expected;
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class XianGouCounter : public EventPackPanelsTest, public testing::WithParamInterface<CounterCase> {};

TEST_P(XianGouCounter, CountsThePayListOfTheItemsRange) {
  const CounterCase& c = GetParam();
  // Two purchases of the item in the list named, one in every other list.
  for (auto list : {&PayModel::xiandingzhaomuPayIds, &PayModel::weekPayIds, &PayModel::xiandingzhaomu2PayIds,
                    &PayModel::xianShiDaZaoPayIds})
    (models->payModel.get()->*list) = list == c.list ? std::vector<int32_t>{c.item, 1, c.item} : std::vector<int32_t>{};
  Engine::GameObject* go = Engine::GameObject::Create("bar");
  auto* bar = go->AddComponent<ChongZhiXianGouBar>();
  StaticChongZhiVo item;
  item.id = c.item;
  // The bar needs just its item row to count, so it is tried on a bare object without a screen.
  bar->staticChongZhiVo = std::make_shared<const StaticChongZhiVo>(item);
  EXPECT_EQ(bar->GetXianGouNum(), c.expected);
  Engine::Object::Destroy(go);
}

// The id picks the list: 101 to 107 the first recruitment list, from 108 to 114 the week list,
// from 115 the second recruitment list, and 122 to 127 the forging list. The cases sit at the
// edges of these ranges; 100 and 128 fall outside and count nothing, even when their id is in a
// list.
INSTANTIATE_TEST_SUITE_P(
    Cases, XianGouCounter,
    testing::Values(CounterCase{"Item101InTheFirstRecruitmentList", 101, &PayModel::xiandingzhaomuPayIds, 2},
                    CounterCase{"Item107InTheFirstRecruitmentList", 107, &PayModel::xiandingzhaomuPayIds, 2},
                    CounterCase{"Item108InTheWeekList", 108, &PayModel::weekPayIds, 2},
                    CounterCase{"Item114InTheWeekList", 114, &PayModel::weekPayIds, 2},
                    CounterCase{"Item114NotInTheRecruitmentList", 114, &PayModel::xiandingzhaomuPayIds, 0},
                    CounterCase{"Item115InTheSecondRecruitmentList", 115, &PayModel::xiandingzhaomu2PayIds, 2},
                    CounterCase{"Item115NotInTheWeekList", 115, &PayModel::weekPayIds, 0},
                    CounterCase{"Item122InTheForgingList", 122, &PayModel::xianShiDaZaoPayIds, 2},
                    CounterCase{"Item127InTheForgingList", 127, &PayModel::xianShiDaZaoPayIds, 2},
                    CounterCase{"Item100CountsNothing", 100, &PayModel::xiandingzhaomuPayIds, 0},
                    CounterCase{"Item128CountsNothing", 128, &PayModel::xianShiDaZaoPayIds, 0}),
    [](const testing::TestParamInfo<CounterCase>& info) { return std::string(info.param.name); });

// One bar seen before and after a tap. Exactly one of noLimit, remaining and soldOut is true in
// each case. An empty question means that no dialog may open, and the test ends there.
struct BarCase {
  const char* name;
  int32_t xiangou;
  int bought;
  int64_t balance;
  bool noLimit, remaining, soldOut;
  std::string left;      // remaining count shown
  std::string tip;       // after a tap; "" none
  std::string question;  // the confirm's text; "" none
  bool okSends;          // OK sends item 108
  bool okOpensRecharge;  // OK opens the recharge screen on layer 1, crystal tab
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class XianGouBarTap : public EventPackPanelsTest, public testing::WithParamInterface<BarCase> {};

TEST_P(XianGouBarTap, ShowsItsLimitAndBuysWithinIt) {
  const BarCase& c = GetParam();
  SetItems([&](StaticChongZhiVo& item) { item.xiangou = c.xiangou; });
  // The round brackets matter: they make `bought` copies of 108, where braces would make the two
  // elements `bought` and 108.
  models->payModel->weekPayIds = std::vector<int32_t>(c.bought, 108);
  models->roleVo->weimianjiejing = static_cast<int32_t>(c.balance);
  UiObject screen = Open(PANEL_ID::ChongZhiChenLiePinPanel);
  // The first bar of this screen sells item 108, which is counted in weekPayIds.
  UiObject bar = screen.Find("chongZhiBars/chongZhiBar0");
  EXPECT_EQ(bar.Find("txtPrice").Text(), "30");
  EXPECT_EQ(bar.Find("objBuXianGou").Active(), c.noLimit);
  EXPECT_EQ(bar.Find("objXianGou").Active(), c.remaining);
  EXPECT_EQ(bar.Find("objShouQing").Active(), c.soldOut);
  if (c.remaining) {
    EXPECT_EQ(bar.Find("objXianGou/txtXianGou").Text(), c.left);
  }
  ASSERT_TRUE(bar.Click());
  RunFrames(2);
  // Compares the whole list of tips, so an unexpected extra one fails too.
  EXPECT_EQ(Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
  if (c.question.empty()) {
    EXPECT_EQ(Confirm(), nullptr);
    return;
  }
  UiObject confirm = Shown(kConfirmPanelId);
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Confirm()->request.desc, c.question);
  ASSERT_TRUE(confirm.Find("BtnOK").Click());
  RunFrames(1);
  // In the shortage case the OK must send nothing at all, not merely open the recharge screen.
  EXPECT_EQ(Purchases(), c.okSends ? std::vector<int32_t>{108} : std::vector<int32_t>{});
  if (c.okOpensRecharge) {
    Shown(PANEL_ID::ChongZhiPanel);
    auto* recharge2 = ui->GetPanelComponentById<BasePanel>(PANEL_ID::ChongZhiPanel);
    ASSERT_NE(recharge2, nullptr);
    // The layer is checked as well as the tab, because the bar opens the recharge screen on layer
    // 1.
    EXPECT_EQ(recharge2->nowLayer, 1);
    EXPECT_EQ(recharge.calls, std::vector<std::string>{"ChongZhiPanel.Create(3)"});
  }
}

// A limit of 0 means none, so nine purchases do not stop a tenth. With a limit of 3 and one
// bought, 2 are left; with 2 of 2 the tap gives a tip and no question. A balance of 30 just covers
// the price of 30, while 29 is one short.
INSTANTIATE_TEST_SUITE_P(Cases, XianGouBarTap,
                         testing::Values(BarCase{"NoLimitBuysHoweverOftenBought", 0, 9, 30, true, false, false, "", "",
                                                 "是否消耗30位面结晶购买礼包108？", true, false},
                                         BarCase{"BelowTheLimitShowsWhatIsLeft", 3, 1, 100, false, true, false, "2", "",
                                                 "是否消耗30位面结晶购买礼包108？", true, false},
                                         BarCase{"AtTheLimitIsSoldOutAndRefused", 2, 2, 100, false, false, true, "",
                                                 "已达限购上限", "", false, false},
                                         BarCase{"AShortageOpensTheCrystalTabOnLayerOne", 3, 0, 29, false, true, false,
                                                 "3", "", "位面结晶不足，是否前往打赏？", false, true}),
                         [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The shop cell

struct CellCase {
  const char* name;
  int32_t panelId;
  const char* cell;
  int32_t good;
  // The list in which the good's shop keeps its purchases. It is not used when `bought` is 0.
  ShopModel::BuyList ShopModel::*list;
  int32_t price;
  int32_t buyNum;
  // How often the good was bought already. 0 adds no record at all, so those cases also cover a
  // good missing from its list.
  int32_t bought;
  bool free;
  std::string left;  // "" when sold out
  std::string tip;   // after a tap; "" none
  int32_t dialog;    // the purchase dialog opened; 0 none
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class ShopCellTap : public EventPackPanelsTest, public testing::WithParamInterface<CellCase> {};

TEST_P(ShopCellTap, ShowsWhatIsLeftAndOpensTheRightDialog) {
  const CellCase& c = GetParam();
  SetGoods([&](StaticShopVo& good) {
    // Edits just the good under test; the other keeps its price of 10 and limit of 1.
    if (good.id == c.good) good.price = c.price, good.buyNum = c.buyNum;
  });
  if (c.bought > 0) Bought(c.list, c.good, c.bought);
  UiObject screen = Open(c.panelId);
  UiObject cell = screen.Find(c.cell);
  EXPECT_EQ(cell.Find("objFree").Active(), c.free);
  // The price text and the free mark exclude each other, so a free good must not show a price of
  // 0.
  EXPECT_EQ(cell.Find("txtPrice").Active(), !c.free);
  if (!c.free) {
    EXPECT_EQ(cell.Find("txtPrice").Text(), std::to_string(c.price));
  }
  // An empty `left` stands for sold out: the sold-out mark replaces the remaining count, and one
  // of the two is on in every case.
  EXPECT_EQ(cell.Find("objShouQing").Active(), c.left.empty());
  EXPECT_EQ(cell.Find("objXianGou").Active(), !c.left.empty());
  if (!c.left.empty()) {
    EXPECT_EQ(cell.Find("objXianGou/txtXianGou").Text(), c.left);
  }
  ASSERT_TRUE(cell.Click());
  RunFrames(3);
  EXPECT_EQ(Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
  // Whichever dialog the case does not name must stay closed. For a sold-out good, with 0 here,
  // that means both.
  for (int32_t dialog : {PANEL_ID::ShopBuyPanel, PANEL_ID::ShopBuyPanel2})
    if (dialog != c.dialog) {
      EXPECT_FALSE(ui->HadOpenPanel(dialog)) << dialog;
    }
  if (c.dialog == 0) return;
  Shown(c.dialog);
  // The two dialogs are separate classes, so each branch copies out what it holds and the checks
  // below serve both.
  std::shared_ptr<const StaticShopVo> shown;
  int32_t shopType = 0;
  if (c.dialog == PANEL_ID::ShopBuyPanel) {
    auto* dialog = ui->GetPanelComponentById<ShopBuyPanel>(c.dialog);
    ASSERT_NE(dialog, nullptr);
    shown = dialog->staticShopVo, shopType = dialog->shopType;
  } else {
    auto* dialog = ui->GetPanelComponentById<ShopBuyPanel2>(c.dialog);
    ASSERT_NE(dialog, nullptr);
    shown = dialog->staticShopVo, shopType = dialog->shopType;
  }
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->id, c.good);
  EXPECT_EQ(shopType, c.good / 1000) << "the fixture's goods of shop n have ids n001 and n002";
}

// The limit picks the dialog: 1 opens ShopBuyPanel, 2 and 5 open ShopBuyPanel2. A limit of 5 with
// two bought leaves 3. A sold-out good opens neither, and the tip depends on the shop: the forging
// shop tells the player to come back tomorrow, the recruitment shop does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopCellTap,
    testing::Values(
        CellCase{"ALimitOfOneOpensTheSingleDialog", PANEL_ID::ChongZhiXianShiDaZaoPanel, "shopCell1", 9001,
                 &ShopModel::xianShiDaZaoList, 10, 1, 0, false, "1", "", PANEL_ID::ShopBuyPanel},
        CellCase{"ALimitOfFiveWithTwoBoughtOpensTheQuantityDialog", PANEL_ID::ChongZhiXianShiDaZaoPanel, "shopCell2",
                 9002, &ShopModel::xianShiDaZaoList, 10, 5, 2, false, "3", "", PANEL_ID::ShopBuyPanel2},
        CellCase{"ALimitOfTwoOpensTheQuantityDialog", PANEL_ID::ChongZhiXianShiDaZaoPanel, "shopCell2", 9002,
                 &ShopModel::xianShiDaZaoList, 10, 2, 0, false, "2", "", PANEL_ID::ShopBuyPanel2},
        CellCase{"AFreeGoodShowsTheFreeMark", PANEL_ID::ChongZhiXianDingZhaoMuPanel, "shopCell1", 7001,
                 &ShopModel::xiandingzhaomuList, 0, 1, 0, true, "1", "", PANEL_ID::ShopBuyPanel},
        CellCase{"SoldOutInTheForgingShopGivesTheDailyWording", PANEL_ID::ChongZhiXianShiDaZaoPanel, "shopCell1", 9001,
                 &ShopModel::xianShiDaZaoList, 10, 1, 1, false, "", "已达每日限购上限，请明日再来", 0},
        CellCase{"SoldOutInTheRecruitmentShopGivesThePlainWording", PANEL_ID::ChongZhiXianDingZhaoMuPanel, "shopCell2",
                 7002, &ShopModel::xiandingzhaomuList, 10, 1, 1, false, "", "已达限购上限", 0}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veyrun::Testing
