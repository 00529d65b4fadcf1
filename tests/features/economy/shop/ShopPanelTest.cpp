// The shop screen over the real models, a small shop table, the features' install (screen,
// rows, purchase dialogs and the jump set-up), the real day-tag question (103) and the test
// tips: refreshes and their questions, the lists of each tab, the cells, the gem shop's group
// headers and the jump to a tab.

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "base/LocalStorage.h"
#include "core/DataPool.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/defines/ShopDefine.h"
#include "core/packets/EconomyPackets.h"
#include "features/FeaturesInstall.h"
#include "features/economy/shop/ShopBar.h"
#include "features/economy/shop/ShopBuyPanels.h"
#include "features/economy/shop/ShopCell.h"
#include "features/economy/shop/ShopLimits.h"
#include "features/economy/shop/ShopPanel.h"
#include "features/economy/shop/ShopXianGouMenuBar.h"
#include "framework/tools/jump/IShopJumpSetUp.h"
#include "framework/tools/jump/JumpTool.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/SelectGroup.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/ChenLiePinModel.h"
#include "models/economy/ShopModel.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Controls.h"
#include "support/ScriptedLogicServer.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "tables/hero/AttributeVo.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/main/guide/MuBiaoGuidePanel.h"

namespace Veyrun::Testing {
namespace {

// Wednesday 15 January 2025, 10:00 at UTC+8.
constexpr int64_t kWednesday = 1736906400000;
// Taken off kWednesday to build the tag of the previous day, so an expired tick can be told apart
// from one made today.
constexpr int64_t kDayMs = 86'400'000;

using Sends = std::vector<std::tuple<int32_t, int32_t, int32_t>>;

// Shared fixture. A test fills the tables and models first, then calls OpenShop, then reads the
// screen back through Layout, Bars, Cell, ShopSends and Question. Goods added after the screen is
// open need something that rebuilds the list, such as a tab change or a shop answer.
class ShopPanelTest : public ScreenTest {
 protected:
  // Order matters: models are installed before the data pool is initialised, the shop table exists
  // before the features, and prefabs, screens and textures are registered before StartAssets. Both
  // textures and captureSends are read in here, so a derived fixture has to set them in its
  // constructor, not after calling this.
  void SetUp() override {
    ScreenTest::SetUp();
    // This is static state that outlives a test, so it is cleared both here and in TearDown; a
    // leftover bonus would raise the limits that the next test reads.
    ShopLimits::xianGouNumUp = 0;
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // The server clock is pinned because the day tags and the gem shop's reset times are worked
    // out from it, and the tests compare them with fixed values.
    DataPool::instance->SetServerTime(kWednesday);
    models = DataPool::instance->models.get();
    // High enough for the gem shop's tab, which is enabled at 26 and disabled at 25; the tests of
    // that gate set their own level before opening the screen.
    models->roleVo->level = 30;
    tables = std::make_unique<StaticDataPool>();
    // The pool starts with no goods, so a list holds just what the test added with AddGood.
    tables->staticShopPool = std::make_shared<StaticShopPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ShopPanel, PANEL_ID::ShopBuyPanel, PANEL_ID::ShopBuyPanel2}) UsePrefab(PathOf(id));
    UsePrefab(ShopBar::kPrefabPath);
    UsePrefab(ShopXianGouMenuBar::kPrefabPath);
    AddPublicPanels();
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    for (const std::string& file : textures) AddAsset(file, Assets::AssetKind::Texture, "36 36\nPIXELS");
    StartAssets();
    CreateManager();
    // Captured requests land in the list that ShopSends reads. The fixture with a scripted server
    // turns this off and looks at what the server received.
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    // One test fills this slot with a lambda that refers to a local variable of its own, so the
    // slot must be emptied before another test can open the screen and call it.
    VEYRUN_HOTFIX_SLOT_(&MuBiaoGuidePanel::GetParam).Clear();
    ShopLimits::xianGouNumUp = 0;
    ScreenTest::TearDown();
    // The layers come down in the reverse of their set-up order: features, then the tables, then
    // the models. The jump test has already ended the features by itself when it gets here.
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // Returns the record inside the pool, so a test can adjust fields that have no parameter, such
  // as shuaxinType or item. Use the reference before adding the next good, because a later
  // push_back may move the records.
  StaticShopVo& AddGood(int32_t id, int32_t shopId, int32_t costType = ResourceType::DROP_JINBI, int32_t price = 100,
                        int32_t buyNum = 5) {
    StaticShopVo good;
    good.id = id, good.shopId = shopId, good.costType = costType, good.price = price, good.buyNum = buyNum;
    // A sale of 100 means full price: the cell tests expect no discount badge for it, while 85
    // shows one reading 8.5.
    good.sale = 100, good.item = DropVo(ResourceType::DROP_JINBI, 0, 1000), good.desc = "一袋金币";
    tables->staticShopPool->datapool.push_back(good);
    return tables->staticShopPool->datapool.back();
  }
  // The pointer to member picks which purchase list of the model gets the record: dayList for the
  // daily shop, monthList for the others used here. It must run before the screen opens to be seen
  // in the first build.
  void Bought(ShopModel::BuyList ShopModel::*list, int32_t id, int32_t num) {
    auto record = std::make_shared<ShopBuyVo>();
    record->id = id, record->num = num;
    (models->shopModel.get()->*list).push_back(record);
  }
  // The value is a double because the shop cuts fractions off: 2.7 adds 2 refreshes and 3.9 adds 3
  // purchases in the tests below.
  void Bonus(int32_t attribute, double value) { models->chenLiePinModel->attributeVos.emplace_back(attribute, value); }

  // Opens the screen; a non-zero `type` is chosen in the completion callback.
  UiObject OpenShop(int32_t type = 0) {
    // With type 0 the callback does nothing and the panel's own choice stands: the daily shop, or
    // the shop of the goal guide's good when there is one. The callback also copes with a null
    // object, in which case the wait below is what reports the failure.
    ui->CreateAsync(PANEL_ID::ShopPanel, [type](Engine::GameObject* go) {
      if (auto* panel = go ? go->GetComponent<ShopPanel>() : nullptr; panel && type != 0) panel->InitType(type);
    });
    UiObject screen = Shown(PANEL_ID::ShopPanel);
    RunFrames(2);
    return screen;
  }
  // Looked up afresh on every call, because some tests destroy the screen and open it again; a
  // kept pointer would dangle.
  ShopPanel* Panel() const { return ui->GetPanelComponentById<ShopPanel>(PANEL_ID::ShopPanel); }

