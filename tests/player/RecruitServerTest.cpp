// The stand-in game server's recruitment and growth: what a draw costs (tickets, then diamonds for
// each ticket short; the first ten draw free), its refusal with nothing taken, the pool's heroes in
// order, a new hero joining the roster once and the rest turned into fragments, the settling End;
// and a hero's rank-up, charged each rank's stones, or refused with nothing taken.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#if VEYRUN_DEV_TOOLS

#include "base/Json.h"
#include "logicserver/core/SampleServer.h"
#include "SampleServerFixture.h"

namespace Veyrun::StandIn {
namespace {

// Amounts are given as a kind, an id and a count. Diamonds have one balance and take id 0, while
// items need their own id, so a ticket is {5, 10011, n}.
constexpr int32_t kDiamond = 3, kItem = 5;
constexpr int32_t kTicket = 10011, kRankStone = 10002;
constexpr int32_t kSingle = 1, kTen = 2;
// The login gives the role the first three. The fourth is the one hero the pool can still add, and
// the roster checks rely on that.
constexpr int32_t kJianShi = 80300101, kGongShou = 80300102, kFaShi = 80300103, kMuShi = 80300104;

// Each test starts with a role already logged in, and requests go through the server while `role`
// reads the outcome directly from the session.
class RecruitServerTest : public SampleServerFixture {
 protected:
  // The table tests also call this by hand after swapping in another server, because `role` has to
  // point into the server now in use.
  void SetUp() override {
    Send(Json{{"pktId", 0}, {"keyTime", 1}, {"key", "ABCDEF"}, {"userName", "walker"}});
    role = server.SessionOf("walker");
    ASSERT_NE(role, nullptr);
  }
  // With operate 0 the row is drawn, with 3 the draw is settled. The request carries a number
  // (pIn), so its answers end with the acknowledgement 1114.
  std::vector<Json> Draw(int32_t id, int32_t operate = 0) {
    return Send(Json{{"pIn", 7}, {"pktId", 6}, {"id", id}, {"operate", operate}});
  }
  // Sets the role's diamonds and tickets.
  void Hold(int64_t diamonds, int64_t tickets) {
    // AddAmount takes a difference, which may be negative: going from 500 held to 280 adds -220.
    role->AddAmount("f", diamonds - role->Held(kDiamond, 0));
    std::string why;
    const int64_t held = role->Held(kItem, kTicket);
    // Pay gives and Take removes, so the sign of the difference picks the call and the count
    // passed is not negative. From 5 tickets to 3 it takes 2. Neither may show up in the ledger,
    // which the cases compare whole.
    const bool done = tickets >= held ? role->Pay({{kItem, kTicket, tickets - held}}, &why)
                                       : role->Take({{kItem, kTicket, held - tickets}}, &why);
    ASSERT_TRUE(done) << why;
  }
  std::vector<int32_t> Roster() {
    std::vector<int32_t> heroes;
    // The record holds the full roster in joining order, and "a" is the hero's id. Record gives
    // null for a record not made yet, so this relies on the login having made 1025.
    for (const Json& hero : (*role->Record(1025))["heros"]) heroes.push_back(hero.value("a", 0));
    return heroes;
  }

