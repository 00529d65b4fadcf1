// The zero-cost offer screen over the real payment model (response 1054), the zero-cost table
// read from CSV text and the server clock.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/defines/Opcodes.h"
#include "core/packets/EconomyPackets.h"
#include "features/economy/daily/DailyOffersFixture.h"
#include "features/economy/daily/LingYuanGouPanel.h"
#include "models/economy/PayModel.h"
#include "models/role/RoleVo.h"
#include "platform/ui/Widget.h"
#include "tables/economy/ShopTables.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/widgets/CommonNeedResource.h"

namespace Veyrun::Testing {
namespace {

constexpr Engine::Color kWhite{1, 1, 1, 1};
constexpr Engine::Color kBlack{0, 0, 0, 1};

// Offer A (1): 300 diamonds back after 90 s, with two items; offer B (2): 500 back after two hours.
constexpr const char* kOffers =
    "1,300,90,3|1|300#5|7|1#5|8|2\r\n"
    "2,500,7200,3|1|500#5|9|1\r\n";

class LingYuanGouPanelTest : public DailyOffersTest {
 protected:
  void SetUp() override {
    DailyOffersTest::SetUp();
    models->roleVo->zuanshi = 1000;
  }
  void Offers(const std::string& rows = kOffers) {
    tables->staticLingYuanGouPool = Table<StaticLingYuanGouPool>("Config/ZeroBuy", rows);
  }
  // The purchases as the server sends them: ids bought with their times, ids refunded.
  void Purchases(const std::vector<int32_t>& bought, const std::vector<int64_t>& times,
                 const std::vector<int32_t>& refunded) {
    Respond(Json{{"pd", Opcodes::RESPONSE_CHONGZHI}, {"j", bought}, {"k", times}, {"l", refunded}}.dump());
    RunFrames(1);
  }
  LingYuanGouPanel* OpenOffer() {
    screen = Open(PANEL_ID::LingYuanGouPanel);
    RunFrames(1);
    return ui->GetPanelComponentById<LingYuanGouPanel>(PANEL_ID::LingYuanGouPanel);
  }
  // The zero-cost requests sent, as (oprate, id).
  std::vector<std::pair<int32_t, int32_t>> OfferRequests() const {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const Json& packet : Sent(Opcodes::REQUEST_SHOUCHONG))
      out.emplace_back(packet.value("oprate", -1), packet.value("id", -1));
    return out;
  }

  UiObject screen;
};

TEST_F(LingYuanGouPanelTest, OffersComeOneAtATimeInTableOrderUntilEachIsRefunded) {
  Offers();
  LingYuanGouPanel* panel = OpenOffer();
  ASSERT_NE(panel, nullptr);
  // A not bought: its purchase view, its price as the cost, its refund and its two items.
  EXPECT_TRUE(screen.Find("groupBuy").Active());
  EXPECT_FALSE(screen.Find("groupLingQu").Active());
  EXPECT_EQ(panel->staticLingYuanGouVo->id, 1);
  EXPECT_EQ(screen.Find("txtTime").Text(), "购买1分钟后返还");
  ASSERT_EQ(panel->needResource->drops.size(), 1u);
  EXPECT_EQ(panel->needResource->drops[0].itemType, 3);
  EXPECT_EQ(panel->needResource->drops[0].itemNum, 300);
  ASSERT_TRUE(panel->itemZuanShi->dropVo.has_value());
  EXPECT_EQ(panel->itemZuanShi->dropVo->itemNum, 300);
  std::vector<int32_t> shownItems;
  for (const auto& cell : panel->dropItems)
    if (cell->gameObject()->activeSelf() && cell->dropVo) shownItems.push_back(cell->dropVo->itemId);
  EXPECT_EQ(shownItems, (std::vector<int32_t>{7, 8}));

  // A bought: its countdown.
  Purchases({1}, {Now()}, {});
  EXPECT_FALSE(screen.Find("groupBuy").Active());
  EXPECT_TRUE(screen.Find("groupLingQu").Active());
  EXPECT_EQ(panel->staticLingYuanGouVo->id, 1);

  // A refunded: B, not bought yet.
  Purchases({1}, {Now()}, {1});
  EXPECT_EQ(panel->staticLingYuanGouVo->id, 2);
  EXPECT_TRUE(screen.Find("groupBuy").Active());
  EXPECT_EQ(screen.Find("txtTime").Text(), "购买2小时后返还");

  // Both refunded: the screen closes.
  Purchases({1, 2}, {Now(), Now()}, {1, 2});
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LingYuanGouPanel));
}

TEST_F(LingYuanGouPanelTest, WithEveryOfferRefundedTheScreenClosesAsItShows) {
  Offers();
  Purchases({1, 2}, {kNow, kNow}, {1, 2});
  ui->CreateAsync(PANEL_ID::LingYuanGouPanel);
  RunFrames(5);
  EXPECT_FALSE(ui->HadOpenPanel(PANEL_ID::LingYuanGouPanel));
}