  // The list's records in order: "header <group>" or "row <good> <good> <good>" (0 for an empty place).
  std::vector<std::string> Layout() const {
    // Reads the data records and not the widgets, so the result covers the whole list even where
    // no bar has been built for a record. With seven goods the last entry reads "row 207 0 0". An
    // empty result can also mean that the panel is not open.
    std::vector<std::string> out;
    ShopPanel* panel = Panel();
    if (!panel || !panel->scrollView) return out;
    for (const auto& record : panel->scrollView->datas) {
      // A record holds either a ShopRow or the number of a gem shop group, and the type of its
      // data is the only thing that separates them.
      if (const ShopRow* row = record->data.As<ShopRow>()) {
        std::string line = "row";
        for (const StaticShopVo* good : row->goods) line += " " + std::to_string(good ? good->id : 0);
        out.push_back(line);
      } else {
        // The fallback of -1 makes a record that is neither a row nor a number stand out as
        // "header -1" in the failure message.
        out.push_back("header " + std::to_string(record->data.AsInt(-1)));
      }
    }
    return out;
  }
  // Collects the live bars of one kind. The gem shop mixes goods rows and group headers in one
  // scroll view, so the cast filters out the other kind, and null references fall out the same
  // way.
  template <class B>
  std::vector<B*> Bars() const {
    std::vector<B*> out;
    ShopPanel* panel = Panel();
    if (!panel || !panel->scrollView) return out;
    for (const auto& ref : panel->scrollView->bars)
      if (auto* bar = dynamic_cast<B*>(ref.Get())) out.push_back(bar);
    return out;
  }
  // Searches the live bars only, so a good whose row has no bar yet gives null even though Layout
  // already lists it. Hidden cells are skipped because a short row keeps its spare cells inactive,
  // and those should not count as showing a good.
  ShopCell* CellOf(int32_t goodId) const {
    for (ShopBar* bar : Bars<ShopBar>())
      for (const auto& ref : bar->shopCells)
        if (ShopCell* cell = ref.Get();
            cell && cell->gameObject()->activeSelf() && cell->staticShopVo && cell->staticShopVo->id == goodId)
          return cell;
    return nullptr;
  }
  // A good that is not found gives an empty wrapper, which the callers catch with an assertion on
  // the wrapper or on the click.
  UiObject Cell(int32_t goodId) const {
    ShopCell* cell = CellOf(goodId);
    return UiObject(cell ? cell->gameObject() : nullptr);
  }
  // The shop requests sent, as (operate, id, num).
  Sends ShopSends() const {
    // Parsing runs without exceptions, so a text that is not JSON becomes a discarded value, fails
    // is_object and is skipped. A field left out of a request shows up as -1, which no expected
    // tuple contains.
    Sends out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_SHOP)
        out.emplace_back(packet.value("operate", -1), packet.value("id", -1), packet.value("num", -1));
    }
    return out;
  }
  TagConfirmPanel* Question() const { return ui->GetPanelComponentById<TagConfirmPanel>(PANEL_ID::TagConfirmPanel); }

  // Read once in SetUp; changing it inside a test body has no effect.
  bool captureSends = true;
  std::vector<std::string> textures;  // pictures of the test package
  // The two scopes keep the installed layers alive for the length of the test; TearDown ends them
  // explicitly so that the tables can be released between them.
  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  // Borrowed from the data pool, which owns the models; set again by every SetUp.
  ModelSet* models = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Refresh

TEST(ShopPanelRefreshPrice, FollowsTheLadder) {
  // Each pair is the number of the refresh about to be made and its price, with both sides of
  // every step covered: the 10th is free and the 11th costs 5, the 25th costs 100 and the 26th
  // 200. Numbers above 30 matter because the exhibit bonus raises the daily allowance, and the
  // price stays at 500 there.
  const std::pair<int32_t, int32_t> ladder[] = {{1, 0},    {10, 0},   {11, 5},   {12, 5},  {13, 10},  {14, 10},
                                                {15, 20},  {17, 20},  {18, 50},  {20, 50}, {21, 100}, {25, 100},
                                                {26, 200}, {30, 200}, {31, 500}, {45, 500}};
  for (const auto& [n, price] : ladder) EXPECT_EQ(ShopPanel::RefreshPrice(n), price) << "refresh " << n;
}

// How a stored day tag relates to the pinned server day: none written, written today, or written
// on the day before.
enum class Tag { None, Today, EarlierDay };

