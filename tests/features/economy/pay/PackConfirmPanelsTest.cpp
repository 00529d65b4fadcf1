// The crystal-spend confirms that suggest a crystal pack, over the real role model, the
// features' install, a crystal pack table of six rows and a goal-guide screen that records the
// pointer it is asked for.

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/BoundCallback.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/economy/pay/PackConfirmPanels.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/economy/ShopTables.h"
#include "ui/battle/formation/MuBiaoGuidePanelBase.h"

namespace Veyrun::Testing {
namespace {

class RecordingGuide : public MuBiaoGuidePanelBase {
 public:
  void Create(Engine::Transform* button, Engine::Vector3 screenPoint, const std::string& text) override {
    anchor = button;
    point = screenPoint;
    desc = text;
    ++creates;
  }
  Engine::Ref<Engine::Transform> anchor;
  Engine::Vector3 point;
  std::string desc;
  int creates = 0;
};

// Crystals plus bonus: 60, 330, 1078, 2180, 3680, 7480.
constexpr int32_t kPackCrystals[][2] = {{60, 0}, {300, 30}, {980, 98}, {1980, 200}, {3280, 400}, {6480, 1000}};

// Lets a parameter row name a confirm; the test body turns the value into the matching panel type.
enum class Screen { Special, ShouChong };

class PackConfirmPanelsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::SpecialCZConfirmPanel));
    UsePrefab(PathOf(PANEL_ID::ShouChongLiBaoConfirmPanel));
    AddPublicPanels();
    // The confirms come from their prefabs, but the guide is built in code around the recorder, so
    // no real pointer is drawn.
    AddScreen(PANEL_ID::MuBiaoGuidePanel,
              ScreenBuilder<RecordingGuide>(
                  {.name = "MuBiaoGuidePanel", .intPanelId = PANEL_ID::MuBiaoGuidePanel, .useDestroyTween = false}));
    StartAssets();
    CreateManager();
    CaptureSends();
    tables = std::make_unique<StaticDataPool>();
    // Must follow the creation of the table pool, since SetPacks() writes through
    // StaticDataPool::instance. A test that needs other packs calls it again.
    SetPacks({1, 2, 3, 4, 5, 6});
    RunFrames(1);
  }
  // The screens go first, then the features, then the models they were installed over, and the
  // tables last.
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    modelLayer.End();
    tables.reset();
  }

  // Replaces the whole pack table. Ids must lie in 1 to 6, because id - 1 indexes kPackCrystals;
  // an id left out is a pack without a row.
  void SetPacks(const std::vector<int32_t>& ids) {
    auto pool = std::make_shared<StaticChongZhiJieJingPool>();
    for (int32_t id : ids) {
      StaticChongZhiJieJingVo pack;
      pack.id = id, pack.rmb = id * 6;
      pack.jiejing = kPackCrystals[id - 1][0], pack.zensong = kPackCrystals[id - 1][1];
      pool->datapool.push_back(pack);
    }
    StaticDataPool::instance->staticChongZhiJieJingPool = pool;
  }

  // The id is the one Purchases() should report after a buy. The price sits in rmb, yet it is
  // compared with the crystal balance.
  static StaticChongZhiVo Item(int32_t price) {
    StaticChongZhiVo item;
    item.id = 605, item.rmb = price, item.desc = "每日礼包";
    return item;
  }

  // Opens the screen and creates it for the item; the base of both screens.
  template <class P>
  PackConfirmPanel<P>* OpenConfirm(const StaticChongZhiVo& item, const std::string& text = "",
                                   CallBackFunctionWithObject ok = {}) {
    screen = Open(P::kPanelId);
    P* panel = ui->GetPanelComponentById<P>(P::kPanelId);
    if (!panel) return nullptr;
    // The two Create() signatures differ, so the choice has to be made at compile time. For the
    // newbie confirm, text and ok are dropped.
    if constexpr (std::is_same_v<P, SpecialCZConfirmPanel>)
      panel->Create(item, text, std::move(ok), {});
    else
      panel->Create(item);
    RunFrames(1);
    return panel;
  }
  template <class P>
  static std::vector<bool> Shown(const PackConfirmPanel<P>& panel) {
    // One entry for each slot of barList; an empty reference counts as not shown.
    std::vector<bool> shown;
    for (const auto& bar : panel.barList) shown.push_back(bar && bar.Get()->activeSelf());
    return shown;
  }
  std::vector<int32_t> Purchases() const {
    std::vector<int32_t> ids;
    for (const std::string& text : sent) {
      // Parsing without exceptions: text that is not JSON gives a discarded value, which fails
      // is_object() and is skipped.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_CHONGZHI)
        ids.push_back(packet.value("id", -1));
    }
    return ids;
  }
  // Null until the guide has been opened, which the tests read as "no pointer yet".
  RecordingGuide* Guide() const { return ui->GetPanelComponentById<RecordingGuide>(PANEL_ID::MuBiaoGuidePanel); }

  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  UiObject screen;
};

