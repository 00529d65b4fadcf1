/*
 * Checks two plain rules without opening a screen: which tiers the panel lists, given the tier ids
 * and the rewarded ids, and how a damage figure is shortened for display.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "features/pve/two_faced_boss/ShuangMianShowRewardPanel.h"
#include "framework/tools/text/AITool.h"

namespace Veyrun::Testing {
namespace {

struct TierCase {
  const char* what;
  std::vector<int32_t> ids;
  std::vector<int32_t> rewarded;
  std::vector<int32_t> listed;  // tier ids
};

TEST(ShuangMianShowRewardRulesTest, FiveTiersAroundTheNextOne) {
  const std::vector<int32_t> eight = {1, 2, 3, 4, 5, 6, 7, 8};
  // With 1 to 3 rewarded the first open tier is 4 and the window starts one before it, at 3. With
  // 1 to 7 rewarded a start at 7 would run past tier 8, so the window moves back to 4.
  const TierCase cases[] = {
      {"none rewarded", eight, {}, {1, 2, 3, 4, 5}},
      {"1 to 3 rewarded", eight, {1, 2, 3}, {3, 4, 5, 6, 7}},
      {"1 to 7 rewarded", eight, {1, 2, 3, 4, 5, 6, 7}, {4, 5, 6, 7, 8}},
      {"all rewarded", eight, eight, {1, 2, 3, 4, 5}},
      {"rewarded out of order", eight, {3, 1, 2}, {3, 4, 5, 6, 7}},
      {"a gap: the first open tier counts", eight, {1, 2, 5}, {2, 3, 4, 5, 6}},
      {"three tiers, none rewarded", {1, 2, 3}, {}, {1, 2, 3}},
      {"three tiers, two rewarded", {1, 2, 3}, {1, 2}, {1, 2, 3}},
      {"three tiers, all rewarded", {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {"no tiers", {}, {4}, {}},
  };
  for (const TierCase& c : cases) {
    std::vector<int32_t> listed;
    // ChooseTiers returns positions in ids, not tier ids; at() throws on a position outside the
    // list.
    for (size_t index : ShuangMianShowRewardPanel::ChooseTiers(c.ids, c.rewarded)) listed.push_back(c.ids.at(index));
    EXPECT_EQ(listed, c.listed) << c.what;
  }
}

// The tier damage's short form, worked by hand.
TEST(ShuangMianShowRewardRulesTest, ShortDamageForms) {
  EXPECT_EQ(AITool::ZipNumber2(50000), "50000");
  // 234567 / 10000 is 23.4567, rounded to two decimals.
  EXPECT_EQ(AITool::ZipNumber2(234567), "23.46万");
  EXPECT_EQ(AITool::ZipNumber2(250000000), "2.50亿");
}

}  // namespace
}  // namespace Veyrun::Testing