// One press of the refresh button: the state before it, and what should come out of it. A case
// expects either a question, a tip or an immediate request, and a confirmed question also ends in
// a request.
struct RefreshCase {
  const char* name;
  // The press makes refresh number done + 1, and that number sets the price: 9 used makes the
  // tenth, which is free, and 10 used makes the eleventh, which costs 5.
  int32_t done;  // refreshes used today
  // Raises the daily allowance of 30, so 30 used with a bonus of 1 still leaves one refresh, at
  // 500 diamonds.
  double bonus;  // exhibit attribute 113
  int32_t zuanshi;
  Tag freeTag;
  Tag paidTag;
  std::string question;  // asked (then confirmed): the text; "" when not asked
  // Looked at only when a question is expected; the cases without one leave it false.
  bool asksFreeKey;      // the question's day key is the free one
  std::string tip;       // "" when none
  bool sends;            // a refresh goes out (at once, or on confirming the question)
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failure prints the raw bytes of the case.
void PrintTo(const RefreshCase& c, std::ostream* os) { *os << c.name; }

class ShopPanelRefresh : public ShopPanelTest, public testing::WithParamInterface<RefreshCase> {};

// The counts, diamonds and tags are all in place before the screen opens. The press then either
// opens the question, where nothing may be sent until it is confirmed, or settles the matter at
// once.
TEST_P(ShopPanelRefresh, AsksTipsOrSends) {
  const RefreshCase& c = GetParam();
  models->shopModel->dayFleshTime = c.done;
  models->roleVo->zuanshi = c.zuanshi;
  if (c.bonus != 0) Bonus(AttributeDefine::Shop_JinBiShuaXin_Count, c.bonus);
  // Builds the stored value for a tag state. Today uses the pinned server day, and EarlierDay goes
  // through the same formatter for Tuesday 14 January, so the two differ only in their day.
  const auto tag = [](Tag t) {
    return t == Tag::Today        ? TagConfirmPanel::GetDayTag()
           : t == Tag::EarlierDay ? TagConfirmPanel::DayTagOf(kWednesday - kDayMs)
                                  : std::string();
  };
  // Both keys are written in every case, so a tick stored by an earlier case cannot change the
  // outcome of this one.
  localStorage::setItem(ShopPanel::FleshKey(true), tag(c.freeTag));
  localStorage::setItem(ShopPanel::FleshKey(false), tag(c.paidTag));
  UiObject screen = OpenShop();
  ASSERT_TRUE(screen.Find("groupNormal/btnFlesh").Click());
  RunFrames(2);
  if (!c.question.empty()) {
    UiObject question = Shown(PANEL_ID::TagConfirmPanel);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->desc, c.question);
    // The key decides which later questions a tick would silence. Free and paid refreshes keep
    // separate keys, so agreeing to free ones never lets paid ones through unasked.
    EXPECT_EQ(Question()->daytag, ShopPanel::FleshKey(c.asksFreeKey));
    EXPECT_EQ(std::make_pair(Question()->strLeft, Question()->strRight),
              std::make_pair(std::string("取消"), std::string("确认")));
    EXPECT_TRUE(ShopSends().empty()) << "nothing before the answer";
    ASSERT_TRUE(question.Find("btnOK").Click());
    RunFrames(2);
  } else {
    // Covers both the refusals and the ticked cases: in neither may the question have appeared.
    EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::TagConfirmPanel));
  }
  EXPECT_EQ(Tips(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
  // Compares the full list, so a second request caused by the same press would fail too. A refresh
  // carries no good and no amount, hence the two zeros.
  EXPECT_EQ(ShopSends(), (c.sends ? Sends{{ShopPacket::DAY_FLASH, 0, 0}} : Sends{}));
}

// The cases come in pairs around a boundary: 5 against 4 diamonds for the eleventh refresh, and 30
// used with and without the bonus. The last ones show that a tick skips only the question and not
// the diamond check, and that it covers neither the other kind of refresh nor another day.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPanelRefresh,
    testing::Values(RefreshCase{"TenthIsFreeWithNoDiamonds", 9, 0, 0, Tag::None, Tag::None, "是否免费刷新资源商店？",
                                true, "", true},
                    RefreshCase{"EleventhCostsFive", 10, 0, 5, Tag::None, Tag::None, "是否花费5钻石刷新资源商店？",
                                false, "", true},
                    RefreshCase{"EleventhShortOfDiamonds", 10, 0, 4, Tag::None, Tag::None, "", false, "钻石不足。",
                                false},
                    RefreshCase{"ThirtiethCosts200", 29, 0, 200, Tag::None, Tag::None, "是否花费200钻石刷新资源商店？",
                                false, "", true},
                    RefreshCase{"ThirtyFirstByTheBonusCosts500", 30, 1, 500, Tag::None, Tag::None,
                                "是否花费500钻石刷新资源商店？", false, "", true},
                    RefreshCase{"AllUsedWhateverTheDiamonds", 30, 0, 1'000'000, Tag::None, Tag::None, "", false,
                                "今日刷新次数不足。", false},
                    RefreshCase{"FreeTickedTodayGoesAtOnce", 0, 0, 0, Tag::Today, Tag::None, "", false, "", true},
                    RefreshCase{"FreeTagDoesNotSkipThePaidQuestion", 10, 0, 5, Tag::Today, Tag::None,
                                "是否花费5钻石刷新资源商店？", false, "", true},
                    RefreshCase{"PaidTagDoesNotSkipTheFreeQuestion", 3, 0, 0, Tag::None, Tag::Today,
                                "是否免费刷新资源商店？", true, "", true},
                    RefreshCase{"PaidTickedTodayGoesAtOnce", 10, 0, 5, Tag::None, Tag::Today, "", false, "", true},
                    RefreshCase{"PaidTickedTodayStillNeedsTheDiamonds", 10, 0, 4, Tag::None, Tag::Today, "", false,
                                "钻石不足。", false},
                    RefreshCase{"AnEarlierDaysTagAsksAgain", 10, 0, 5, Tag::None, Tag::EarlierDay,
                                "是否花费5钻石刷新资源商店？", false, "", true}),
    [](const testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

// The allowance is 30 plus the truncated bonus, 30 + 2 = 32. With 10 used, the next refresh is the
// 11th and costs 5; after the answer reports 17 used, the next is the 18th and costs 50.
TEST_F(ShopPanelTest, TheRefreshCounterAndNextPriceFollowTheShopAnswer) {
  AddGood(101, ShopDefine::DayShop);
  Bonus(AttributeDefine::Shop_JinBiShuaXin_Count, 2.7);  // truncated
  models->shopModel->dayFleshTime = 10;
  UiObject screen = OpenShop();
  EXPECT_EQ(screen.Find("groupNormal/txtFleshNum").Text(), "刷新次数：10/32");
  EXPECT_EQ(screen.Find("groupNormal/txtFreshPrice").Text(), "5");
  // The server's answer, not the press, moves the count.
  Respond(R"({"pd":1052,"a":[101],"b":[],"c":[],"d":[],"e":[],"f":17,"g":[],"h":[],"i":[],"j":[],"k":[],"l":[],)"
          R"("m":[],"n":[]})");
  // The count comes from field f of the answer, which is 17 here.
  RunFrames(2);
  EXPECT_EQ(screen.Find("groupNormal/txtFleshNum").Text(), "刷新次数：17/32");
  EXPECT_EQ(screen.Find("groupNormal/txtFreshPrice").Text(), "50");
}

// ---------------------------------------------------------------------------------------------
// Goods

TEST_F(ShopPanelTest, SevenGoodsMakeThreeRowsTheLastWithOneCell) {
  // Prices follow the id, so the text 2070 on the last cell proves that it was filled from good
  // 207 and not left over from another good.
  for (int32_t id = 201; id <= 207; ++id) AddGood(id, ShopDefine::PVPShop, ResourceType::DROP_JINGJIBI, 10 * id, 9);
  UiObject screen = OpenShop(ShopDefine::PVPShop);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"row 201 202 203", "row 204 205 206", "row 207 0 0"}));
  const std::vector<ShopBar*> bars = Bars<ShopBar>();
  ASSERT_EQ(bars.size(), 3u);
  // The last row still owns three cells; the two without a good must be switched off, not shown
  // blank.
  std::vector<bool> lastRow;
  for (const auto& cell : bars[2]->shopCells) lastRow.push_back(cell.Get() && cell->gameObject()->activeSelf());
  EXPECT_EQ(lastRow, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Cell(207).Find("widgetCost/txtCost").Text(), "2070");
  EXPECT_EQ(Cell(207).Find("widgetNum/txtNum").Text(), "限购:9/9");
  // Recorded from the screen's own output, so it only detects change; the values that matter
  // are pinned above.
  ExpectDump(screen.Find("scrollView"), "features/economy/shop/ShopGridShortRow.txt");
}

TEST_F(ShopPanelTest, TheDailyShopListsTodaysOfferInTableOrder) {
  AddGood(101, ShopDefine::DayShop);
  AddGood(102, ShopDefine::DayShop);
  AddGood(103, ShopDefine::DayShop, 7);  // a cost type no shop currency has
  AddGood(104, ShopDefine::DayShop, ResourceType::DROP_ZUANSHI, 0);
  AddGood(105, ShopDefine::DayShop);
  AddGood(201, ShopDefine::PVPShop);
  // The offer is deliberately out of table order and also names good 201 of another shop. The list
  // should keep the table's order and drop 201, because a daily good must both belong to the shop
  // and be on offer.
  models->shopModel->dayShop = {105, 103, 101, 104, 201};
  UiObject screen = OpenShop();
  EXPECT_EQ(Layout(), (std::vector<std::string>{"row 101 104 105"})) << "102 is not on offer today, 103 unpriced";
  // Exactly one message: the bad cost type is reported once for this build of the list, and the
  // good is left out.
  EXPECT_EQ(log->Count("Config/Shop good 103 of shop 1 has cost type 7"), 1u);
  EXPECT_EQ(Cell(104).Find("widgetCost/txtCost").Text(), "0") << "a good at price 0 is shown free";
}