// suggested and shownBar are separate because they can disagree: with enough crystals bar 0 is
// shown though nothing is suggested.
struct SuggestionCase {
  const char* name;
  int32_t balance;
  int32_t price;
  std::vector<int32_t> packs;        // the crystal pack rows of the table
  std::optional<int32_t> suggested;  // pack id; none: nothing suggested
  int32_t shownBar;                  // -1: no bar shown
};

// GoogleTest prints a parameter through this; the case name reads better than a dump of the
// struct's bytes.
void PrintTo(const SuggestionCase& c, std::ostream* os) { *os << c.name; }

class PackSuggestion : public PackConfirmPanelsTest, public testing::WithParamInterface<SuggestionCase> {};

// The shortage is price minus balance, and a pack must exceed it with its bonus counted. A
// shortage of 60 passes over pack 1 (60) and takes pack 2 (330). One of 1077 takes pack 3, whose
// 980 alone would fall short but whose 1078 does not. One of 7480 equals the largest total, so no
// pack is left.
TEST_P(PackSuggestion, ShowsTheSmallestPackExceedingTheShortage) {
  const SuggestionCase& c = GetParam();
  models->roleVo->weimianjiejing = c.balance;
  SetPacks(c.packs);
  auto* panel = OpenConfirm<SpecialCZConfirmPanel>(Item(c.price));
  ASSERT_NE(panel, nullptr);
  std::vector<bool> expected(6, false);
  // -1 leaves all six false and must not be used as an index.
  if (c.shownBar >= 0) expected[c.shownBar] = true;
  EXPECT_EQ(Shown(*panel), expected);
  if (c.suggested) {
    ASSERT_TRUE(panel->nowStaticChongZhiJieJingVo);
    EXPECT_EQ(panel->nowStaticChongZhiJieJingVo->id, *c.suggested);
    // The transform kept for the pointer must belong to the very bar that is shown. Every case
    // with a suggestion also names a bar, so the index is valid.
    EXPECT_EQ(panel->nowChongZhiCellTrans.Get(), panel->barList[c.shownBar].Get()->transform());
  } else {
    EXPECT_FALSE(panel->nowStaticChongZhiJieJingVo);
    EXPECT_FALSE(panel->nowChongZhiCellTrans);
  }
}

// The last argument turns the case names into test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PackSuggestion,
    testing::Values(
        SuggestionCase{
            "BalanceEqualToThePriceShowsBarZeroAndSuggestsNothing", 500, 500, {1, 2, 3, 4, 5, 6}, std::nullopt, 0},
        SuggestionCase{"AShortageBelowTheFirstPackSuggestsIt", 0, 59, {1, 2, 3, 4, 5, 6}, 1, 0},
        SuggestionCase{"AShortageEqualToThePackTotalSuggestsTheNextPack", 0, 60, {1, 2, 3, 4, 5, 6}, 2, 1},
        SuggestionCase{"TheBonusCountsTowardsTheTotal", 10, 340, {1, 2, 3, 4, 5, 6}, 3, 2},
        SuggestionCase{"AShortageOneBelowTheBonusTotalSuggestsThatPack", 0, 1077, {1, 2, 3, 4, 5, 6}, 3, 2},
        SuggestionCase{"AShortageNoPackCoversShowsNoBar", 0, 7480, {1, 2, 3, 4, 5, 6}, std::nullopt, -1},
        SuggestionCase{"APackWithoutItsRowIsSkipped", 0, 100, {1, 3, 4, 5, 6}, 3, 2}),
    [](const testing::TestParamInfo<SuggestionCase>& info) { return std::string(info.param.name); });