  Session* role = nullptr;
};

// The cases sit on both sides of each price. A ticket short costs 280 diamonds in a single draw
// but 260 in a ten draw: with 3 tickets of 10, 7 x 260 = 1820.
TEST_F(RecruitServerTest, ADrawTakesTicketsFirstThenDiamondsForEachTicketShortOrIsRefused) {
  struct Case {
    const char* what;
    bool tenDrawBefore;
    int32_t draw;
    int64_t diamonds, tickets;
    bool drawn;
    int64_t diamondsAfter, ticketsAfter;
    // The ledger after it: the draws counted, then what they charged.
    const char* ledger;
  };
  const Case cases[] = {
      {"a single draw with its price exactly", false, kSingle, 280, 0, true, 0, 0,
       "purchase draw 1 x1\ncharged f 280\n"},
      {"a single draw one diamond short", false, kSingle, 279, 0, false, 279, 0, ""},
      {"a single draw on a ticket", false, kSingle, 0, 1, true, 0, 0, "purchase draw 1 x1\ncharged item 10011 1\n"},
      {"the first ten draw, free", false, kTen, 0, 0, true, 0, 0, "purchase draw 2 x1\n"},
      {"a later ten draw, seven tickets short, paid exactly", true, kTen, 1820, 3, true, 0, 0,
       "purchase draw 2 x2\ncharged f 1820\ncharged item 10011 3\n"},
      {"a later ten draw one diamond short", true, kTen, 1819, 3, false, 1819, 3, "purchase draw 2 x1\n"},
      {"a later ten draw on ten tickets of eleven", true, kTen, 0, 11, true, 0, 1,
       "purchase draw 2 x2\ncharged item 10011 10\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new server, since the free ten draw, the ledger and the pool's position
    // would carry over. Its warnings still go to the fixture's list, which is checked once after
    // the loop.
    SampleServer fresh([this](const std::string& line) { warnings.push_back(line); });
    std::swap(server, fresh);
    SetUp();
    if (c.tenDrawBefore) {
      // This uses up the free ten draw so that the case's own draw is charged. It comes before
      // Hold, so the holdings are exactly the case's when that draw is made.
      ASSERT_EQ(Draw(kTen)[0]["pd"], 1035);
    }
    Hold(c.diamonds, c.tickets);
    const std::vector<Json> answer = Draw(c.draw);
    if (c.drawn) {
      ASSERT_EQ(Codes(answer).front(), 1035);
      EXPECT_EQ(answer[1]["f"], c.diamondsAfter) << "the role record follows";
    } else {
      // A refusal sends the notice and the acknowledgement only; an update of the role here would
      // mean something had changed.
      EXPECT_EQ(Codes(answer), (std::vector<int>{1004, 1114}));
      EXPECT_EQ(answer[0]["c"], "钻石不足");
    }
    EXPECT_EQ(role->Held(kDiamond, 0), c.diamondsAfter);
    EXPECT_EQ(role->Held(kItem, kTicket), c.ticketsAfter);
    // Comparing the whole text also shows that a refused draw is not counted: the ten draw one
    // diamond short stays at x1, from the free one before it.
    EXPECT_EQ(role->ledger.Describe(), c.ledger);
  }
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RecruitServerTest, TheDrawsFollowThePoolANewHeroJoinsOnceAndTheRestTurnIntoFragments) {
  // 280 diamonds pay for exactly one single draw; the ten draw further down is the role's first
  // and costs nothing.
  Hold(280, 0);
  std::vector<Json> single = Draw(kSingle);
  ASSERT_EQ(Codes(single), (std::vector<int>{1035, 1001, 1003, 1025, 1114}));
  // A card reads kind|id|count, with 8 for a hero. The pool starts at 80300104, the hero the role
  // lacks.
  EXPECT_EQ(single[0], Json::parse(R"({"pd":1035,"a":[{"a":1,"b":1,"c":1,"d":0,"e":0,"f":"8|80300104|1","g":0}]})"));
  EXPECT_EQ(single[3]["heros"].size(), 1u) << "only the hero that joined";
  EXPECT_EQ(single[3]["heros"][0]["a"], kMuShi);
  EXPECT_EQ(single[3]["heros"][0]["b"], 4) << "after the role's three";
  EXPECT_EQ(Roster(), (std::vector<int32_t>{kJianShi, kGongShou, kFaShi, kMuShi}));

  // The pool goes on where it stopped, round and round; every hero is the role's now.
  const std::vector<Json> ten = Draw(kTen);
  ASSERT_EQ(Codes(ten), (std::vector<int>{1035, 1001, 1003, 1114})) << "no hero joined";
  const Json& pool = ten[0]["a"][0];
  EXPECT_EQ(pool["f"], "8|80300101|1#8|80300102|1#8|80300103|1#8|80300104|1#8|80300101|1#8|80300102|1#8|80300103|1#"
                       "8|80300104|1#8|80300101|1#8|80300102|1");
  // The counter runs over single cards, not requests: 1 from the single draw and 10 from this one.
  EXPECT_EQ(pool["b"], 11);
  EXPECT_EQ(pool["g"], 1) << "one ten draw";
  // Each repeated hero gives 10 fragments. Ten cards starting at 80300101 hold the first two
  // heroes three times and the last two twice, hence 30, 30, 20 and 20.
  EXPECT_EQ(role->Held(kItem, 20101), 30);
  EXPECT_EQ(role->Held(kItem, 20102), 30);
  EXPECT_EQ(role->Held(kItem, 20103), 20);
  EXPECT_EQ(role->Held(kItem, 20104), 20);

  // The End settles the draw: the record keeps its counters, without a result.
  const std::vector<Json> end = Draw(kTen, 3);
  // No role update comes with it, so settling charges and pays nothing.
  ASSERT_EQ(Codes(end), (std::vector<int>{1035, 1114}));
  EXPECT_EQ(end[0]["a"][0]["f"], "");
  EXPECT_EQ(end[0]["a"][0]["b"], 11);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RecruitServerTest, AHeroDrawnTwiceInOneTenDrawJoinsOnce) {
  // For a new role the pool opens with 80300104, which is then cards 1, 5 and 9. The first joins
  // and the other two give 10 fragments each.
  const std::vector<Json> ten = Draw(kTen);
  ASSERT_EQ(Codes(ten), (std::vector<int>{1035, 1001, 1003, 1025, 1114}));
  EXPECT_EQ(ten[3]["heros"].size(), 1u);
  EXPECT_EQ(Roster(), (std::vector<int32_t>{kJianShi, kGongShou, kFaShi, kMuShi}));
  // The fifth and the ninth card: the hero that joined at the first.
  EXPECT_EQ(role->Held(kItem, 20104), 20);
  // A login after it sends the pool's record with the role's others.
  const std::vector<Json> again = Send(Json{{"pktId", 0}, {"keyTime", 1}, {"key", "ABCDEF"}, {"userName", "walker"}});
  bool pool = false;
  for (const Json& record : again) pool = pool || record.value("pd", 0) == 1035;
  EXPECT_TRUE(pool);
}

TEST_F(RecruitServerTest, ADrawOfNoRowIsRefused) {
  const std::vector<Json> answer = Draw(9);
  EXPECT_EQ(Codes(answer), (std::vector<int>{1004, 1114}));
  // The refusal has to come before the pool's record is created, or a bad id would leave an empty
  // record behind.
  EXPECT_EQ(role->Record(1035), nullptr) << "no pool record made";
  EXPECT_TRUE(warnings.empty());
}

// A rank-up of several ranks is all or nothing. From rank 1, three ranks cost 1 + 2 + 3 = 6: 7
// stones leave 1, while 5 are refused although they would cover the first two.
TEST_F(RecruitServerTest, ARankUpChargesEachRanksStonesOrIsRefusedWithNothingTaken) {
  struct Case {
    const char* what;
    // `hero` is sent as targetIndex, the hero's number within the role and not its id; 1 is the
    // first of the roster.
    int32_t hero, rank, upTime;
    int64_t stones;
    bool raised;
    int64_t stonesAfter;
    int32_t rankAfter;
    const char* refusal;
  };
  const Case cases[] = {
      // Rank l to l + 1 costs l stones.
      {"one rank with its stones exactly", 1, 4, 1, 4, true, 0, 5, ""},
      {"one rank a stone short", 1, 4, 1, 3, false, 3, 4, "材料不足"},
      {"three ranks at once", 1, 1, 3, 7, true, 1, 4, ""},
      {"three ranks, the stones of two", 1, 1, 3, 5, false, 5, 1, "材料不足"},
      {"the top rank", 1, 30, 1, 99, false, 99, 30, "已达最高位阶"},
      {"a hero the role lacks", 9, 1, 1, 99, false, 99, 0, "没有这个英雄"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SampleServer fresh([this](const std::string& line) { warnings.push_back(line); });
    std::swap(server, fresh);
    SetUp();
    // This is a reference into the role's live record: writing through it sets up the case, and
    // reading it after the request shows what the server stored.
    Json& hero = (*role->Record(1025))["heros"][0];
    hero["c"] = c.rank;
    std::string why;
    // Emptying the stones first makes the following Pay set the exact count, whatever the login
    // gave.
    ASSERT_TRUE(role->Take({{kItem, kRankStone, role->Held(kItem, kRankStone)}}, &why)) << why;
    ASSERT_TRUE(role->Pay({{kItem, kRankStone, c.stones}}, &why)) << why;
    // Taken after the rank is set, which leaves the attributes alone, so the check below measures
    // only the growth the request adds: ranks 1 to 4 give 300.
    const int64_t life = hero["attProVos"][0]["c"];
    const std::vector<Json> answer = Send(Json{{"pIn", 9}, {"pktId", 101}, {"targetIndex", c.hero}, {"upTime", c.upTime}});
    if (c.raised) {
      ASSERT_EQ(Codes(answer), (std::vector<int>{1001, 1003, 1025, 1114}));
      EXPECT_EQ(answer[2]["heros"].size(), 1u);
      EXPECT_EQ(answer[2]["heros"][0]["c"], c.rankAfter);
      // Life follows the rank table: 100 a rank.
      EXPECT_EQ(answer[2]["heros"][0]["attProVos"][0]["c"], life + 100 * (c.rankAfter - c.rank));
      EXPECT_EQ(role->ledger.Charged("item 10002"), c.stones - c.stonesAfter);
    } else {
      EXPECT_EQ(Codes(answer), (std::vector<int>{1004, 1114}));
      EXPECT_EQ(answer[0]["c"], c.refusal);
      EXPECT_EQ(role->ledger.Describe(), "");
    }
    EXPECT_EQ(role->Held(kItem, kRankStone), c.stonesAfter);
    // For the hero the role lacks there is no rank to compare; heros[0] is another hero, still at
    // its rank 1.
    if (c.hero == 1) {
      EXPECT_EQ(hero["c"], c.rankAfter);
    }
  }
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace Veyrun::StandIn

#endif