// One press on a good of the daily shop, where a tick made today skips the purchase dialog.
struct DailyBuyCase {
  const char* name;
  int32_t costType;
  int32_t price;
  // May be null, which stores no key. Any text other than "ZuanShi" selects the gold key.
  const char* ticked;  // the day key ticked today: "ZuanShi", "JinBi" or none
  int64_t held;
  int32_t bought;
  bool sends;
  int32_t dialog;   // the purchase dialog opened; 0 none
  // Must not be null, because the test reads its first character to tell whether a tip is
  // expected.
  const char* tip;  // "" none
};

void PrintTo(const DailyBuyCase& c, std::ostream* os) { *os << c.name; }

class ShopPanelDailyBuy : public ShopPanelTest, public testing::WithParamInterface<DailyBuyCase> {};

// With a matching tick the press goes straight to the limit and balance checks and then sends;
// without one it opens the single purchase dialog and sends nothing.
TEST_P(ShopPanelDailyBuy, ATickedCurrencyBuysOnOnePress) {
  const DailyBuyCase& c = GetParam();
  constexpr int32_t kGood = 101;
  AddGood(kGood, ShopDefine::DayShop, c.costType, c.price, 5);
  models->shopModel->dayShop = {kGood};
  if (c.bought > 0) Bought(&ShopModel::dayList, kGood, c.bought);
  // The same amount goes into three currencies, so the outcome depends on the cost type and the
  // key of the case and not on which balance happens to be filled.
  models->roleVo->zuanshi = static_cast<int32_t>(c.held);
  models->roleVo->jinbi = c.held;
  models->roleVo->datiebi = c.held;
  if (c.ticked)
    localStorage::setItem(ShopBuyPanel::DayKey(std::string(c.ticked) == "ZuanShi" ? ResourceType::DROP_ZUANSHI
                                                                                  : ResourceType::DROP_JINBI),
                          TagConfirmPanel::GetDayTag());
  OpenShop();
  ASSERT_TRUE(Cell(kGood).Click());
  RunFrames(3);
  // Buying on one press always asks for a single piece, even though the good allows five.
  EXPECT_EQ(ShopSends(), (c.sends ? Sends{{ShopPacket::BUY, kGood, 1}} : Sends{}));
  EXPECT_EQ(Tips(), *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
  // Both dialogs are checked, so opening the wrong one fails as well; a case with dialog 0 expects
  // neither of them.
  for (int32_t dialog : {PANEL_ID::ShopBuyPanel, PANEL_ID::ShopBuyPanel2})
    EXPECT_EQ(ui->HadOpenPanel(dialog), dialog == c.dialog) << "dialog " << dialog;
  if (c.dialog == PANEL_ID::ShopBuyPanel) {
    auto* single = ui->GetPanelComponentById<ShopBuyPanel>(PANEL_ID::ShopBuyPanel);
    ASSERT_TRUE(single && single->staticShopVo);
    // The dialog has to know the shop as well as the good, so both are compared.
    EXPECT_EQ(std::make_pair(single->shopType, single->staticShopVo->id), std::make_pair(ShopDefine::DayShop, kGood));
  }
}

// Diamonds have a key of their own, while the gold key also covers the other coin tried here. A
// tick does not lift the other checks: 5 bought of 5 gives the limit tip, and 99 held against a
// price of 100 gives the balance tip. A price of 0 goes through with nothing held.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPanelDailyBuy,
    testing::Values(
        DailyBuyCase{"DiamondsTicked", ResourceType::DROP_ZUANSHI, 100, "ZuanShi", 100, 0, true, 0, ""},
        DailyBuyCase{"GoldTickedDoesNotCoverDiamonds", ResourceType::DROP_ZUANSHI, 100, "JinBi", 100, 0, false,
                     PANEL_ID::ShopBuyPanel, ""},
        DailyBuyCase{"NothingTickedAsks", ResourceType::DROP_JINBI, 100, nullptr, 100, 0, false, PANEL_ID::ShopBuyPanel,
                     ""},
        DailyBuyCase{"GoldKeyCoversOtherCoins", ResourceType::DROP_DATIEBI, 100, "JinBi", 100, 0, true, 0, ""},
        DailyBuyCase{"AtTheLimit", ResourceType::DROP_JINBI, 100, "JinBi", 1000, 5, false, 0, "购买次数不足。"},
        DailyBuyCase{"ShortBalance", ResourceType::DROP_JINBI, 100, "JinBi", 99, 0, false, 0, "金币不足。"},
        DailyBuyCase{"FreeWithNothingHeld", ResourceType::DROP_ZUANSHI, 0, "ZuanShi", 0, 0, true, 0, ""}),
    [](const testing::TestParamInfo<DailyBuyCase>& info) { return std::string(info.param.name); });