// A shortage of 100 is more than pack 1 gives, so the search comes to the missing pack 2. It
// reports it once and goes on to pack 3.
TEST_F(PackConfirmPanelsTest, APackWithoutItsRowIsLogged) {
  SetPacks({1, 3, 4, 5, 6});
  models->roleVo->weimianjiejing = 0;
  OpenConfirm<SpecialCZConfirmPanel>(Item(100));
  EXPECT_EQ(log->Count("SpecialCZConfirmPanel: crystal pack 2 has no row in Config/JieJingChongZhi"), 1u);
}

struct QuestionCase {
  const char* name;
  Screen screen;
  // Used for the special confirm only.
  std::string callerText;
  std::string expected;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class PackQuestion : public PackConfirmPanelsTest, public testing::WithParamInterface<QuestionCase> {};

// The question is a fixed opening, the price and a tail. The caller's text follows the number
// directly, so it has to start with the currency's name; an empty one gives way to the pack tail.
TEST_P(PackQuestion, NamesThePriceAndTheTail) {
  const QuestionCase& c = GetParam();
  if (c.screen == Screen::Special)
    OpenConfirm<SpecialCZConfirmPanel>(Item(60), c.callerText);
  else
    OpenConfirm<ShouChongLiBaoConfirmPanel>(Item(60));
  EXPECT_EQ(screen.Find("txtDesc").Text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackQuestion,
                         testing::Values(QuestionCase{"EmptyCallerTextEndsWithThePackTail", Screen::Special, "",
                                                      "是否消耗60位面结晶购买礼包"},
                                         QuestionCase{"TheCallersTextIsTheTail", Screen::Special, "位面结晶解锁奖励？",
                                                      "是否消耗60位面结晶解锁奖励？"},
                                         QuestionCase{"TheNewbiePacksAlwaysUseThePackTail", Screen::ShouChong, "",
                                                      "是否消耗60位面结晶购买礼包"}),
                         [](const testing::TestParamInfo<QuestionCase>& info) { return std::string(info.param.name); });

TEST_F(PackConfirmPanelsTest, ABalanceEqualToThePriceRunsTheCallbackThenBuysAndCloses) {
  models->roleVo->weimianjiejing = 60;
  // Each call adds the number of purchases sent so far. A single 0 therefore proves both that the
  // callback ran once and that it ran before the packet went out.
  std::vector<size_t> sentWhenCalled;
  std::vector<bool> payloadEmpty;
  // The lambda holds references to the test's locals, so it may only run while this test is
  // running.
  auto ok = CallBackFunctionWithObject::Named(nullptr, "test.ok", [&](const Payload& p) {
    sentWhenCalled.push_back(Purchases().size());
    payloadEmpty.push_back(p.IsNone());
  });
  OpenConfirm<SpecialCZConfirmPanel>(Item(60), "位面结晶解锁奖励？", ok);
  ASSERT_TRUE(screen.Find("btnOK").Click());
  RunFrames(2);
  EXPECT_EQ(sentWhenCalled, std::vector<size_t>{0}) << "the callback runs once, before the purchase";
  EXPECT_EQ(payloadEmpty, std::vector<bool>{true});
  // 605 is the item's id; the price is not what identifies the purchase.
  EXPECT_EQ(Purchases(), std::vector<int32_t>{605});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::SpecialCZConfirmPanel));
  EXPECT_TRUE(Tips().empty());
}

// The same purchase through the other confirm, which takes no callback, with one crystal to spare.
TEST_F(PackConfirmPanelsTest, TheNewbiePackConfirmBuysWithEnoughCrystals) {
  models->roleVo->weimianjiejing = 61;
  OpenConfirm<ShouChongLiBaoConfirmPanel>(Item(60));
  ASSERT_TRUE(screen.Find("btnOK").Click());
  RunFrames(2);
  EXPECT_EQ(Purchases(), std::vector<int32_t>{605});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::ShouChongLiBaoConfirmPanel));
}

