/*
 * Checks CheckIDCard on both lengths it accepts, 18 and 15 characters, with one rule broken at a
 * time.
 */
#include <gtest/gtest.h>

#include "framework/tools/text/AITool.h"

namespace Veyrun {
namespace {

TEST(AIToolIdCardTest, EighteenCharacterNumbers) {
  struct Case {
    const char* number;
    bool valid;
    const char* why;
  } cases[] = {
      {"11010519491231002X", true, "valid, upper-case check x"},
      {"11010519491231002x", true, "valid, lower-case check x"},
      {"110105200002290021", true, "29 February of a leap year"},
      {"110105194912310021", false, "another check character"},
      {"110105194902300020", false, "30 February (check character right)"},
      {"110105194902290029", false, "29 February 1949 (check character right)"},
      {"110105194913310021", false, "month 13 (check character right)"},
      {"100105194912310028", false, "region 10 (check character right)"},
      {"010105194912310026", false, "below 10^16 (check character right)"},
      {"1101051949123100 X", false, "a space among the digits"},
      {"11010519491231002Y", false, "a letter other than x"},
  };
  for (const Case& c : cases) EXPECT_EQ(AITool::CheckIDCard(c.number), c.valid) << c.why;
}

TEST(AIToolIdCardTest, FifteenCharacterNumbersAndOtherLengths) {
  // This is the first long number without its century 19 and its check character, which is also
  // why a final X is refused here.
  EXPECT_TRUE(AITool::CheckIDCard("110105491231002"));
  EXPECT_FALSE(AITool::CheckIDCard("110105490230002"));  // 30 February
  EXPECT_FALSE(AITool::CheckIDCard("100105491231002"));  // region 10
  EXPECT_FALSE(AITool::CheckIDCard("11010549123100X"));
  EXPECT_FALSE(AITool::CheckIDCard("1101051949123100"));  // 16 characters
  EXPECT_FALSE(AITool::CheckIDCard("11010519491231002X1"));
  EXPECT_FALSE(AITool::CheckIDCard(""));
}

}  // namespace
}  // namespace Veyrun