// Which of the two purchase dialogs a press opens outside the daily shop.
struct DialogCase {
  const char* name;
  int32_t shopId;
  int32_t buyNum;
  int32_t itemType;
  double bonus;  // exhibit attribute 114
  int32_t dialog;
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class ShopPanelDialog : public ShopPanelTest, public testing::WithParamInterface<DialogCase> {};

// The choice depends on how many can be bought and on what is sold. A limit of one, or a reward
// that is an exhibit or a hero, opens ShopBuyPanel; other goods with a higher limit open
// ShopBuyPanel2.
TEST_P(ShopPanelDialog, OtherShopsOpenTheDialogByLimitAndReward) {
  const DialogCase& c = GetParam();
  constexpr int32_t kGood = 301;
  StaticShopVo& good = AddGood(kGood, c.shopId, ResourceType::DROP_JINGJIBI, 10, c.buyNum);
  // Replaces the default gold reward through the reference into the pool, before the screen reads
  // the table.
  good.item = DropVo(c.itemType, 1, 1);
  if (c.bonus != 0) Bonus(AttributeDefine::Shop_BuyItem_Count, c.bonus);
  OpenShop(c.shopId);
  ASSERT_TRUE(Cell(kGood).Click());
  Shown(c.dialog);
  const int32_t other = c.dialog == PANEL_ID::ShopBuyPanel ? PANEL_ID::ShopBuyPanel2 : PANEL_ID::ShopBuyPanel;
  EXPECT_FALSE(ui->HadOpenPanel(other));
  EXPECT_TRUE(ShopSends().empty());
}

// The bonus counts before the choice is made: in the ShenYuan shop 1 + 1 = 2 opens ShopBuyPanel2,
// while the GongHui shop ignores the bonus, stays at 1 and opens ShopBuyPanel.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPanelDialog,
    testing::Values(DialogCase{"PlainGoodsOfLimitFive", ShopDefine::PVPShop, 5, ResourceType::DROP_JINBI, 0,
                               PANEL_ID::ShopBuyPanel2},
                    DialogCase{"LimitOne", ShopDefine::PVPShop, 1, ResourceType::DROP_JINBI, 0, PANEL_ID::ShopBuyPanel},
                    DialogCase{"TheBonusMakesLimitOneTwo", ShopDefine::ShenYuanShop, 1, ResourceType::DROP_JINBI, 1,
                               PANEL_ID::ShopBuyPanel2},
                    DialogCase{"TheGuildTakesNoBonus", ShopDefine::GongHuiShop, 1, ResourceType::DROP_JINBI, 1,
                               PANEL_ID::ShopBuyPanel},
                    DialogCase{"AnExhibit", ShopDefine::PVPShop, 5, DropItem::kExhibitType, 0, PANEL_ID::ShopBuyPanel},
                    DialogCase{"AHero", ShopDefine::PVPShop, 5, DropItem::kHeroType, 0, PANEL_ID::ShopBuyPanel}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

// The inputs of one cell and what its limit text, badges and background should show.
struct CellCase {
  const char* name;
  int32_t shopId;
  int32_t costType;
  int32_t buyNum;
  int32_t sale;
  double bonus;  // exhibit attribute 114
  int32_t bought;
  // Reads as what is left over the raised limit, not as what was bought.
  std::string num;  // the limit text
  bool numShown;
  bool biMai;
  bool saleShown;
  // Left empty and not compared when no discount is expected.
  std::string saleText;  // checked when shown
  bool grey;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class ShopPanelCell : public ShopPanelTest, public testing::WithParamInterface<CellCase> {};

// The limit text is compared even in the daily shop, where its widget is hidden, so the text and
// its visibility are checked separately.
TEST_P(ShopPanelCell, ShowsTheLimitBadgesAndGrey) {
  const CellCase& c = GetParam();
  constexpr int32_t kGood = 401;
  StaticShopVo& good = AddGood(kGood, c.shopId, c.costType, 50, c.buyNum);
  good.sale = c.sale;
  // Only the daily shop needs the good in today's offer; setting it for the other shops does no
  // harm to their lists.
  models->shopModel->dayShop = {kGood};
  if (c.bonus != 0) Bonus(AttributeDefine::Shop_BuyItem_Count, c.bonus);
  if (c.bought > 0)
    Bought(c.shopId == ShopDefine::DayShop ? &ShopModel::dayList : &ShopModel::monthList, kGood, c.bought);
  OpenShop(c.shopId);
  UiObject cell = Cell(kGood);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell.Find("widgetNum/txtNum").Text(), c.num);
  EXPECT_EQ(cell.Find("widgetNum").Active(), c.numShown);
  EXPECT_EQ(cell.Find("objBiMai").Active(), c.biMai);
  EXPECT_EQ(cell.Find("objSale").Active(), c.saleShown);
  if (c.saleShown) {
    EXPECT_EQ(cell.Find("objSale/txtSale").Text(), c.saleText);
  }
  // The background sprite carries the sold-out state through its colour, and black at full alpha
  // is what counts as grey here.
  const Ui::Sprite* back = CellOf(kGood)->imgColor.Get();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->color == (Engine::Color{0, 0, 0, 1}), c.grey);
}

// Worked numbers: 5 + 2 = 7 with 7 bought gives 0/7 and a grey cell, 7 - 3 = 4 gives 4/7 in the
// ShenYuan shop, and the GongHui shop ignores the bonus and gives 2/5. A limit of 9999 reads as
// unlimited whatever was bought. The discount is the sale divided by ten, without a trailing zero:
// 85 gives 8.5 and 80 gives 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPanelCell,
    testing::Values(CellCase{"Unlimited", ShopDefine::PVPShop, ResourceType::DROP_JINGJIBI, 9999, 100, 0, 3,
                             "限购:无限", true, false, false, "", false},
                    CellCase{"BonusCountedAndAllBought", ShopDefine::PVPShop, ResourceType::DROP_JINGJIBI, 5, 100, 2, 7,
                             "限购:0/7", true, false, false, "", true},
                    CellCase{"OneLeftIsNotGrey", ShopDefine::PVPShop, ResourceType::DROP_JINGJIBI, 5, 100, 0, 4,
                             "限购:1/5", true, false, false, "", false},
                    CellCase{"AbyssTakesTheBonus", ShopDefine::ShenYuanShop, ResourceType::DROP_SHENYUANBI, 5, 100, 2,
                             3, "限购:4/7", true, false, false, "", false},
                    CellCase{"GuildTakesNone", ShopDefine::GongHuiShop, ResourceType::DROP_GONGHUIBI, 5, 100, 2, 3,
                             "限购:2/5", true, false, false, "", false},
                    CellCase{"DailyDiamondDiscount", ShopDefine::DayShop, ResourceType::DROP_ZUANSHI, 5, 85, 0, 0,
                             "限购:5/5", false, false, true, "8.5", false},
                    CellCase{"DailyDiamondWholeTenths", ShopDefine::DayShop, ResourceType::DROP_ZUANSHI, 5, 80, 0, 0,
                             "限购:5/5", false, false, true, "8", false},
                    CellCase{"DailyDiamondFullPrice", ShopDefine::DayShop, ResourceType::DROP_ZUANSHI, 5, 100, 0, 0,
                             "限购:5/5", false, false, false, "", false},
                    CellCase{"DailyGoldMustBuy", ShopDefine::DayShop, ResourceType::DROP_JINBI, 1, 100, 0, 1,
                             "限购:0/1", false, true, false, "", true}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

class ShopPanelIconTest : public ShopPanelTest {
 protected:
  // Set in the constructor because SetUp registers the textures before the asset system starts.
  ShopPanelIconTest() { textures = {"PicRes/itemIcon/icon_jingjibi.tex"}; }
};

TEST_F(ShopPanelIconTest, TheCellShowsTheIconOfItsCurrency) {
  AddGood(201, ShopDefine::PVPShop, ResourceType::DROP_JINGJIBI);
  OpenShop(ShopDefine::PVPShop);
  // The icon arrives some frames after the cell, so the test waits for a texture name and looks
  // the cell up again each time.
  ASSERT_TRUE(RunUntil([&] {
    ShopCell* cell = CellOf(201);
    return cell && !cell->imgCost->mainTexture.empty();
  }));
  // The cell names the texture without the .tex extension under which the file was registered.
  EXPECT_EQ(CellOf(201)->imgCost->mainTexture, "PicRes/itemIcon/icon_jingjibi");
  EXPECT_FALSE(CellOf(201)->assetHandles.handles().empty()) << "the cell holds the icon";
}

TEST_F(ShopPanelTest, TheCellsBackgroundFollowsTheRewardsQuality) {
  // The quality is not part of the good: it is looked up through the reward's item record, so this
  // test needs an item table as well.
  tables->staticItemPool = std::make_shared<StaticItemPool>();
  const std::pair<int32_t, const char*> qualities[] = {
      {0, "SD_06b"}, {1, "SD_06c"}, {2, "SD_06d"}, {3, "SD_06e"}, {4, ""}};  // another quality leaves it
  int32_t id = 201;
  for (const auto& [quality, back] : qualities) {
    StaticItemVo item;
    item.recordId = 9000 + quality, item.color = quality, item.name = "道具", item.icon = "i";
    tables->staticItemPool->datapool.push_back(item);
    AddGood(id++, ShopDefine::PVPShop, ResourceType::DROP_JINGJIBI).item =
        DropVo(DropItem::kItemType, 9000 + quality, 1);
  }
  OpenShop(ShopDefine::PVPShop);
  // Goods were numbered from 201 in the order of the qualities, so a second walk from the same
  // start pairs each cell with its quality.
  id = 201;
  for (const auto& [quality, back] : qualities) {
    ShopCell* cell = CellOf(id++);
    ASSERT_NE(cell, nullptr) << "quality " << quality;
    EXPECT_EQ(cell->imgColor->spriteName, back) << "quality " << quality;
  }
}

// The extra purchases live in a static that the panel sets on each tab change, so the test checks
// it after every press and once more after the screen has closed.
TEST_F(ShopPanelTest, TheArenaAndAbyssTabsRaiseLimitsByTheBonusUntilTheScreenCloses) {
  Bonus(AttributeDefine::Shop_BuyItem_Count, 3.9);  // truncated
  std::vector<bool> homeCityHidden;
  const auto listener = CallBackFunctionWithObject::Named(
      nullptr, "test.OnHomecityHide", [&](const Payload& p) { homeCityHidden.push_back(p.AsBool()); });
  // The listener writes to a local vector by reference, so the same object must be removed before
  // the test ends.
  EventCenter::instance().AddListener(GameEventTypeDefine::OnHomecityHide, listener);
  UiObject screen = OpenShop();
  // Opening raises the event once with true; closing adds a single false at the end.
  EXPECT_EQ(homeCityHidden, std::vector<bool>{true});
  // The order goes back and forth between shops with and without the bonus. A value that was added
  // up and not set afresh would show 6 on the second visit to the ShenYuan shop.
  const std::pair<int32_t, int32_t> tabs[] = {{ShopDefine::PVPShop, 3},      {ShopDefine::GongHuiShop, 0},
                                              {ShopDefine::ShenYuanShop, 3}, {ShopDefine::BAOSHIShop, 0},
                                              {ShopDefine::ShenYuanShop, 3}, {ShopDefine::DayShop, 0},
                                              {ShopDefine::PVPShop, 3}};
  for (const auto& [shop, extra] : tabs) {
    ASSERT_TRUE(screen.Find("selectGroup/btn" + std::to_string(shop)).Click()) << "tab " << shop;
    RunFrames(1);
    EXPECT_EQ(Panel()->nowSelect, shop);
    EXPECT_EQ(ShopLimits::xianGouNumUp, extra) << "tab " << shop;
  }
  EXPECT_TRUE(screen.Find("groupPVP").Active());
  EXPECT_FALSE(screen.Find("groupNormal").Active());
  ui->DestroyInt(PANEL_ID::ShopPanel);
  RunFrames(3);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShopPanel));
  EXPECT_EQ(ShopLimits::xianGouNumUp, 0) << "other shop screens count with no extra purchases";
  EXPECT_EQ(homeCityHidden, (std::vector<bool>{true, false}));
  EventCenter::instance().RemoveListener(GameEventTypeDefine::OnHomecityHide, listener);
}

