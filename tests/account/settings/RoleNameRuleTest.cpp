// The role-name rules: lengths in text units, the blocked-word scan with its shrinking lengths,
// the allowed characters with the end anchor's line feed, and the visitor-name shape.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tools/text/RoleNameRule.h"

namespace Veyrun::RoleNameRule {
namespace {

TEST(RoleNameRuleTest, LengthCountsTextUnits) {
  struct Case {
    std::string text;
    size_t units;
  };
  for (const Case& c : std::vector<Case>{{"abc", 3}, {"六个字的名字", 6}, {"a\xF0\x9F\x98\x80", 3}, {"\xFF\xFE", 2}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Length(c.text), c.units);
  }
}

TEST(RoleNameRuleTest, TheScanLooksAtIndexIOnlyFromLengthIPlusOne) {
  struct Case {
    std::string name;
    std::vector<std::string> words;
    std::string hit;
  };
  const std::vector<Case> cases = {
      {"坏ab", {"坏"}, "坏"},                   // one character at index 0
      {"a坏b", {"坏"}, ""},                     // at index 1 only lengths 2 and down to 2
      {"a坏b", {"坏b"}, "坏b"},                 // a longer entry at index 1
      {"x坏蛋人啊", {"坏蛋人啊"}, "坏蛋人啊"},  // four characters at index 1 of five
      {"ab坏蛋c", {"坏蛋"}, ""},                // index 2 of five looks at length 3 alone
      {"ab坏蛋c", {"坏蛋c"}, "坏蛋c"},
      {"AbC", {"abc"}, ""},  // case-sensitive
      {"ok", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindBlockedWord(c.name, c.words), c.hit);
  }
}

TEST(RoleNameRuleTest, AllowedCharactersAcceptOneFinalLineFeed) {
  struct Case {
    std::string name;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"Ab_09", true},        {"中文名", true}, {"a b", false}, {"a-b", false}, {"abc\n", true},
      {"abc\n\n", false},     {"ab\nc", false}, {"\n", false},  {"", false},    {"\xE9\xBE\xA6", false},  // U+9FA6
      {"\xE4\xB8\x80", true},                                                                             // U+4E00
      {"caf\xC3\xA9", false}, {"\xFF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CharactersAllowed(c.name), c.allowed);
  }
}

TEST(RoleNameRuleTest, VisitorNamesAreTwelveUnitsFromQuiToLo) {
  struct Case {
    std::string name;
    bool visitor;
  };
  for (const Case& c : std::vector<Case>{{"qui1234567lo", true},
                                         {"qui123456lo", false},
                                         {"qui12345678lo", false},
                                         {"Qui1234567lo", false},
                                         {"qui1234567LO", false},
                                         {"abc1234567lo", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsVisitorName(c.name), c.visitor);
  }
}

}  // namespace
}  // namespace Veyrun::RoleNameRule
