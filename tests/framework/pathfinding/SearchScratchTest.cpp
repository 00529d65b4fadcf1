#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "framework/pathfinding/SearchScratch.h"

namespace Veyrun::AStarSpace {
namespace {

// A bucket's turn must visit it in H order with discovery order kept among equal H, whatever
// its runs look like: one or all five, short or long, with many equal H across runs.
TEST(SearchScratchTest, ABucketIsVisitedInHOrderAndThenByDiscovery) {
  std::mt19937 random(11);
  for (const std::vector<int>& runLengths : std::vector<std::vector<int>>{
           {1, 0, 0, 0, 0}, {0, 0, 7, 0, 0}, {40, 3, 0, 90, 0}, {300, 0, 0, 0, 1}, {257, 12, 600, 5, 256}}) {
    for (int spread : {3, 400}) {
      SearchScratch::Bucket bucket;
      // Discovery order is run order, then position in the run.
      std::vector<SearchScratch::OpenEntry> discovered;
      uint16_t id = 0;
      for (size_t r = 0; r < runLengths.size(); ++r) {
        std::vector<uint16_t> hs;
        for (int i = 0; i < runLengths[r]; ++i) hs.push_back(static_cast<uint16_t>(random() % spread));
        std::sort(hs.begin(), hs.end());
        for (uint16_t h : hs) {
          bucket[r].push_back({id++, 0, h, 0, 0});
          discovered.push_back(bucket[r].back());
        }
      }
      std::vector<SearchScratch::OpenEntry> expected = discovered;
      std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.h < b.h; });
      std::vector<uint16_t> visited;
      EXPECT_TRUE(SearchScratch::Merge(bucket, [&](const SearchScratch::OpenEntry& e) {
        visited.push_back(e.x);
        return true;
      }));
      ASSERT_EQ(visited.size(), expected.size());
      for (size_t i = 0; i < visited.size(); ++i)
        ASSERT_EQ(visited[i], expected[i].x) << "position " << i << ", spread " << spread;
    }
  }
}

TEST(SearchScratchTest, AVisitThatDeclinesEndsTheTurn) {
  SearchScratch::Bucket bucket;
  bucket[0].push_back({0, 0, 1, 0, 0});
  bucket[0].push_back({1, 0, 5, 0, 0});
  bucket[3].push_back({2, 0, 2, 0, 0});
  std::vector<uint16_t> visited;
  EXPECT_FALSE(SearchScratch::Merge(bucket, [&](const SearchScratch::OpenEntry& e) {
    visited.push_back(e.x);
    return e.x != 2;
  }));
  EXPECT_EQ(visited, (std::vector<uint16_t>{0, 2}));
}

}  // namespace
}  // namespace Veyrun::AStarSpace
