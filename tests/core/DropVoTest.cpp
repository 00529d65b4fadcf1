/*
 * Checks how reward lists are read from text, merged and handed to widgets. A list is written as
 * type|id|count items joined by "#"; GetList skips bad items with a log line, while TryGetList
 * stops at the first one and gives a reason. The tests turn results into tuples with Items, so
 * that whole lists compare in one expectation. The last parts cover display with more or fewer
 * widgets than rewards, and counts at the limits of 64 bits.
 */
#include "core/DropVo.h"

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Item = std::tuple<int32_t, int32_t, int64_t>;

// idByIndex is not part of the tuple, so tests that care about it must check it separately.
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
  // A text made of zeros such as "0|0|0" stands for an empty list, but two such items are read as
  // real ones. Empty items between or after "#" are skipped without a log line, fields after the
  // third are ignored, and spaces, a plus sign or a trailing carriage return do no harm. Counts
  // may exceed 32 bits.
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
      {"0|0|5", {{0, 0, 5}}},
      {"3|0|100#", {{3, 0, 100}}},
      {"5|1001|2##3|0|50", {{5, 1001, 2}, {3, 0, 50}}},
      {"0|0|0#0|0|0", {{0, 0, 0}, {0, 0, 0}}},
      {"1|2|3|4", {{1, 2, 3}}},
      {" +5 |1| 2", {{5, 1, 2}}},
      {"3|0|5000000000", {{3, 0, 5'000'000'000}}},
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
  // The type and id must fit 32 bits and no field may be empty. The log quotes just the bad item,
  // not the whole list.
  const Case cases[] = {
      {"1|0", {}, "\"1|0\""},
      {"1|0|100#5|3001", {{1, 0, 100}}, "\"5|3001\""},
      {"a|b|c#3|0|1", {{3, 0, 1}}, "\"a|b|c\""},
      {"|1|2", {}, "\"|1|2\""},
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
  // Type and id together form the key: 10 + 5 gives 15 for (1, 0) and 1 + 4 gives 5 for (5, 3001),
  // while (6, 3001) stays apart because its type differs.
  const std::vector<DropVo> origin = {Vo(1, 0, 10),   Vo(5, 3001, 1), Vo(1, 0, 5),
                                      Vo(6, 3001, 7), Vo(5, 3002, 2), Vo(5, 3001, 4)};
  const std::vector<Item> before = Items(origin);
  EXPECT_EQ(Items(DropVo::CombineDropVos(origin)),
            (std::vector<Item>{{1, 0, 15}, {5, 3001, 5}, {6, 3001, 7}, {5, 3002, 2}}));
  EXPECT_EQ(Items(origin), before);
  EXPECT_TRUE(DropVo::CombineDropVos({}).empty());
}

TEST(DropVo, CombineKeepsKindsApartAndStartsEachMergedItemAfresh) {
  const std::vector<DropVo> origin = {Vo(5, 1001, 3), Vo(3, 0, 50),           Vo(5, 1001, 2),
                                      Vo(5, 1002, 1), DropVo(12, 7, 1, true), DropVo(8, 7, 2)};
  EXPECT_EQ(Items(DropVo::CombineDropVos(origin)),
            (std::vector<Item>{{5, 1001, 5}, {3, 0, 50}, {5, 1002, 1}, {12, 7, 1}, {8, 7, 2}}));
  // The source item at this place had idByIndex set; the merged one does not carry it over.
  EXPECT_FALSE(DropVo::CombineDropVos(origin)[3].idByIndex);
}

TEST(DropVo, OneItemFromItsText) {
  DropVo vo("5|1001|2");
  EXPECT_EQ(Items({vo}), (std::vector<Item>{{5, 1001, 2}}));
  EXPECT_FALSE(vo.idByIndex);
  Engine::LogRecorder log;
  // A constructor cannot return a failure, so bad text leaves an item of zeros and a log line.
  EXPECT_EQ(Items({DropVo("5|1001")}), (std::vector<Item>{{0, 0, 0}}));
  EXPECT_TRUE(log.Contains("needs type|id|count"));
}

TEST(DropVo, StrictListStopsAtTheFirstBadItemWithItsReason) {
  std::vector<DropVo> out;
  std::string reason;
  EXPECT_FALSE(DropVo::TryGetList("3|0|1#5|x|1#1|0|1", out, &reason));
  // The item read before the bad one stays in the output, and the valid one after it is never
  // reached.
  EXPECT_EQ(Items(out), (std::vector<Item>{{3, 0, 1}}));
  EXPECT_NE(reason.find("\"5|x|1\""), std::string::npos) << reason;
  out.clear();
  EXPECT_TRUE(DropVo::TryGetList("0#0", out, &reason));
  EXPECT_TRUE(out.empty());
}

// Records what each widget was given.
class FakeDropItem final : public IDropItem {
 public:
  // A null reward means an empty slot. Otherwise the value is copied, so it can be inspected after
  // the caller's list is gone.
  void Create(const DropVo* dropVo) override { shown = dropVo ? std::optional<DropVo>(*dropVo) : std::nullopt; }
  // The address serves as a tag for comparing identity; it must never be dereferenced as a widget.
  Ui::Widget* widget() override { return reinterpret_cast<Ui::Widget*>(this); }
  std::optional<DropVo> shown;
};

TEST(DropVo, InitDropItemListFillsTheWidgetsItHasAndHidesTheRest) {
  struct Case {
    size_t widgets;
    size_t rewards;
    size_t shown;
  };
  for (const Case c : {Case{4, 2, 2}, Case{2, 4, 2}, Case{3, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.widgets) + " widgets, " + std::to_string(c.rewards) + " rewards");
    // Sized once and not grown afterwards, since the pointers collected below refer to its
    // elements.
    std::vector<FakeDropItem> items(c.widgets);
    std::vector<IDropItem*> pointers;
    for (auto& item : items) pointers.push_back(&item);
    std::vector<DropVo> rewards;
    for (size_t i = 0; i < c.rewards; ++i) rewards.push_back(Vo(5, static_cast<int32_t>(1000 + i), 1));
    std::vector<Ui::Widget*> widgets = DropVo::InitDropItemList(rewards, pointers);
    // The count shown is the smaller of widgets and rewards. It must stop the test on a mismatch,
    // because the loop indexes the returned list.
    ASSERT_EQ(widgets.size(), c.shown);
    for (size_t i = 0; i < c.widgets; ++i) {
      EXPECT_EQ(items[i].shown.has_value(), i < c.shown);
      if (i < c.shown) {
        EXPECT_EQ(items[i].shown->itemId, static_cast<int32_t>(1000 + i));
        EXPECT_EQ(widgets[i], items[i].widget());
      }
    }
  }
}

TEST(DropVo, CombinedCountSaturatesInsteadOfOverflowing) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // Adding 1 to the maximum stays at the maximum, and the minimum behaves the same way downwards.
  EXPECT_EQ(Items(DropVo::CombineDropVos({Vo(1, 0, kMax), Vo(1, 0, 1)})), (std::vector<Item>{{1, 0, kMax}}));
  EXPECT_EQ(Items(DropVo::CombineDropVos({Vo(1, 0, kMin), Vo(1, 0, -1)})), (std::vector<Item>{{1, 0, kMin}}));
}

}  // namespace
}  // namespace Veyrun
