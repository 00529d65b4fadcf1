// The raid's attack and summon purchases: both prices for the count, the count kept within one
// and the most, the crystal recharge pointed at on a shortfall, and payment in one currency.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/ResponseSuccessData.h"
#include "features/FeaturesInstall.h"
#include "features/pve/boss_raid/ShouLingZhanZhanDouBuyPanel.h"
#include "features/pve/boss_raid/ShouLingZhanZhaoHuanBuyPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/ShouLingZhanModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Controls.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::Testing {
namespace {

// The request's own keys: the envelope every packet carries is left out.
Json ProtocolKeys(Json packet) {
  // The packet arrives by value, so erasing here leaves the caller's copy whole. Erasing a key an
  // object lacks does nothing, but a value that is not an object would throw, which is why
  // RaidSends checks is_object first.
  for (const char* key : {"pIn", "keyTime", "key", "gId", "gBtn", "fList", "sList", "seed"}) packet.erase(key);
  return packet;
}

// The screen manager builds the guide panel itself, so the test cannot hand it a list to fill.
// This shared one takes its place: pairs of the text shown and the button pointed at. The
// transforms are not owned and die with their screen, so SetUp and TearDown both empty the list.
std::vector<std::pair<std::string, Engine::Transform*>>& RaidBuyPointers() {
  static std::vector<std::pair<std::string, Engine::Transform*>> pointers;
  return pointers;
}

// Registered under the real guide panel's id, it records what it is asked to point at and draws
// nothing. The position argument is dropped; the tests compare the target transform instead.
class RaidBuyPointerStandIn final : public MuBiaoGuidePanelBase {
 public:
  void Create(Engine::Transform* button, Engine::Vector3, const std::string& text) override {
    RaidBuyPointers().emplace_back(text, button);
  }
};

constexpr int32_t kAttacks = PANEL_ID::ShouLingZhanZhanDouBuyPanel;
constexpr int32_t kSummons = PANEL_ID::ShouLingZhanZhaoHuanBuyPanel;

// Installs the models, the features and a small recharge table for both purchase screens. SetUp
// leaves the screens closed and the managers unmade, so a test can still change model values or
// tables before it calls Start.
class ShouLingZhanBuyPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RaidBuyPointers().clear();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->tipData = std::make_shared<ResponseSuccessData>();
    // A borrowed pointer into the pool, valid until the model layer ends in TearDown.
    models = DataPool::instance->models.get();
    features = Features::Install();
    tables = std::make_unique<StaticDataPool>();
    // The offers give 4, 5, 10, 15, 20 and 25 crystals (bought and given on top).
    auto recharges = std::make_shared<StaticChongZhiJieJingPool>();
    const int32_t bought[] = {4, 3, 8, 12, 15, 20};
    const int32_t given[] = {0, 2, 2, 3, 5, 5};
    // Ids run from 1 while the arrays run from 0. Row 4, for example, takes 12 bought and 3 given,
    // 15 in total, and belongs to the bar named bar3.
    for (int32_t id = 1; id <= 6; ++id) {
      StaticChongZhiJieJingVo row;
      row.id = id, row.jiejing = bought[id - 1], row.zensong = given[id - 1];
      recharges->datapool.push_back(row);
    }
    // The pool is held by shared pointer, so a test can put another table in its place before it
    // opens a screen, as the missing-row test does.
    tables->staticChongZhiJieJingPool = recharges;
    UsePrefab(PathOf(kAttacks));
    UsePrefab(PathOf(kSummons));
    AddPublicPanels();
    AddScreen(PANEL_ID::MuBiaoGuidePanel,
              ScreenBuilder<RaidBuyPointerStandIn>(
                  {.name = "MuBiaoGuidePanel", .intPanelId = PANEL_ID::MuBiaoGuidePanel, .useDestroyTween = false}));
  }
  // The recorded transforms are forgotten before the screens go. The features then end before the
  // tables and the models they were installed on top of.
  void TearDown() override {
    RaidBuyPointers().clear();
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }
  // Kept apart from SetUp so that the model can be filled first. CaptureSends comes before any
  // screen is opened, so that sent holds what the screens send.
  void Start() {
    StartAssets(true);
    CreateManager();
    CreateSceneManager();
    CaptureSends();
    RunFrames(1);
  }
  ShouLingZhanModel& Raid() { return *models->shouLingZhanModel; }
  // A failed ASSERT leaves just this helper, not the test that called it; the test then goes on
  // with the count unchanged and fails on its own expectations.
  static void Enter(const UiObject& screen, const std::string& text) {
    auto* input = screen.Find("inputNum").get()->GetComponent<Ui::Input>();
    ASSERT_NE(input, nullptr);
    input->Set(text);
  }
  // The two prices and the count of the open screen.
  struct Shown {
    // The defaulted comparison lets a test check the count and both prices in one EXPECT_EQ. The
    // value returned for a screen that is not open is all zeros, which no case expects because the
    // smallest count is 1.
    int32_t count;
    int64_t crystals, diamonds;
    bool operator==(const Shown&) const = default;
  };
  // Reads the fields of the panel and also checks that the two cost rows agree with them, so a
  // price computed rightly but shown wrongly still fails.
  template <class P>
  Shown Prices(int32_t id) {
    auto* panel = ui->GetPanelComponentById<P>(id);
    if (!panel) return {};
    // The cost rows show what the fields hold.
    const auto& zuanShi = panel->needZuanShi->drops;
    const auto& jieJing = panel->needJieJing->drops;
    EXPECT_EQ(zuanShi.size(), 1u);
    EXPECT_EQ(jieJing.size(), 1u);
    // EXPECT_EQ does not stop the function, so the sizes are tested again before element 0 is read
    // from a list that may be empty.
    if (zuanShi.size() == 1 && jieJing.size() == 1) {
      EXPECT_EQ(zuanShi[0].itemType, 3);
      EXPECT_EQ(zuanShi[0].itemNum, panel->finalPriceZuanShi);
      EXPECT_EQ(jieJing[0].itemType, 99);
      EXPECT_EQ(jieJing[0].itemNum, panel->finalPriceJieJing);
    }
    return {panel->buyNum, panel->finalPriceJieJing, panel->finalPriceZuanShi};
  }
  // The two screens are separate component types, so the id has to choose the template argument at
  // run time.
  Shown PricesOf(int32_t id) {
    return id == kAttacks ? Prices<ShouLingZhanZhanDouBuyPanel>(id) : Prices<ShouLingZhanZhaoHuanBuyPanel>(id);
  }
  // The raid requests sent, whole.
  std::vector<Json> RaidSends() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // With exceptions turned off, text that does not parse gives a discarded value, which is not
      // an object. The is_object test must stay in front of value(), which throws on anything
      // else.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 71) out.push_back(ProtocolKeys(std::move(packet)));
    }
    return out;
  }
  // The index of the one shown recharge bar, -1 for none, -2 for several.
  static int ShownBar(const UiObject& screen) {
    // The first shown bar stores its index and a second one turns that into -2. A third finds -2
    // rather than -1 and leaves it there.
    int shown = -1;
    for (int i = 0; i < 6; ++i)
      if (screen.Find("groupJieJing/bars/grid/bar" + std::to_string(i)).get()->activeSelf())
        shown = shown == -1 ? i : -2;
    return shown;
  }

  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

