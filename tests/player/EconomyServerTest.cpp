// The stand-in game server's economy, as the client sends it: a purchase of a sample shop good
// within its limit, on it and past it, a battle pass reward claimed twice, claim-all with nothing left,
// and a request of the area it does not take; the ledger counts what was charged and paid.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/SampleServer.h"
#include "SampleServerFixture.h"

namespace Veyrun::StandIn {
namespace {

class EconomyServerTest : public SampleServerFixture {
 protected:
  void SetUp() override {
    Send(Json{{"pktId", 0}, {"userName", "walker"}});
    role = server.SessionOf("walker");
    ASSERT_NE(role, nullptr);
  }
  int64_t BagCount(int32_t item) {
    for (const Json& row : (*role->Record(1003))["a"])
      if (row.value("b", 0) == item) return row.value("c", int64_t{0});
    return 0;
  }

  Session* role = nullptr;
};

// Good 2 of the sample world: the daily shop's star stone for 5000 gold, three purchases a role.
constexpr int kGood = 2, kStarStone = 10003;

TEST_F(EconomyServerTest, APurchaseChargesItsPriceWithinItsLimitAndIsRefusedPastIt) {
  const int64_t gold = role->Amount("g"), stones = BagCount(kStarStone);
  struct Case {
    int num;
    const char* refusal;  // null: made
    int boughtAfter;
  };
  const std::vector<Case> cases = {
      {1, nullptr, 1},         {1, nullptr, 2}, {1, nullptr, 3},  // exactly on the limit of three
      {1, "已达购买上限", 3},                                     // past it
      {0, "商品2无法购买", 3},                                    // no pieces
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Json> answer =
        Send(Json{{"pIn", 10 + i}, {"pktId", 32}, {"operate", 1}, {"id", kGood}, {"num", cases[i].num}});
    ASSERT_FALSE(answer.empty());
    if (cases[i].refusal) {
      EXPECT_EQ(Codes(answer), (std::vector<int>{1004, 1114}));
      EXPECT_EQ(answer[0]["a"], kNoticeText);
      EXPECT_EQ(answer[0]["c"], cases[i].refusal);
    } else {
      EXPECT_EQ(Codes(answer), (std::vector<int>{1004, 1001, 1003, 1052, 1114}));
      EXPECT_EQ(answer[0], Json::parse(R"({"pd":1004,"a":1,"b":0,"c":"5|10003|1","d":32})"));
      // The daily shop counts in "b" (the goods) and "c" (the pieces bought).
      EXPECT_EQ(answer[3]["b"], Json::parse("[2]"));
      EXPECT_EQ(answer[3]["c"], Json::array({cases[i].boughtAfter}));
    }
    EXPECT_EQ(role->ledger.Purchases("shop 2"), cases[i].boughtAfter);
  }
  EXPECT_EQ(role->Amount("g"), gold - 15000);
  EXPECT_EQ(role->ledger.Charged("g"), 15000);
  EXPECT_EQ(BagCount(kStarStone), stones + 3);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(EconomyServerTest, PiecesBoughtAtOnceCountEachAndADailyGoodMustBeOnOffer) {
  // Four pieces of a limit of three: refused whole, nothing charged.
  EXPECT_EQ(Send(Json{{"pktId", 32}, {"operate", 1}, {"id", kGood}, {"num", 4}})[0]["c"], "已达购买上限");
  EXPECT_EQ(role->ledger.Charged("g"), 0);
  const std::vector<Json> two = Send(Json{{"pktId", 32}, {"operate", 1}, {"id", kGood}, {"num", 2}});
  ASSERT_EQ(Codes(two), (std::vector<int>{1004, 1001, 1003, 1052}));
  EXPECT_EQ(two[0]["c"], "5|10003|2");
  EXPECT_EQ(two[3]["c"], Json::parse("[2]"));
  EXPECT_EQ(role->ledger.Purchases("shop 2"), 2);
  EXPECT_EQ(role->ledger.Charged("g"), 10000);
  // A good off today's offer, and one the world does not sell.
  (*role->Record(1052))["a"] = Json::array({2});
  EXPECT_EQ(Send(Json{{"pktId", 32}, {"operate", 1}, {"id", 1}, {"num", 1}})[0]["c"], "商品不在今日的货架上");
  EXPECT_EQ(Send(Json{{"pktId", 32}, {"operate", 1}, {"id", 99}, {"num", 1}})[0]["c"], "商品99无法购买");
  EXPECT_EQ(role->ledger.Charged("f"), 0);
}

TEST_F(EconomyServerTest, APassRewardIsPaidOnceAndOnlyForAReachedLevel) {
  const int64_t gold = role->Amount("g");
  const std::vector<Json> claimed = Send(Json{{"pIn", 3}, {"pktId", 70}, {"operate", 2}, {"id", 1}});
  ASSERT_EQ(Codes(claimed), (std::vector<int>{1004, 1001, 1003, 1225, 1114}));
  EXPECT_EQ(claimed[0]["c"], "1|0|500");
  EXPECT_EQ(claimed[3]["c"], Json::parse("[1]"));
  struct Case {
    int operate;
    int level;
    const char* refusal;
  };
  const std::vector<Case> refused = {
      {2, 1, "已经领取过了"},                                  // the second claim
      {2, 2, "战令等级不足"},                                  // one above the role's level
      {3, 1, "尚未购买高级战令"},                              // the paid track is not bought
      {2, 0, "战令等级0不存在"},  {6, 0, "没有可领取的奖励"},  // claim-all with the free reward taken and no paid track
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.refusal);
    const std::vector<Json> answer = Send(Json{{"pktId", 70}, {"operate", c.operate}, {"id", c.level}});
    ASSERT_EQ(Codes(answer), std::vector<int>{1004});
    EXPECT_EQ(answer[0]["c"], c.refusal);
  }
  EXPECT_EQ(role->Amount("g"), gold + 500) << "paid once";
  EXPECT_NE(role->ledger.Describe().find("claim pass free 1\n"), std::string::npos);

  // With the paid track bought, claim-all takes the paid reward left.
  (*role->Record(1225))["e"] = true;
  const std::vector<Json> all = Send(Json{{"pktId", 70}, {"operate", 6}});
  ASSERT_EQ(Codes(all), (std::vector<int>{1004, 1001, 1003, 1225}));
  EXPECT_EQ(all[0]["c"], "3|0|20");
  EXPECT_EQ(all[3]["d"], Json::parse("[1]"));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(EconomyServerTest, AnEconomyRequestItDoesNotTakeIsRefusedWithOneWarningNamingItsCode) {
  // The pass level purchase is not served by this server.
  const std::vector<Json> answer = Send(Json{{"pIn", 4}, {"pktId", 70}, {"operate", 4}, {"id", 1}});
  ASSERT_EQ(Codes(answer), (std::vector<int>{1004, 1114}));
  EXPECT_EQ(answer[0]["c"], "服务器无法处理请求 70");
  EXPECT_EQ(warnings, std::vector<std::string>{"request 70 (operate 4) is not known to this server: refused"});
  EXPECT_EQ(role->ledger.Describe(), "");
}

}  // namespace
}  // namespace Veyrun::StandIn

#endif
