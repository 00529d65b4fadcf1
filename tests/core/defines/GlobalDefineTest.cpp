/*
 * Checks how GlobalDefine turns a panel id into a layer and a layer index.
 */
#include "core/defines/GlobalDefine.h"

#include <limits>

#include <gtest/gtest.h>

namespace Veyrun {
namespace {

struct Case {
  int32_t panelId;
  int32_t layer;
  int32_t index;
};

TEST(GlobalDefine, PanelIdsFallIntoTheirBands) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Rows sit on both sides of each band edge. The index splits finer than the layer: -2 and -1
  // share layer 1 but have indexes 0 and 1, and 4999 and 5000 share layer 4000 but have 5 and 6.
  const Case cases[] = {
      {kMin, 1, 0},    {-2, 1, 0},      {-1, 1, 1},      {0, 1, 1},       {999, 1, 1},       {1000, 1000, 2},
      {1999, 1000, 2}, {2000, 2000, 3}, {2999, 2000, 3}, {3000, 3000, 4}, {3999, 3000, 4},   {4000, 4000, 5},
      {4500, 4000, 5}, {4999, 4000, 5}, {5000, 4000, 6}, {5500, 4000, 6}, {100000, 4000, 6}, {kMax, 4000, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panelId);
    EXPECT_EQ(GlobalDefine::GetLayer(c.panelId), c.layer);
    EXPECT_EQ(GlobalDefine::GetLayerIndex(c.panelId), c.index);
  }
}

}  // namespace
}  // namespace Veyrun