TEST_F(PackConfirmPanelsTest, AShortageTipsThenPointsAtTheSuggestedPackAfterATenthOfASecond) {
  models->roleVo->weimianjiejing = 10;
  bool called = false;
  auto ok = CallBackFunctionWithObject::Named(nullptr, "test.ok", [&](const Payload&) { called = true; });
  // The shortage is 340 - 10 = 330, exactly the total of pack 2, so pack 3 is suggested and its
  // bar is barList[2].
  auto* panel = OpenConfirm<SpecialCZConfirmPanel>(Item(340), "", ok);
  ASSERT_NE(panel, nullptr);
  Engine::GameObject* suggested = panel->barList[2].Get();
  ASSERT_TRUE(screen.Find("btnOK").Click());
  RunFrames(3);  // 0.05 s
  EXPECT_EQ(Tips(), std::vector<std::string>{"位面结晶不足"});
  EXPECT_EQ(Guide(), nullptr) << "the pointer waits 0.1 s";
  // The guide may be open before its Create() has run, so the wait asks for both.
  ASSERT_TRUE(RunUntil([&] { return Guide() != nullptr && Guide()->creates > 0; }, 30));
  RecordingGuide* guide = Guide();
  EXPECT_EQ(guide->creates, 1);
  EXPECT_EQ(guide->anchor.Get(), suggested->transform());
  EXPECT_EQ(guide->desc, "点击充值");
  // The guide is given a screen point, so the bar's world position is projected through the UI
  // camera here too. The small tolerance allows for float rounding.
  const Engine::Vector3 expected = ui->Camera.Get()->WorldToScreenPoint(suggested->transform()->position());
  EXPECT_NEAR(guide->point.x, expected.x, 1e-3);
  EXPECT_NEAR(guide->point.y, expected.y, 1e-3);
  EXPECT_TRUE(ui->HadOpenPanel(PANEL_ID::SpecialCZConfirmPanel)) << "the confirm stays open";
  EXPECT_TRUE(Purchases().empty());
  // The callback belongs to the purchase: a shortage must not run it.
  EXPECT_FALSE(called);
}

TEST_F(PackConfirmPanelsTest, AShortageNoPackCoversGivesTheTipAlone) {
  models->roleVo->weimianjiejing = 0;
  // 9000 is beyond the largest pack total of 7480, so there is no bar to point at.
  OpenConfirm<ShouChongLiBaoConfirmPanel>(Item(9000));
  ASSERT_TRUE(screen.Find("btnOK").Click());
  // Half a second, well past the 0.1 s delay, so a pointer would have appeared by now.
  RunFrames(30);
  EXPECT_EQ(Tips(), std::vector<std::string>{"位面结晶不足"});
  EXPECT_EQ(Guide(), nullptr);
  EXPECT_TRUE(Purchases().empty());
}

TEST_F(PackConfirmPanelsTest, TheBalanceIsReadAgainOnOkWhileTheSuggestionStays) {
  models->roleVo->weimianjiejing = 0;
  auto* panel = OpenConfirm<SpecialCZConfirmPanel>(Item(60));
  ASSERT_NE(panel, nullptr);
  // At opening the shortage was 60 and a pack was suggested. OK compares the price with the
  // balance of that moment, so 60 against 60 now buys instead of giving the tip.
  models->roleVo->weimianjiejing = 60;  // crystals bought while the confirm is open
  ASSERT_TRUE(screen.Find("btnOK").Click());
  RunFrames(2);
  EXPECT_EQ(Purchases(), std::vector<int32_t>{605});
  EXPECT_TRUE(Tips().empty());
}

TEST_F(PackConfirmPanelsTest, ClosingBeforeThePointerIsDueCancelsIt) {
  models->roleVo->weimianjiejing = 0;
  // A shortage of 59 is covered by pack 1, so a pointer really is due. Without a suggestion there
  // would be nothing to cancel.
  OpenConfirm<SpecialCZConfirmPanel>(Item(59));
  ASSERT_TRUE(screen.Find("btnOK").Click());
  // Closed with no frame run since the tap, so the 0.1 s delay is still pending.
  ui->DestroyInt(PANEL_ID::SpecialCZConfirmPanel);
  RunFrames(30);
  EXPECT_EQ(Guide(), nullptr);
}

}  // namespace
}  // namespace Veyrun::Testing