TEST_F(LingYuanGouPanelTest, TheRefundCountdownAndItsMark) {
  Offers();
  LingYuanGouPanel* panel = OpenOffer();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* name;
    int32_t delay;       // the offer's delay in seconds
    int64_t leftMs;      // from now to the refund moment
    const char* text;
    Engine::Color mark;
  };
  const Case cases[] = {
      {"passed", 90, -1, "可领取", kWhite},
      {"one second before", 90, 1'500, "00:00:01后可领取", kBlack},
      {"25 hours left: the hours run past a day", 90'000, 90'000'500, "25:00:00后可领取", kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Offers("1,300," + std::to_string(c.delay) + ",3|1|300#5|7|1\r\n");
    Purchases({1}, {Now() + c.leftMs - int64_t{c.delay} * 1000}, {});
    EXPECT_EQ(screen.Find("groupLingQu/txtCountDown").Text(), c.text);
    EXPECT_EQ(panel->imgKeLingQu->color, c.mark);
  }
}

TEST_F(LingYuanGouPanelTest, BuyingIsConfirmedOnlyByTheAnswerThatShowsTheOfferBought) {
  Offers();
  ASSERT_NE(OpenOffer(), nullptr);
  ASSERT_TRUE(screen.Find("groupBuy/btnBuy").Click());
  RunFrames(2);
  EXPECT_EQ(OfferRequests(), (std::vector<std::pair<int32_t, int32_t>>{{ShouChongPacket::ZERO_BUY, 1}}));
  EXPECT_TRUE(Tips().empty()) << "nothing is confirmed before the answer";
  // An answer that does not show it bought (a refusal): still nothing.
  Purchases({}, {}, {});
  EXPECT_TRUE(Tips().empty());
  Purchases({1}, {Now()}, {});
  EXPECT_EQ(Tips(), (std::vector<std::string>{"购买成功"}));
  // Later answers do not repeat it.
  Purchases({1}, {Now()}, {});
  EXPECT_EQ(Tips().size(), 1u);
}

TEST_F(LingYuanGouPanelTest, TooFewDiamondsOrAnEarlyClaimSendsNothing) {
  Offers();
  models->roleVo->zuanshi = 299;
  ASSERT_NE(OpenOffer(), nullptr);
  ASSERT_TRUE(screen.Find("groupBuy/btnBuy").Click());
  RunFrames(2);
  Purchases({1}, {Now()}, {});
  ASSERT_TRUE(screen.Find("groupLingQu/btnLingQu").Click());
  RunFrames(2);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"钻石不足", "领取时间未到"}));
  EXPECT_TRUE(OfferRequests().empty());
  // Once the delay has passed the claim goes out.
  Purchases({1}, {Now() - 91'000}, {});
  ASSERT_TRUE(screen.Find("groupLingQu/btnLingQu").Click());
  RunFrames(1);
  EXPECT_EQ(OfferRequests(), (std::vector<std::pair<int32_t, int32_t>>{{ShouChongPacket::ZERO_BUY_LINGQU, 1}}));
}

TEST_F(LingYuanGouPanelTest, DiamondsExactlyAtThePriceBuy) {
  Offers();
  models->roleVo->zuanshi = 300;
  ASSERT_NE(OpenOffer(), nullptr);
  ASSERT_TRUE(screen.Find("groupBuy/btnBuy").Click());
  RunFrames(2);
  EXPECT_EQ(OfferRequests(), (std::vector<std::pair<int32_t, int32_t>>{{ShouChongPacket::ZERO_BUY, 1}}));
  EXPECT_TRUE(Tips().empty());
}

// At the refund moment itself the claim still waits: it opens once that moment is past.
TEST_F(LingYuanGouPanelTest, AtTheRefundMomentItselfTheClaimWaits) {
  Offers();
  LingYuanGouPanel* panel = OpenOffer();
  ASSERT_NE(panel, nullptr);
  Purchases({1}, {Now()}, {});
  // The server clock runs on with the frames' real time, so the moment is read at once.
  DataPool::instance->SetServerTime(panel->targetTime);
  panel->Update();
  EXPECT_EQ(screen.Find("groupLingQu/txtCountDown").Text(), "00:00:00后可领取");
  EXPECT_EQ(panel->imgKeLingQu->color, kBlack);
  ASSERT_TRUE(screen.Find("groupLingQu/btnLingQu").Click());
  RunFrames(1);
  EXPECT_EQ(Tips(), (std::vector<std::string>{"领取时间未到"}));
  EXPECT_TRUE(OfferRequests().empty());
}

TEST_F(LingYuanGouPanelTest, ARowWhoseDelayIsNegativeOrNoNumberIsClaimableAtOnce) {
  for (const char* delay : {"-30", "abc"}) {
    SCOPED_TRACE(delay);
    log->Clear();
    Offers(std::string("1,300,") + delay + ",3|1|300#5|7|1\r\n2,500,60,3|1|500\r\n");
    ASSERT_EQ(tables->staticLingYuanGouPool->datapool.size(), 2u) << "the row keeps its place";
    EXPECT_EQ(tables->staticLingYuanGouPool->datapool[0].sec, 0);
    EXPECT_TRUE(log->Contains("Config/ZeroBuy")) << "the bad delay is logged";
    if (!screen) {
      ASSERT_NE(OpenOffer(), nullptr);
    }
    Purchases({1}, {Now()}, {});
    RunFrames(1);
    EXPECT_EQ(screen.Find("groupLingQu/txtCountDown").Text(), "可领取");
    ASSERT_TRUE(screen.Find("groupLingQu/btnLingQu").Click());
    RunFrames(1);
  }
  EXPECT_EQ(OfferRequests().size(), 2u);
}

TEST(LingYuanGouPanelTimeDesc, WholeSecondsMinutesOrHours) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0秒"},      {59, "59秒"},      {60, "1分钟"},     {90, "1分钟"},
      {3599, "59分钟"}, {3600, "1小时"},  {5400, "1小时"},   {7200, "2小时"},
  };
  for (const auto& [sec, text] : cases) EXPECT_EQ(LingYuanGouPanel::GetTimeDesc(sec), text) << sec;
}

}  // namespace
}  // namespace Veyrun::Testing
