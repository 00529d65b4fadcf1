#include "core/DropVo.h"

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Item = std::tuple<int32_t, int32_t, int64_t>;

std::vector<Item> Items(const std::vector<DropVo>& list) {
  std::vector<Item> items;
  for (const auto& vo : list) items.emplace_back(vo.itemType, vo.itemId, vo.itemNum);
  return items;
}

DropVo Vo(int32_t type, int32_t id, int64_t num) { return {type, id, num}; }

TEST(DropVo, GetListReadsTypeIdAndCountInOrder) {
  struct Case {
    std::string str;
    std::vector<Item> items;
  };
  const Case cases[] = {
      {"", {}},
      {"0|0", {}},
      {"0#0", {}},
      {"0|0|0", {}},
      {"3|0|50", {{3, 0, 50}}},
      {"1|0|100#5|3001|2", {{1, 0, 100}, {5, 3001, 2}}},
      {"5|3001|2#1|0|100", {{5, 3001, 2}, {1, 0, 100}}},
      {"1|0|9000000000", {{1, 0, 9'000'000'000}}},
      {"1|0|-5", {{1, 0, -5}}},
      {"1|0|7\r", {{1, 0, 7}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.str);
    EXPECT_EQ(Items(DropVo::GetList(c.str)), c.items);
  }
}

TEST(DropVo, GetListSkipsMalformedItemsWithALogLineAndKeepsTheRest) {
  struct Case {
    std::string str;
    std::vector<Item> items;
    std::string logged;
  };
  const Case cases[] = {
      {"1|0", {}, "\"1|0\""},
      {"1|0|100#5|3001", {{1, 0, 100}}, "\"5|3001\""},
      {"a|b|c#3|0|1", {{3, 0, 1}}, "\"a|b|c\""},
      {"1|2|3|4", {}, "\"1|2|3|4\""},
      {"1|0|10#", {{1, 0, 10}}, "\"\""},
      {"1|99999999999|1", {}, "\"1|99999999999|1\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.str);
    Engine::LogRecorder log;
    EXPECT_EQ(Items(DropVo::GetList(c.str)), c.items);
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

TEST(DropVo, CombineMergesByTypeAndIdInFirstAppearanceOrder) {
  const std::vector<DropVo> origin = {Vo(1, 0, 10), Vo(5, 3001, 1), Vo(1, 0, 5),
                                      Vo(6, 3001, 7), Vo(5, 3002, 2), Vo(5, 3001, 4)};
  const std::vector<Item> before = Items(origin);
  EXPECT_EQ(Items(DropVo::CombineDropVos(origin)),
            (std::vector<Item>{{1, 0, 15}, {5, 3001, 5}, {6, 3001, 7}, {5, 3002, 2}}));
  EXPECT_EQ(Items(origin), before);
  EXPECT_TRUE(DropVo::CombineDropVos({}).empty());
}

TEST(DropVo, CombinedCountSaturatesInsteadOfOverflowing) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(Items(DropVo::CombineDropVos({Vo(1, 0, kMax), Vo(1, 0, 1)})), (std::vector<Item>{{1, 0, kMax}}));
  EXPECT_EQ(Items(DropVo::CombineDropVos({Vo(1, 0, kMin), Vo(1, 0, -1)})), (std::vector<Item>{{1, 0, kMin}}));
}

}  // namespace
}  // namespace Veyrun
