/*
 * Checks the numbers and names of the request and response codes. The two directions have separate
 * lists, and RequestName() and ResponseName() each answer for their own list alone. Chosen
 * constants are compared with literal numbers, then the full sets, the ranges and the counts are
 * checked, so a new code also needs the expected gaps and counts changed here.
 */
#include "core/defines/Opcodes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TableChecks.h"

namespace Veyrun {
namespace {

using namespace TableChecks;

// Declared in the inner namespace, so it hides a Listed brought in by the using directive. The
// rows hold no table, since each test names its list itself.
struct Listed {
  int32_t constant;
  int32_t number;
  std::string_view name;
};

// A row for lookups by number, where an empty name means that the list in question does not hold
// the number.
struct Looked {
  int32_t number;
  std::string_view name;
};

TEST(Opcodes, RequestConstantsCarryTheirNumbersAndNames) {
  // Spellings are compared letter for letter, so REQEUST_LEVELUP and REQUEST_PLYAERSHOP must be
  // written as the list has them. 34 appears twice because two constants share it.
  const Listed cases[] = {
      {Opcodes::REQUEST_HEAT, -1, "REQUEST_HEAT"},
      {Opcodes::REQUEST_LOGIN_MSG, 0, "REQUEST_LOGIN_MSG"},
      {Opcodes::REQUEST_LOGIN_WORLD, 2, "REQUEST_LOGIN_WORLD"},
      {Opcodes::REQUEST_BAOZI, 17, "REQUEST_BAOZI"},
      {Opcodes::REQEUST_LEVELUP, 24, "REQEUST_LEVELUP"},
      {Opcodes::REQUEST_HERO_TIQUJIBAN, 34, "REQUEST_HERO_TIQUJIBAN"},
      {Opcodes::REQUEST_MULTI_BUZHEN, 34, "REQUEST_MULTI_BUZHEN"},
      {Opcodes::REQUEST_SHOUCHONG, 35, "REQUEST_SHOUCHONG"},
      {Opcodes::REQUEST_PLYAERSHOP, 43, "REQUEST_PLYAERSHOP"},
      {Opcodes::REQUEST_QunXingZanGeHero, 54, "REQUEST_QunXingZanGeHero"},
      {Opcodes::REQUEST_MUSHENJITAN, 73, "REQUEST_MUSHENJITAN"},
      {Opcodes::REQUEST_HERO_WEIJIE, 101, "REQUEST_HERO_WEIJIE"},
      {Opcodes::REQUEST_HERO_SHENHUA, 117, "REQUEST_HERO_SHENHUA"},
      {Opcodes::REQUEST_ZHOUQIANDAO, 238, "REQUEST_ZHOUQIANDAO"},
      {Opcodes::REQUEST_ZHENYINGZHEN_TASK, 295, "REQUEST_ZHENYINGZHEN_TASK"},
      {Opcodes::REQUEST_WEIMIANZHAN_LOG, 307, "REQUEST_WEIMIANZHAN_LOG"},
      {Opcodes::REQUEST_BAOSHI, 324, "REQUEST_BAOSHI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(c.constant, c.number);
    // Lists() checks the pair of number and name, so the second name of 34 is found as well;
    // RequestName(34) gives REQUEST_HERO_TIQUJIBAN alone.
    EXPECT_TRUE(Lists(Opcodes::Requests(), c.number, c.name));
  }
}

TEST(Opcodes, ResponseConstantsCarryTheirNumbersAndNames) {
  const Listed cases[] = {
      {Opcodes::RESPONSE_LOGIN_MSG, 1000, "RESPONSE_LOGIN_MSG"},
      {Opcodes::RESPONSE_SUCCESS_PACKAGE, 1004, "RESPONSE_SUCCESS_PACKAGE"},
      {Opcodes::RESPONSE_NOTE, 1006, "RESPONSE_NOTE"},
      {Opcodes::RESPONSE_YINGLING, 1019, "RESPONSE_YINGLING"},
      {Opcodes::RESPONSE_BUY_INFO, 1021, "RESPONSE_BUY_INFO"},
      {Opcodes::RESPONSE_FRIEND_IFNO, 1026, "RESPONSE_FRIEND_IFNO"},
      {Opcodes::RESPONSE_FRIEND_TUIJIAN_IFNO, 1027, "RESPONSE_FRIEND_TUIJIAN_IFNO"},
      {Opcodes::RESPONSE_PLYAERSHOP_INFO, 1065, "RESPONSE_PLYAERSHOP_INFO"},
      {Opcodes::RESPONSE_PACKET_INDEX, 1114, "RESPONSE_PACKET_INDEX"},
      {Opcodes::RESPONSE_ZHENYINGZHEN_TASK, 1123, "RESPONSE_ZHENYINGZHEN_TASK"},
      {Opcodes::RESPONSE_WEIMIANZHAN_LOG_TIME, 1137, "RESPONSE_WEIMIANZHAN_LOG_TIME"},
      {Opcodes::RESPONSE_STARTPACKET_END, 1139, "RESPONSE_STARTPACKET_END"},
      {Opcodes::RESPONSE_BOSSRAID_EMAIL, 1149, "RESPONSE_BOSSRAID_EMAIL"},
      {Opcodes::RESPONSE_WORLD, 1201, "RESPONSE_WORLD"},
      {Opcodes::RESPONSE_QunXingZanGe, 1213, "RESPONSE_QunXingZanGe"},
      {Opcodes::RESPONSE_BAOSHI, 1228, "RESPONSE_BAOSHI"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(c.constant, c.number);
    EXPECT_TRUE(Lists(Opcodes::Responses(), c.number, c.name));
  }
}

TEST(Opcodes, RequestNameGivesTheFirstListedNameOrNothing) {
  // The empty rows cover the numbers just outside the list, -2 and 325, and gaps inside it, such
  // as 16 and the gap ends 100 and 237.
  const Looked cases[] = {
      {-1, "REQUEST_HEAT"},
      {0, "REQUEST_LOGIN_MSG"},
      {34, "REQUEST_HERO_TIQUJIBAN"},
      {73, "REQUEST_MUSHENJITAN"},
      {324, "REQUEST_BAOSHI"},
      {-2, ""},
      {16, ""},
      {36, ""},
      {100, ""},
      {237, ""},
      {318, ""},
      {325, ""},
      {1000, ""},  // a response code is no request
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Opcodes::RequestName(c.number), c.name);
  }
}

TEST(Opcodes, ResponseNameGivesTheNameOrNothing) {
  const Looked cases[] = {
      {1000, "RESPONSE_LOGIN_MSG"},
      {1004, "RESPONSE_SUCCESS_PACKAGE"},
      {1114, "RESPONSE_PACKET_INDEX"},
      {1139, "RESPONSE_STARTPACKET_END"},
      {1228, "RESPONSE_BAOSHI"},
      {1020, ""},
      {1138, ""},
      {1148, ""},
      {1150, ""},
      {1200, ""},
      {999, ""},
      {1229, ""},
      {24, ""},  // a request code is no response
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(Opcodes::ResponseName(c.number), c.name);
  }
}

TEST(Opcodes, ExactlyTheNumbersInUseHaveRequestNames) {
  // -1 to 324 is 326 numbers. The gaps take 27 (74 to 100), 120 (118 to 237) and 11 single ones,
  // which leaves 168. The lookup below also runs through the response range, so a response code
  // with a request name would fail.
  const auto expected = RangeWithout(-1, 324,
                                     {{16, 16},
                                      {36, 36},
                                      {50, 50},
                                      {66, 66},
                                      {74, 100},
                                      {118, 237},
                                      {244, 244},
                                      {259, 259},
                                      {266, 266},
                                      {306, 306},
                                      {308, 308},
                                      {311, 311},
                                      {318, 318}});
  EXPECT_EQ(NamedByLookup(Opcodes::RequestName, -100, 2000), expected);
}

TEST(Opcodes, ExactlyTheNumbersInUseHaveResponseNames) {
  // 1000 to 1228 is 229 numbers and the gaps take 57, 51 of them from 1150 to 1200, which leaves
  // 172.
  const auto expected =
      RangeWithout(1000, 1228, {{1020, 1020}, {1032, 1033}, {1080, 1080}, {1138, 1138}, {1148, 1148}, {1150, 1200}});
  EXPECT_EQ(NamedByLookup(Opcodes::ResponseName, -100, 2000), expected);
}

// With 1000 as the border, the number alone tells a request from a response.
TEST(Opcodes, RequestCodesStayBelowResponseCodes) {
  for (const auto& entry : Opcodes::Requests()) {
    EXPECT_LT(entry.code, 1000) << entry.name;
  }
  for (const auto& entry : Opcodes::Responses()) {
    EXPECT_GE(entry.code, 1000) << entry.name;
    EXPECT_LE(entry.code, 1228) << entry.name;
  }
}

TEST(Opcodes, EveryNameIsListedOnce) {
  // 169 names for 168 numbers, because 34 has two; the 172 responses have one each.
  EXPECT_EQ(DistinctNames(Opcodes::Requests()).size(), 169u);
  EXPECT_EQ(Opcodes::Requests().size(), 169u);
  EXPECT_EQ(DistinctNames(Opcodes::Responses()).size(), 172u);
  EXPECT_EQ(Opcodes::Responses().size(), 172u);
}

TEST(Opcodes, OnlyThirtyFourCarriesTwoNames) {
  // A further shared number would fail here; its second name could not be reached through
  // RequestName().
  EXPECT_EQ(SharedNumbers(Opcodes::Requests()), std::set<int32_t>{34});
  EXPECT_TRUE(SharedNumbers(Opcodes::Responses()).empty());
}

}  // namespace
}  // namespace Veyrun