TEST_F(ShopPanelTest, AShopAnswerKeepsThePlayersPlaceATabChangeStartsAtTheTop) {
  // Fifteen goods make five rows in each shop, enough for the list to scroll by the 300 used
  // below.
  for (int32_t id = 201; id <= 215; ++id) AddGood(id, ShopDefine::PVPShop, ResourceType::DROP_JINGJIBI);
  for (int32_t id = 401; id <= 415; ++id) AddGood(id, ShopDefine::ShenYuanShop, ResourceType::DROP_SHENYUANBI);
  UiObject screen = OpenShop(ShopDefine::PVPShop);
  Panel()->scrollView->MoveToOffset({0, -300});
  RunFrames(5);
  // A precondition: if the list had not moved, the next check could not tell a kept position from
  // a reset one.
  ASSERT_FLOAT_EQ(Panel()->scrollView->panel->clipOffset().y, -300) << "the list moved";
  // The payload is empty and the models are unchanged, so the event does nothing but make the
  // screen rebuild its list.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP, Payload());
  RunFrames(5);
  EXPECT_FLOAT_EQ(Panel()->scrollView->panel->clipOffset().y, -300) << "rebuilt where the player was";
  ASSERT_TRUE(screen.Find("selectGroup/btn4").Click());
  RunFrames(5);
  EXPECT_FLOAT_EQ(Panel()->scrollView->panel->clipOffset().y, 0);
  // Confirms that the offset of 0 belongs to the new shop's list and not to the old one moved
  // back.
  EXPECT_EQ(Layout().front(), "row 401 402 403");
}

// The level gate sits on the tab button only; InitType does not pass through it and shows the shop
// all the same.
TEST_F(ShopPanelTest, BelowTheGemShopsLevelItsTabIsDisabledYetInitTypeShowsIt) {
  models->roleVo->level = 25;
  AddGood(1501, ShopDefine::BAOSHIShop).shuaxinType = 1;
  UiObject screen = OpenShop(ShopDefine::BAOSHIShop);
  // The groups without goods still have their headers.
  EXPECT_EQ(Layout(), (std::vector<std::string>{"header 1", "row 1501 0 0", "header 2", "header 3"}));
  EXPECT_TRUE(screen.Find("groupBaoShi").Active());
  auto* gemTab = screen.Find("selectGroup/btn15").get()->GetComponent<SelectBtn>();
  ASSERT_NE(gemTab, nullptr);
  EXPECT_FALSE(gemTab->Enable());
  // Away and back: the disabled tab tells why and stays where it was.
  ASSERT_TRUE(screen.Find("selectGroup/btn1").Click());
  ASSERT_TRUE(screen.Find("selectGroup/btn15").Click());
  RunFrames(2);
  // The press on btn1 moved to the daily shop, and the refused press on btn15 must leave it there.
  EXPECT_EQ(Panel()->nowSelect, ShopDefine::DayShop);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"主角黄金1阶开放宝石商店"}));
}

TEST_F(ShopPanelTest, AtTheGemShopsLevelItsTabIsEnabled) {
  // The lowest level that enables the tab; the test above uses 25, one below it.
  models->roleVo->level = 26;
  AddGood(1501, ShopDefine::BAOSHIShop).shuaxinType = 1;
  UiObject screen = OpenShop(ShopDefine::BAOSHIShop);
  auto* gemTab = screen.Find("selectGroup/btn15").get()->GetComponent<SelectBtn>();
  ASSERT_NE(gemTab, nullptr);
  EXPECT_TRUE(gemTab->Enable());
}

