/*
 * Checks the list helpers on small lists, mostly at their edges: empty input, repeated items and a
 * null predicate.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tools/ListTool.h"

namespace Veyrun {
namespace {

TEST(ListToolTest, ContainsAllAndContainsOne) {
  const std::vector<int> list{3, 5, 7};
  const struct {
    std::vector<int> items;
    bool all;
    bool one;
  } cases[] = {
      {{}, true, false}, {{5}, true, true}, {{7, 3, 3}, true, true}, {{5, 9}, false, true}, {{1, 9}, false, false},
  };
  // No items means all are contained but not one is. Repeats do not need matching repeats: {7, 3,
  // 3} is contained although the list holds 3 once.
  for (const auto& c : cases) {
    EXPECT_EQ(ListTool::ContainsAll(list, c.items), c.all) << c.items.size();
    EXPECT_EQ(ListTool::ContainsOne(list, c.items), c.one) << c.items.size();
  }
  EXPECT_FALSE(ListTool::ContainsAll(std::vector<int>{}, std::vector<int>{1}));
  EXPECT_TRUE(ListTool::ContainsAll(std::vector<int>{}, std::vector<int>{}));
}

TEST(ListToolTest, GetCountCountsMatchesByPredicate) {
  const std::vector<std::string> names{"a", "bb", "", "cc"};
  EXPECT_EQ(ListTool::GetCount(names, [](const std::string& s) { return s.size() == 2; }), 2);
  EXPECT_EQ(ListTool::GetCount(std::vector<int>{}, [](const int&) { return true; }), 0);
  // A null predicate is not called; the count is 0 even though the list has two elements.
  EXPECT_EQ(ListTool::GetCount(std::vector<int>{1, 2}, nullptr), 0);
}

}  // namespace
}  // namespace Veyrun
