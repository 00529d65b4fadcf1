#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/OutsideText.h"

namespace Veyrun {
namespace {

TEST(OutsideTextTest, FirstInvalidUtf8FindsTheFirstBadByte) {
  constexpr size_t kValid = std::string_view::npos;
  struct Case {
    std::string_view text;
    size_t bad;
  };
  const Case cases[] = {
      {"", kValid},
      {"plain", kValid},
      {"玩家01", kValid},
      {"\xf0\x9f\x98\x80", kValid},  // U+1F600
      {"\xf4\x8f\xbf\xbf", kValid},  // U+10FFFF
      {"pl\xff", 2},                 // never a UTF-8 byte
      {"ab\xc3", 2},                 // cut short
      {"\xc3(", 0},                  // a lead without its continuation
      {"\x80", 0},                   // a lone continuation
      {"\xc0\xaf", 0},               // overlong "/"
      {"\xe0\x80\xaf", 0},           // overlong, three bytes
      {"ok\xed\xa0\x80", 2},         // a UTF-16 surrogate
      {"\xf4\x90\x80\x80", 0},       // above U+10FFFF
      {"\xe7\x8e\xa9\xe7\x8e", 3},   // the second character cut short
  };
  for (const Case& c : cases) EXPECT_EQ(FirstInvalidUtf8(c.text), c.bad) << "case at " << (&c - cases);
}

}  // namespace
}  // namespace Veyrun