TEST_F(ShopPanelTest, InitTypeAndInitChooseTheShopAnUnknownOneShowsTheDailyShop) {
  AddGood(101, ShopDefine::DayShop);
  AddGood(401, ShopDefine::ShenYuanShop);
  // The good exists in the table although its shop has no tab on this screen, so the fallback
  // below is caused by the tab and not by an empty shop.
  AddGood(601, ShopDefine::DaZaoShop);
  models->shopModel->dayShop = {101};
  struct Case {
    bool init;  // Init, else InitType
    int32_t id;
    int32_t shown;
    std::string layout;
    // Must not be null, because the loop reads its first character to decide whether a message is
    // expected.
    const char* logged;  // "" none
  };
  const Case cases[] = {
      {true, ShopDefine::ShenYuanShop, ShopDefine::ShenYuanShop, "row 401 0 0", ""},
      {false, ShopDefine::DaZaoShop, ShopDefine::DayShop, "row 101 0 0", "ShopPanel.InitType: shop 6 has no tab here"},
      {true, 0, ShopDefine::DayShop, "row 101 0 0", "ShopPanel.Init: shop 0 has no tab here"},
  };
  // All cases share one UI manager, so each one destroys its screen at the end and the next starts
  // from a newly created panel.
  for (const Case& c : cases) {
    SCOPED_TRACE((c.init ? "Init(" : "InitType(") + std::to_string(c.id) + ")");
    ui->CreateAsync(PANEL_ID::ShopPanel, [c](Engine::GameObject* go) {
      auto* panel = go ? go->GetComponent<ShopPanel>() : nullptr;
      if (!panel) return;
      if (c.init)
        panel->Init(c.id);
      else
        panel->InitType(c.id);
    });
    UiObject screen = Shown(PANEL_ID::ShopPanel);
    RunFrames(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->nowSelect, c.shown);
    EXPECT_EQ(Layout(), std::vector<std::string>{c.layout});
    EXPECT_TRUE(screen.Find(c.shown == ShopDefine::ShenYuanShop ? "groupShenYuan" : "groupNormal").Active());
    if (*c.logged) {
      EXPECT_EQ(log->Count(c.logged), 1u);
    }
    ui->DestroyInt(PANEL_ID::ShopPanel);
    RunFrames(3);
  }
}

TEST_F(ShopPanelTest, TheGoalGuidesGoodChoosesItsShopAndComesFirst) {
  AddGood(201, ShopDefine::PVPShop);
  AddGood(401, ShopDefine::ShenYuanShop);
  AddGood(402, ShopDefine::ShenYuanShop);
  AddGood(403, ShopDefine::ShenYuanShop);
  // Kept out of the normal list; further down it also serves as a guide good that must be refused.
  AddGood(404, ShopDefine::ShenYuanShop, 7);  // a cost type no shop currency has
  // The hook below reads this variable by reference, so changing it later changes the guide's good
  // without filling the slot again.
  int32_t guideGood = 402;
  // Answers for guide 9 and index 1 only; any other question gets -1, which stands for no good.
  VEYRUN_HOTFIX_FILL(&MuBiaoGuidePanel::GetParam,
                     [&guideGood](int32_t guide, int32_t index) { return guide == 9 && index == 1 ? guideGood : -1; });
  UiObject screen = OpenShop();
  EXPECT_EQ(Panel()->nowSelect, ShopDefine::ShenYuanShop);
  // The guide's good moves to the front and the others keep their table order; it is not listed a
  // second time in its old place.
  EXPECT_EQ(Layout(), (std::vector<std::string>{"row 402 401 403"}));
  ASSERT_TRUE(screen.Find("selectGroup/btn2").Click());
  RunFrames(2);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"row 402 201 0"})) << "first also in another shop's list";
  // A guide good that cannot be offered is not put first either.
  const std::string unpriced = "Config/Shop good 404 of shop 4 has cost type 7";
  // Listing shop 4 has already logged this message, so the test compares the growth of the count
  // and not its total.
  const size_t before = log->Count(unpriced);
  guideGood = 404;
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_SHOP, Payload());
  // Read directly after the event with no frame in between: the records are rebuilt while the
  // event is handled. Shop 2 is showing, so the message counted next comes from checking the
  // guide's good, not from listing shop 4.
  EXPECT_EQ(Layout(), (std::vector<std::string>{"row 201 0 0"}));
  EXPECT_EQ(log->Count(unpriced), before + 1);
}

// Goods are grouped by shuaxinType and not by their place in the table, and each group starts its
// own row. The five goods of group 3 therefore fill one row of three and one of two, after the
// headers of groups 1 and 2.
TEST_F(ShopPanelTest, TheGemShopGroupsByPeriodAndEveryGroupKeepsItsHeader) {
  AddGood(1501, ShopDefine::BAOSHIShop).shuaxinType = 3;
  AddGood(1502, ShopDefine::BAOSHIShop).shuaxinType = 1;
  AddGood(1503, ShopDefine::BAOSHIShop).shuaxinType = 4;  // no group
  AddGood(1504, ShopDefine::BAOSHIShop).shuaxinType = 3;
  for (int32_t id = 1505; id <= 1507; ++id) AddGood(id, ShopDefine::BAOSHIShop).shuaxinType = 3;
  UiObject screen = OpenShop(ShopDefine::BAOSHIShop);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"header 1", "row 1502 0 0", "header 2", "header 3",
                                                "row 1501 1504 1505", "row 1506 1507 0"}));
  std::vector<std::pair<std::string, int64_t>> headers;
  for (ShopXianGouMenuBar* bar : Bars<ShopXianGouMenuBar>()) {
    headers.emplace_back(bar->txtTitle->text, bar->targetTime);
    // The text is compared through the same formatter that the bar uses, so it only proves that
    // text and target agree; the target times themselves are pinned below.
    EXPECT_EQ(bar->txtCountDown->text, AITool::GetCountDownString5(bar->targetTime) + "后重置");
  }
  // From Wednesday 15 January 2025, 10:00 at UTC+8: Thursday 00:00, Monday the 20th 00:00 and
  // 15 February 00:00.
  EXPECT_EQ(headers, (std::vector<std::pair<std::string, int64_t>>{
                         {"每日限购", 1736956800000}, {"每周限购", 1737302400000}, {"每月限购", 1739548800000}}));
}

