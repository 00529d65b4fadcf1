// The stand-in game server of the sample world, request by request as the client sends them:
// the login and the world login with their acknowledgements, the refusals (an unknown request, a
// request before the login), the generic purchase and claim with the charges they count, and the
// role's progress (a task, a guide, a name) kept for the next login.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/Answers.h"
#include "logicserver/core/Cuts.h"
#include "logicserver/core/SampleServer.h"
#include "SampleServerFixture.h"

namespace Veyrun::StandIn {
namespace {

class SampleServerTest : public SampleServerFixture {
 protected:
  // The answers to one request, parsed.
  std::vector<Json> Send(const Json& request, int connection = 0) {
    std::vector<Json> answers;
    for (const std::string& text : server.Respond(connection, request.dump())) answers.push_back(Json::parse(text));
    return answers;
  }
  std::vector<Json> Login(int connection = 0) {
    return Send(Json{{"pIn", 1}, {"pktId", 0}, {"keyTime", 1}, {"key", "ABCDEF"}, {"userName", "walker"}}, connection);
  }

};

TEST_F(SampleServerTest, TheLoginGivesANewRoleAndTheWorldLoginEndsTheStartSequence) {
  const std::vector<Json> login = Login();
  EXPECT_EQ(Codes(login), (std::vector<int>{1006, 1000, 1001, 1025, 1003, 1047, 1201, 1208, 1008, 1052, 1225, 1216, 1081, 1114}));
  EXPECT_EQ(login[1]["roleName"], login[2]["b"]) << "a new role's name is its id";
  EXPECT_EQ(login.back()["a"], 1) << "the login's number";

  const std::vector<Json> world = Send(Json{{"pIn", 2}, {"pktId", 2}});
  // The acknowledgement comes before the end of the start sequence, after which numbering restarts.
  EXPECT_EQ(Codes(world), (std::vector<int>{1202, 1114, 1139}));
  EXPECT_EQ(world[0]["a"], Json::parse(R"([{"a":11000001,"b":0}])"));
  // A heartbeat is taken without an answer; the start batch's requests are each answered.
  EXPECT_TRUE(Send(Json{{"pktId", -1}}).empty());
  EXPECT_EQ(Codes(Send(Json{{"pIn", 1}, {"pktId", 29}, {"operate", 5}})), (std::vector<int>{1050, 1114}));
  EXPECT_EQ(Codes(Send(Json{{"pIn", 8}, {"pktId", 299}, {"operate", 1}})), (std::vector<int>{1129, 1130, 1114}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(SampleServerTest, ARequestItDoesNotTakeIsRefusedWithANoticeAndAWarning) {
  // Before a login the server knows no role.
  std::vector<Json> early = Send(Json{{"pIn", 3}, {"pktId", 2}});
  ASSERT_EQ(Codes(early), (std::vector<int>{1004, 1114}));
  Login();
  struct Case {
    Json request;
    std::string warning;
  };
  const std::vector<Case> cases = {
      {Json{{"pIn", 4}, {"pktId", 999}, {"operate", 3}}, "request 999 (operate 3) is not known to this server: refused"},
      // A known request with an operate it does not take.
      {Json{{"pktId", 51}, {"operate", 99}}, "request 51 (operate 99) is not known to this server: refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request.dump());
    warnings.clear();
    const std::vector<Json> answer = Send(c.request);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer[0], Json::parse(R"({"pd":1004,"a":27,"b":0,"c":"服务器无法处理请求 )" +
                                     std::to_string(c.request["pktId"].get<int>()) +
                                     R"(","d":)" + std::to_string(c.request["pktId"].get<int>()) + "}"));
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    EXPECT_EQ(answer.size(), c.request.contains("pIn") ? 2u : 1u) << "a numbered refusal is acknowledged too";
  }
  EXPECT_EQ(server.refused(), 3);
}

TEST_F(SampleServerTest, APurchaseChargesWithinItsLimitAndAClaimPaysOnce) {
  constexpr int kBuy = 9, kGoal = 60;
  Handlers handlers;
  AddEveryArea(handlers);
  handlers.Add(kBuy, [](Session& session, const Request& request, Answer& answer) {
    Purchase(session, answer, request.pktId, "shop row " + std::to_string(request.Int("id")),
             Price{"f", request.Int("price")}, 2, {{5, 10001, 1}});
  });
  handlers.Add(kGoal, [](Session& session, const Request& request, Answer& answer) {
    Claim(session, answer, request.pktId, "goal " + std::to_string(request.Int("id")), {{1, 0, 50}});
  });
  SampleServer shop(std::move(handlers), nullptr);
  auto send = [&shop](const Json& request) {
    std::vector<Json> answers;
    for (const std::string& text : shop.Respond(0, request.dump())) answers.push_back(Json::parse(text));
    return answers;
  };
  send(Json{{"pktId", 0}, {"userName", "walker"}});
  Session& role = *shop.SessionOf("walker");
  const int64_t diamonds = role.Amount("f"), gold = role.Amount("g");

  struct Case {
    int price;
    bool made;
    const char* refusal;
  };
  const std::vector<Case> cases = {
      {100, true, nullptr},
      {100, true, nullptr},           // the second of a limit of two
      {100, false, "已达购买上限"},   // past the limit
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<Json> answer = send(Json{{"pktId", kBuy}, {"id", 1}, {"price", cases[i].price}});
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer[0]["a"], cases[i].made ? kNoticeRewards : kNoticeText);
    if (cases[i].made) {
      EXPECT_EQ(answer[0]["c"], "5|10001|1");
      EXPECT_EQ(Codes(answer), (std::vector<int>{1004, 1001, 1003})) << "the notice, then the role's update";
    } else {
      EXPECT_EQ(answer[0]["c"], cases[i].refusal);
    }
  }
  EXPECT_EQ(role.ledger.Purchases("shop row 1"), 2);
  EXPECT_EQ(role.ledger.Charged("f"), 200);
  EXPECT_EQ(role.Amount("f"), diamonds - 200);
  // More than the role has: refused, nothing charged, the row not counted.
  EXPECT_EQ(send(Json{{"pktId", kBuy}, {"id", 2}, {"price", diamonds}})[0]["c"], "货币不足");
  EXPECT_EQ(role.ledger.Purchases("shop row 2"), 0);
  EXPECT_EQ(role.ledger.Charged("f"), 200);

  EXPECT_EQ(send(Json{{"pktId", kGoal}, {"id", 7}})[0]["a"], kNoticeRewards);
  const std::vector<Json> again = send(Json{{"pktId", kGoal}, {"id", 7}});
  EXPECT_EQ(Codes(again), std::vector<int>{1004});
  EXPECT_EQ(again[0]["c"], "已经领取过了");
  EXPECT_EQ(role.Amount("g"), gold + 50) << "paid once";
  EXPECT_NE(role.Describe().find("purchase shop row 1 x2\nclaim goal 7\ncharged f 200\n"), std::string::npos)
      << role.Describe();
}

TEST_F(SampleServerTest, TheRolesProgressIsKeptForItsNextLogin) {
  Login();
  // The opening story's task, reported twice: the chain's next task follows once.
  std::vector<Json> finished = Send(Json{{"pIn", 5}, {"pktId", 51}, {"operate", 4}, {"id", 11000001}});
  ASSERT_EQ(Codes(finished), (std::vector<int>{1202, 1114}));
  EXPECT_EQ(finished[0]["a"], Json::parse(R"([{"a":1,"b":0}])"));
  // Behind the prologue's tab steps, which a new role has finished.
  EXPECT_EQ(finished[0]["b"], Json::parse("[11000009,11000010,11000011,11000001]"));
  EXPECT_EQ(Send(Json{{"pktId", 51}, {"operate", 4}, {"id", 11000001}})[0]["a"], kNoticeText);
  // A forced guide's start by its own request, and a guide's end carried on another request.
  Send(Json{{"pIn", 6}, {"pktId", 246}, {"id", 1}});
  Send(Json{{"pktId", 51}, {"operate", 1}, {"x", 100}, {"y", 200}, {"gBtn", 1}});
  // The name: a blank one is refused, another is the role's from then on.
  EXPECT_EQ(Send(Json{{"pktId", 1}, {"userName", ""}})[0], Json::parse(R"({"pd":1002,"ok":false})"));
  const std::vector<Json> named = Send(Json{{"pktId", 1}, {"userName", "旅者"}, {"templateId", 1}});
  ASSERT_EQ(Codes(named), (std::vector<int>{1002, 1001}));
  EXPECT_EQ(named[0]["roleName"], "旅者");
  EXPECT_EQ(named[1]["c"], "旅者");

  // A new connection of the same account: the role as it was left.
  const std::vector<Json> again = Login(1);
  EXPECT_EQ(again[1]["roleName"], "旅者");
  EXPECT_EQ(again[6]["c"], 100) << "where the avatar stood";
  EXPECT_EQ(again[12], Json::parse(R"({"pd":1081,"openIds":[1],"guankaIds":[],"openBtns":[1]})"));
  EXPECT_EQ(Send(Json{{"pktId", 2}}, 1)[0]["b"], Json::parse("[11000009,11000010,11000011,11000001]"));
  EXPECT_TRUE(warnings.empty());
}

TEST(CutOrdersTest, EachOrderIsTakenOnceByItsRequestAsTheFileGrows) {
  using When = CutOrders::When;
  CutOrders cuts;
  std::vector<std::string> warnings;
  cuts.Read("before 32\nafter 7", &warnings);  // the second line is still being written
  EXPECT_EQ(cuts.Take(7), std::nullopt);
  EXPECT_EQ(cuts.Take(32), When::BeforeAnswer);
  EXPECT_EQ(cuts.Take(32), std::nullopt) << "used up";
  cuts.Read("before 32\nafter 7\nduring 5\nafter\nafter 70\n", &warnings);
  EXPECT_EQ(cuts.Take(32), std::nullopt) << "an order already read is not read again";
  EXPECT_EQ(cuts.Take(70), When::AfterAnswer);
  EXPECT_EQ(cuts.Take(7), When::AfterAnswer);
  EXPECT_EQ(warnings.size(), 2u) << "one warning per line that is no order";
}

TEST_F(SampleServerTest, TheLedgerLinesSayWhatEachAccountWasCharged) {
  Login();
  EXPECT_EQ(server.LedgerLines(), std::vector<std::string>{"walker: nothing"});
  Send(Json{{"pktId", 32}, {"operate", 1}, {"id", 1}, {"num", 1}});
  Send(Json{{"pktId", 70}, {"operate", 2}, {"id", 1}});
  EXPECT_EQ(server.LedgerLines(),
            std::vector<std::string>{"walker: purchase shop 1 x1; claim pass free 1; charged f 50"});
}

}  // namespace
}  // namespace Veyrun::StandIn

#endif