TEST_F(ShouLingZhanBuyPanelTest, BothPricesFollowTheCountWithinTheMost) {
  // Far more crystals than the dearest case needs (30), so no case here runs into a shortfall.
  models->roleVo->weimianjiejing = 100000;
  struct Case {
    const char* name;
    int32_t screen;
    int32_t summonsHeld;
    const char* typed;
    Shown shown;
  };
  // An attack costs 3 crystals or 100 diamonds and a summon 6 or 200. Attacks stop at ten; summons
  // stop at five less those held, so 99 typed with three held becomes 2, for 12 crystals or 400
  // diamonds. Zero, negative numbers and text that is no number become 1, while a number too long
  // for 64 bits becomes the most.
  const Case cases[] = {
      {"ten attacks", kAttacks, 0, "10", {10, 30, 1000}},
      {"one attack", kAttacks, 0, "1", {1, 3, 100}},
      {"attacks past ten", kAttacks, 0, "99", {10, 30, 1000}},
      {"two summons with three held", kSummons, 3, "2", {2, 12, 400}},
      {"99 summons with three held", kSummons, 3, "99", {2, 12, 400}},
      {"99 summons with four held: one at most", kSummons, 4, "99", {1, 6, 200}},
      {"no summon held", kSummons, 0, "5", {5, 30, 1000}},
      {"typed 0", kAttacks, 0, "0", {1, 3, 100}},
      {"typed text", kSummons, 0, "abc", {1, 6, 200}},
      {"typed negative", kAttacks, 0, "-4", {1, 3, 100}},
      {"typed past 64 bits", kAttacks, 0, "99999999999999999999", {10, 30, 1000}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Raid().zhaohuanNum = c.summonsHeld;
    UiObject screen = Open(c.screen);
    // The screens open at a count of 1, which is also what several cases expect. Entering 2 first
    // moves the count off that value where two can be bought, so a 1 afterwards comes from the
    // typed text.
    Enter(screen, "2");
    Enter(screen, c.typed);
    EXPECT_EQ(PricesOf(c.screen), c.shown);
    // The field itself is corrected too: after 99 attacks it reads 10, not what was typed.
    EXPECT_EQ(screen.Find("inputNum").get()->GetComponent<Ui::Input>()->value(), std::to_string(c.shown.count));
    ui->Destroy(c.screen);
    RunFrames(2);
  }
}

TEST_F(ShouLingZhanBuyPanelTest, TheQuestionAndTheCountLabelReadTheirMarkup) {
  // The counts held are set before the screens open because the labels at the end of each half
  // show them, out of 10 for attacks and out of 5 for summons.
  Raid().challengeNum = 0;
  Raid().zhaohuanNum = 3;
  Start();
  UiObject attacks = Open(kAttacks);
  // Three attacks make 3 x 100 = 300 diamonds or 3 x 3 = 9 crystals, the numbers inside the markup
  // below.
  Enter(attacks, "3");
  EXPECT_EQ(attacks.Find("txtDesc").Text(),
            "[B5956D]是否消耗\n[F1971E]300钻石[-]或者[F1971E]9位面结晶[-]\n购买[1EF11E]3[-]次攻击次数[-]");
  EXPECT_EQ(attacks.Find("txtZhanDou").Text(), "[00B51E]0[-][A4835A]/10[-]");
  ui->Destroy(kAttacks);
  RunFrames(2);
  UiObject summons = Open(kSummons);
  // Nothing was typed on this screen, so the text also pins the opening count of 1, at 200
  // diamonds or 6 crystals.
  EXPECT_EQ(summons.Find("txtDesc").Text(),
            "[B5956D]是否消耗\n[F1971E]200钻石[-]或者[F1971E]6位面结晶[-]\n购买[1EF11E]1[-]次召唤次数[-]");
  EXPECT_EQ(summons.Find("txtZhaoHuan").Text(), "[00B51E]3[-][A4835A]/5[-]");
}

TEST_F(ShouLingZhanBuyPanelTest, TheCountButtonsStayBetweenOneAndTheMost) {
  Raid().zhaohuanNum = 1;  // four summons can be bought
  Start();
  UiObject screen = Open(kSummons);
  struct Case {
    const char* from;
    const char* button;
    int32_t count;
  };
  // The button, its start and the count after it. At either end the button leaves the count alone:
  // add at 4 stays 4 and minus at 1 stays 1.
  const Case cases[] = {
      {"2", "btnAdd", 3}, {"4", "btnAdd", 4}, {"2", "btnMinus", 1}, {"1", "btnMinus", 1},
      {"2", "btnMax", 4}, {"4", "btnMax", 4}, {"3", "btnMin", 1},   {"1", "btnMin", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + c.from);
    // One screen serves the whole table, so the count is typed anew to keep a case independent of
    // the one before it.
    Enter(screen, c.from);
    ASSERT_TRUE(screen.Find(c.button).Click());
    // The prices must move with the buttons just as with typing: a count of 3 costs 18 crystals or
    // 600 diamonds.
    EXPECT_EQ(PricesOf(kSummons), (Shown{c.count, 6 * c.count, 200 * c.count}));
    EXPECT_EQ(screen.Find("inputNum").get()->GetComponent<Ui::Input>()->value(), std::to_string(c.count));
  }
}

TEST_F(ShouLingZhanBuyPanelTest, AShortfallPointsAtTheFirstOfferGivingMoreThanIt) {
  Start();
  struct Case {
    const char* name;
    int64_t crystals;
    const char* count;
    int bar;
    int32_t suggested;  // 0: none
  };
  // The offer must give strictly more than is missing. Four attacks cost 12, so with none held the
  // offers of 4, 5 and 10 fall short and id 4, giving 15, is taken; its bar index is one less, 3.
  // When even 25 is too little the last offer is used, and without a shortfall the first bar is
  // shown with no offer behind it.
  const Case cases[] = {
      // 9 needed, 5 held: the offer of exactly 4 is passed over for the one of 5.
      {"short by 4", 5, "3", 1, 2},
      {"short by 3", 6, "3", 0, 1},
      {"enough", 9, "3", 0, 0},
      {"short by 12", 0, "4", 3, 4},
      {"short by 30, beyond every offer", 0, "10", 5, 6},
  };
  UiObject screen = Open(kAttacks);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    models->roleVo->weimianjiejing = c.crystals;
    // The crystals are changed behind the screen's back, so a new entry has to make it work the
    // shortfall out again. Three cases in a row type 3; passing through 1 makes the second entry a
    // real change of the text.
    Enter(screen, "1");
    Enter(screen, c.count);
    EXPECT_EQ(ShownBar(screen), c.bar);
    // Null when nothing is suggested, which the next line turns into 0 to match the table.
    const auto& vo = ui->GetPanelComponentById<ShouLingZhanZhanDouBuyPanel>(kAttacks)->nowStaticChongZhiJieJingVo;
    EXPECT_EQ(vo ? vo->id : 0, c.suggested);
  }

  // Three attacks need 9 crystals and 5 are held, so the press is refused with a tip and the guide
  // must point at the offer of 5, which is bar1.
  models->roleVo->weimianjiejing = 5;
  Enter(screen, "3");
  ASSERT_TRUE(screen.Find("btnBuyJieJing").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{"位面结晶不足"});
  // The guide may take some frames to come up, so the test polls for it instead of expecting it
  // straight after the press.
  ASSERT_TRUE(RunUntil([] { return !RaidBuyPointers().empty(); }, 30));
  EXPECT_EQ(RaidBuyPointers().front().first, "点击充值");
  EXPECT_EQ(RaidBuyPointers().front().second, screen.Find("groupJieJing/bars/grid/bar1").get()->transform());
  EXPECT_TRUE(RaidSends().empty());
}