// The function takes the time as an argument, so this test needs neither a screen nor a clock.
TEST(ShopXianGouMenuBarResetTime, CountsToTheNextPeriodAtUtc8) {
  struct Case {
    const char* when;
    int32_t group;
    int64_t now;
    int64_t reset;
  };
  // Resets fall at midnight in UTC+8. From Wednesday 10:00 the next day is 14 hours away,
  // 50,400,000 ms, which gives 1736956800000. The two cases around Sunday midnight fail if the
  // weekday is taken in UTC. The monthly group keeps the day of the month and falls back to the
  // month's last day where it is too short. An unknown group gives 0.
  const Case cases[] = {
      {"Wednesday 10:00 to Thursday", 1, 1736906400000, 1736956800000},
      {"Wednesday to the coming Monday", 2, 1736906400000, 1737302400000},
      {"Sunday 23:30 (Sunday in UTC too) to the next day's Monday", 2, 1737300600000, 1737302400000},
      {"Monday 00:30 (still Sunday in UTC) to the Monday a week later", 2, 1737304200000, 1737907200000},
      {"15 January to 15 February", 3, 1736906400000, 1739548800000},
      {"31 January to the last day of February", 3, 1738288800000, 1740672000000},
      {"31 January of a leap year to 29 February", 3, 1706666400000, 1709136000000},
      {"15 November to 15 December", 3, 1731636000000, 1734192000000},
      {"15 December to 15 January of the next year", 3, 1765756800000, 1768406400000},
      {"no such group", 4, 1736906400000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ShopXianGouMenuBar::ResetTime(c.group, c.now), c.reset) << c.when;
}

TEST_F(ShopPanelTest, AJumpWithATabReachesTheScreenThroughTheInstalledSetUp) {
  AddGood(201, ShopDefine::PVPShop);
  AddGood(401, ShopDefine::ShenYuanShop);
  ShopJumpSetUpSeam::standIn().calls.clear();
  JumpTool::Jump(4, ShopDefine::PVPShop);
  UiObject screen = Shown(PANEL_ID::ShopPanel);
  RunFrames(2);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->nowSelect, ShopDefine::PVPShop);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"row 201 0 0"}));
  EXPECT_TRUE(ShopJumpSetUpSeam::standIn().calls.empty());
  // A jump while the screen is open switches its tab.
  JumpTool::Jump(4, ShopDefine::ShenYuanShop);
  RunFrames(2);
  EXPECT_EQ(Panel()->nowSelect, ShopDefine::ShenYuanShop);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"row 401 0 0"}));
  EXPECT_TRUE(screen.Find("groupShenYuan").Active());
  // The tab buttons keep a selection of their own, which has to follow a change that did not come
  // from a press.
  EXPECT_EQ(Panel()->selectGroup->nowSelect, ShopDefine::ShenYuanShop);
  ui->DestroyInt(PANEL_ID::ShopPanel);
  RunFrames(3);
  features.End();
  ShopJumpSetUpSeam::Get().InitType(nullptr, 3);
  EXPECT_EQ(ShopJumpSetUpSeam::standIn().calls, (std::vector<std::string>{"InitType(3)"}));
}

// Large amounts are cut to a whole unit: 123,456,789 becomes 1亿 and 120,000 becomes 12万, while
// 99,999 is still written in full.
TEST_F(ShopPanelTest, TheCurrenciesShowInTheCompactFormAndFollowTheRole) {
  models->roleVo->jinbi = 123'456'789;
  models->roleVo->zuanshi = 99'999;
  models->roleVo->jingjibi = 120'000;
  models->roleVo->shenyuanbi = 7;
  UiObject screen = OpenShop();
  EXPECT_EQ(screen.Find("txtJinBi").Text(), "1亿");
  EXPECT_EQ(screen.Find("txtZuanShi").Text(), "99999");
  EXPECT_EQ(screen.Find("txtJingJiBi").Text(), "12万");
  EXPECT_EQ(screen.Find("txtShenYuanBi").Text(), "7");
  models->roleVo->shenyuanbi = 8;
  // The payload is empty, so the new amount can only come from the role model, which the panel
  // reads again when this event arrives.
  EventCenter::instance().CallEvent(Opcodes::RESPONSE_ROLE_INFO, Payload());
  EXPECT_EQ(screen.Find("txtShenYuanBi").Text(), "8");
}

// ---------------------------------------------------------------------------------------------
// Over the socket: the screen changes nothing itself, the server's answers redraw it.

class ShopPanelServerTest : public ShopPanelTest {
 protected:
  // Has to happen before SetUp reads the flag, so that the requests travel over the link to the
  // scripted server.
  ShopPanelServerTest() { captureSends = false; }
  void SetUp() override {
    ShopPanelTest::SetUp();
    // The handler keeps no state: a reply depends only on the request's operation and describes
    // the whole shop, and other packets get an empty reply.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_SHOP) return reply;
      const int operate = j.value("operate", -1);
      // A new offer after a refresh; the whole limit of the good bought after a purchase.
      if (operate == ShopPacket::DAY_FLASH)
        reply.texts.push_back(R"({"pd":1052,"a":[103,104],"b":[],"c":[],"d":[],"e":[],"f":1,"g":[],"h":[],)"
                              R"("i":[],"j":[],"k":[],"l":[],"m":[],"n":[]})");
      else if (operate == ShopPacket::BUY)
        reply.texts.push_back(R"({"pd":1052,"a":[103,104],"b":[)" + std::to_string(j.value("id", 0)) +
                              R"(],"c":[5],"d":[],"e":[],"f":1,"g":[],"h":[],"i":[],"j":[],"k":[],"l":[],"m":[],)"
                              R"("n":[]})");
      return reply;
    });
  }
  void TearDown() override {
    // The server goes first, while the layers that the client side runs on are still installed.
    server.reset();
    ShopPanelTest::TearDown();
  }
  // Lists the operations in the order the server received them, so a test can check that a press
  // sent its request once and in turn. Packets other than shop requests are left out.
  std::vector<int> Operates() const {
    std::vector<int> out;
    for (const std::string& text : server->Received(0)) {
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_SHOP) out.push_back(j.value("operate", -1));
    }
    return out;
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(ShopPanelServerTest, ARefreshAndAPurchaseShowWhatTheServerAnswers) {
  // All four goods are in the table, but only two are on offer at first; the other two appear only
  // through the server's answer.
  for (int32_t id = 101; id <= 104; ++id) AddGood(id, ShopDefine::DayShop, ResourceType::DROP_JINBI, 100, 5);
  models->shopModel->dayShop = {101, 102};
  models->roleVo->jinbi = 1000;
  // Both questions are ticked for today, so one click on the refresh button and one on a cell send
  // their requests with no dialog in between.
  localStorage::setItem(ShopPanel::FleshKey(true), TagConfirmPanel::GetDayTag());
  localStorage::setItem(ShopBuyPanel::DayKey(ResourceType::DROP_JINBI), TagConfirmPanel::GetDayTag());
  LinkTo(*server);
  UiObject screen = OpenShop();
  ASSERT_EQ(Layout(), (std::vector<std::string>{"row 101 102 0"}));

  ASSERT_TRUE(screen.Find("groupNormal/btnFlesh").Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return Layout() == std::vector<std::string>{"row 103 104 0"}; }));
  EXPECT_EQ(screen.Find("groupNormal/txtFleshNum").Text(), "刷新次数：1/30");

  // Layout reads the records, which can be ready before their bars, so the test waits for the cell
  // itself before pressing it.
  ASSERT_TRUE(RunUntil([&] { return CellOf(103) != nullptr; }));
  ASSERT_TRUE(Cell(103).Click());
  // The press asks for one piece, but the scripted answer counts five as bought. Reaching 5 - 5 =
  // 0 therefore proves that the cell follows the server and not the amount requested.
  ASSERT_TRUE(EntryTest::RunUntil([&] {
    ShopCell* cell = CellOf(103);
    return cell && cell->Remaining() == 0;
  }));
  EXPECT_EQ(CellOf(103)->imgColor->color, (Engine::Color{0, 0, 0, 1})) << "greyed once the server counts all five";
  // The other good was not named in the answer and keeps its whole limit.
  EXPECT_EQ(CellOf(104)->Remaining(), 5);
  EXPECT_EQ(Operates(), (std::vector<int>{ShopPacket::DAY_FLASH, ShopPacket::BUY}));
  EXPECT_EQ(models->roleVo->jinbi, 1000) << "the client takes no coins itself";
}

}  // namespace
}  // namespace Veyrun::Testing
