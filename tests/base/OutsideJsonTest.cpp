#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/OutsideJson.h"

namespace Veyrun {
namespace {

// `levels` arrays (or objects) one inside the next, around `inner`.
std::string Nested(std::size_t levels, std::string_view open = "[", std::string_view close = "]",
                   std::string_view inner = "") {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i) text += open;
  text += inner;
  for (std::size_t i = 0; i < levels; ++i) text += close;
  return text;
}

TEST(OutsideJsonTest, NestingIsCountedOutsideStringsOnly) {
  struct Case {
    std::string_view text;
    std::size_t deepest;  // the limit it just stays within
  };
  const Case cases[] = {
      {"", 0},
      {"17", 0},
      {"[]", 1},
      {"[][][]", 1},                    // siblings, not nesting
      {R"({"a":[{},{"b":[]}]})", 4},    // objects and arrays alike
      {R"(["[[[[", "{{{{"])", 1},         // brackets inside strings
      {R"(["\"[[[["])", 1},             // an escaped quote does not end the string
      {R"(["\\"])", 1},                  // an escaped backslash does not escape the quote
      {R"(["\\", [[]]])", 3},            // …so what follows it is counted
      {R"(["\u005b[["])", 1},            // \u escapes stay inside
      {"]]]]}}[[", 2},                   // stray closers do not go below the top
      {R"(["cut \)", 1},                 // an escape cut at the end
      {"[[[", 3},                        // unclosed: measured as far as it goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_FALSE(NestedDeeperThan(c.text, c.deepest));
    if (c.deepest > 0) {
      EXPECT_TRUE(NestedDeeperThan(c.text, c.deepest - 1));
    }
  }
}

TEST(OutsideJsonTest, TextsAtTheLimitAreParsedAndDeeperOnesRefusedBeforeParsing) {
  std::string why = "stale";
  Json atLimit = ParseOutsideJson(Nested(kMaxOutsideJsonDepth), &why);
  ASSERT_TRUE(atLimit.is_array());
  EXPECT_EQ(why, "");

  // Valid JSON the parser would take: only the depth check refuses it.
  struct Kind {
    std::string_view open, close, inner;
  };
  for (const Kind& k : {Kind{"[", "]", ""}, Kind{"{\"k\":", "}", "0"}}) {
    ASSERT_FALSE(Json::parse(Nested(3, k.open, k.close, k.inner), nullptr, false).is_discarded());
    for (std::size_t levels : {kMaxOutsideJsonDepth + 1, std::size_t{1'000'000}}) {
      const std::string text = Nested(levels, k.open, k.close, k.inner);
      Json refused = ParseOutsideJson(text, &why);
      EXPECT_TRUE(refused.is_discarded()) << levels;
      EXPECT_EQ(why, "nested deeper than 512 levels") << levels;
    }
  }
}

TEST(OutsideJsonTest, TextThatIsNotJsonIsDiscardedByTheParser) {
  std::string why = "stale";
  EXPECT_TRUE(ParseOutsideJson("{\"a\":", &why).is_discarded());
  EXPECT_EQ(why, "");
  why = "stale";
  EXPECT_TRUE(ParseOutsideJson("", &why).is_discarded());
  EXPECT_EQ(why, "");
  Json value = ParseOutsideJson(R"({"a":[1,"]"]})", &why);
  EXPECT_EQ(value["a"][1], "]");
  EXPECT_EQ(why, "");
  EXPECT_TRUE(ParseOutsideJson("[[[]]]", nullptr, 2).is_discarded()) << "a lower limit of the caller's";
  EXPECT_TRUE(ParseOutsideJson("[[]]", nullptr, 2).is_array());
}

}  // namespace
}  // namespace Veyrun