TEST_F(ShouLingZhanBuyPanelTest, APurchasePaysInOneCurrencySendsTheCountAndCloses) {
  struct Case {
    const char* name;
    int32_t screen;
    const char* button;
    int64_t diamonds, crystals;
    int32_t operate;  // 0: refused
    const char* tip;
  };
  // Four of each: 400 diamonds or 12 crystals for attacks, 800 or 24 for summons.
  const Case cases[] = {
      {"attacks, exactly the diamonds", kAttacks, "btnBuyZuanShi", 400, 0, 4, nullptr},
      {"attacks, one diamond short", kAttacks, "btnBuyZuanShi", 399, 1000, 0, "钻石不足"},
      {"attacks, exactly the crystals", kAttacks, "btnBuyJieJing", 0, 12, 5, nullptr},
      {"summons, exactly the diamonds", kSummons, "btnBuyZuanShi", 800, 0, 9, nullptr},
      {"summons, one diamond short", kSummons, "btnBuyZuanShi", 799, 1000, 0, "钻石不足"},
      {"summons, exactly the crystals", kSummons, "btnBuyJieJing", 0, 24, 10, nullptr},
  };
  // With none held five summons can be bought, so the count of 4 is not cut down.
  Raid().zhaohuanNum = 0;
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    models->roleVo->zuanshi = c.diamonds;
    models->roleVo->weimianjiejing = c.crystals;
    UiObject screen = Open(c.screen);
    // Tips pile up over the cases, so a refusal is checked as one more than before the press, not
    // as the whole list.
    const size_t tipsBefore = Tips().size();
    Enter(screen, "4");
    ASSERT_TRUE(screen.Find(c.button).Click());
    RunFrames(30);
    if (c.operate == 0) {
      EXPECT_TRUE(RaidSends().empty());
      ASSERT_EQ(Tips().size(), tipsBefore + 1);
      EXPECT_EQ(Tips().back(), c.tip);
      // A refusal leaves the screen open, so the test closes it here; after a purchase it has
      // closed itself.
      EXPECT_TRUE(ui->HadOpenPanel(c.screen));
      ui->Destroy(c.screen);
      RunFrames(2);
      continue;
    }
    const std::vector<Json> sends = RaidSends();
    ASSERT_EQ(sends.size(), 1u);
    // The whole packet is compared, so a key too many fails as well. Json::array() is spelled out
    // because an empty brace pair would make a null instead of an empty list.
    const Json expected = {{"pktId", 71}, {"operate", c.operate},       {"num", 4},
                           {"index", 0},  {"indexList", Json::array()}, {"bzId", 0}};
    EXPECT_EQ(sends[0], expected) << sends[0].dump();
    EXPECT_FALSE(ui->HadOpenPanel(c.screen)) << "a purchase closes at once";
  }
}

