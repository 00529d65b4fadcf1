#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "framework/pathfinding/SearchScratch.h"

namespace Veyrun::AStarSpace {
namespace {

// A bucket's turn must leave it ordered by H with discovery order kept among equal H, whatever
// its runs look like: short nearly sorted ones, long shuffled ones, one or many.
TEST(SearchScratchTest, ABucketIsOrderedByHAndThenByDiscovery) {
  std::mt19937 random(11);
  const int32_t ex = 300, ey = 200;
  for (const std::vector<int>& runLengths :
       {std::vector<int>{1}, {7}, {40, 3, 90}, {300}, {257, 12, 600, 5, 1, 256, 256, 80}}) {
    for (bool nearlySorted : {true, false}) {
      std::vector<SearchScratch::OpenEntry> bucket;
      std::vector<uint32_t> starts;
      uint32_t cell = 0;
      for (int length : runLengths) {
        starts.push_back(static_cast<uint32_t>(bucket.size()));
        int base = static_cast<int>(random() % 50);
        for (int i = 0; i < length; ++i) {
          const int h = nearlySorted ? base + i / 3 + static_cast<int>(random() % 5) : static_cast<int>(random() % 400);
          // Any cell at Manhattan distance h from the goal.
          const int dx = static_cast<int>(random() % (h + 1));
          bucket.push_back({cell++, static_cast<uint16_t>(ex - dx), static_cast<uint16_t>(ey - (h - dx))});
        }
      }
      auto h = [&](const SearchScratch::OpenEntry& e) { return std::abs(ex - e.x) + std::abs(ey - e.y); };
      std::vector<SearchScratch::OpenEntry> expected = bucket;
      std::stable_sort(expected.begin(), expected.end(), [&](const auto& a, const auto& b) { return h(a) < h(b); });
      SearchScratch scratch;
      scratch.SortByH(bucket, starts, ex, ey);
      ASSERT_EQ(bucket.size(), expected.size());
      for (size_t i = 0; i < bucket.size(); ++i)
        ASSERT_EQ(bucket[i].cell, expected[i].cell) << "position " << i << " of runs " << runLengths.size();
    }
  }
}

}  // namespace
}  // namespace Veyrun::AStarSpace