TEST_F(ShouLingZhanBuyPanelTest, AMissingOfferRowIsLoggedNothingIsPointedAtAndPaymentStillWorks) {
  auto gapped = std::make_shared<StaticChongZhiJieJingPool>();
  // Ids 2 and 6 are left out: one gap in the middle of the six bars and one at the end, where the
  // search falls back when no offer is large enough.
  for (int32_t id : {1, 3, 4, 5}) {
    StaticChongZhiJieJingVo row;
    row.id = id, row.jiejing = 4, row.zensong = 0;
    gapped->datapool.push_back(row);
  }
  tables->staticChongZhiJieJingPool = gapped;
  models->roleVo->weimianjiejing = 0;
  // Exactly the price of ten attacks, so the payment in diamonds at the end can go through
  // although the crystals cannot.
  models->roleVo->zuanshi = 1000;
  Start();
  UiObject screen = Open(kAttacks);
  Enter(screen, "10");  // 30 crystals short; every offer gives 4
  auto* panel = ui->GetPanelComponentById<ShouLingZhanZhanDouBuyPanel>(kAttacks);
  // No offer of 4 covers 30, so the choice falls on the last one, id 6. It has no row, so nothing
  // is suggested, yet its bar is still the one shown.
  EXPECT_EQ(panel->nowStaticChongZhiJieJingVo, nullptr);
  EXPECT_EQ(ShownBar(screen), 5);
  EXPECT_TRUE(log->Contains("crystal recharge 2 has no row in Config/JieJingChongZhi"));
  EXPECT_TRUE(log->Contains("crystal recharge 6 has no row in Config/JieJingChongZhi"));
  ASSERT_TRUE(screen.Find("btnBuyJieJing").Click());
  RunFrames(20);
  // An absence cannot be waited for, so a fixed run of frames comes before this check.
  EXPECT_TRUE(RaidBuyPointers().empty());
  ASSERT_TRUE(screen.Find("btnBuyZuanShi").Click());
  RunFrames(20);
  ASSERT_EQ(RaidSends().size(), 1u);
  EXPECT_EQ(RaidSends()[0].value("operate", 0), 4);
}

TEST_F(ShouLingZhanBuyPanelTest, TheLayoutsMatchTheirRecordings) {
  Raid().challengeNum = 0;
  Raid().zhaohuanNum = 2;
  // Five crystals are too few on both screens, 9 needed for three attacks and 6 for one summon, so
  // both recordings show the recharge side during a shortfall.
  models->roleVo->weimianjiejing = 5;
  Start();
  // Recorded from the code's own output: they only detect change; the values are pinned above.
  UiObject attacks = Open(kAttacks);
  Enter(attacks, "3");
  RunFrames(1);  // the cost cells replaced go at the frame's end
  ExpectDump(attacks, "features/pve/boss_raid/ShouLingZhanZhanDouBuyPanel.txt");
  ui->Destroy(kAttacks);
  RunFrames(2);
  ExpectDump(Open(kSummons), "features/pve/boss_raid/ShouLingZhanZhaoHuanBuyPanel.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
