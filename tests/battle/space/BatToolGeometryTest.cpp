#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"

namespace Veyrun {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

TEST(BatToolGeometryTest, LogicAndGridDistancesAreWholeUnits) {
  struct Case {
    BattleV2 a, b;
    double logic;  // GetChiDisByV2: 40 units a world unit
    int32_t grid;  // GetChiDisByV2ints: 100 units a cell
  } cases[] = {
      {{0, 0}, {2.5f, 0}, 100, 250},          // neighbouring cells
      {{0, 0}, {0.0249f, 0}, 0, 2},           // cut toward zero
      {{-5, -10}, {-2.5f, -7.5f}, 141, 353},  // a diagonal step
      {{0, 0}, {1, 1}, 56, 141},
      {{1, 1}, {4, 5}, 200, 500},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BatTool::GetChiDisByV2(c.a, c.b), c.logic) << c.b.x << "," << c.b.y;
    EXPECT_EQ(BatTool::GetChiDisByV2(c.b, c.a), c.logic);
    EXPECT_EQ(BatTool::GetChiDisByV2ints(c.a, c.b), c.grid) << c.b.x << "," << c.b.y;
  }
  EXPECT_EQ(BatTool::magnitude(BattleV2(1, 1), BattleV2(4, 5)), 5.0f);
}

TEST(BatToolGeometryTest, NotFiniteDistancesHaveDefinedAnswers) {
  // The logic distance stays a real: a NaN one is never nearer than anything.
  EXPECT_TRUE(std::isnan(BatTool::GetChiDisByV2(BattleV2(kNan, 0), BattleV2(0, 0))));
  EXPECT_TRUE(std::isinf(BatTool::GetChiDisByV2(BattleV2(-3e38f, 0), BattleV2(3e38f, 0))));
  // Integers saturate: NaN gives 0, beyond the range its limit.
  EXPECT_EQ(BatTool::GetChiDisByV2ints(BattleV2(kNan, 0), BattleV2(0, 0)), 0);
  EXPECT_EQ(BatTool::GetChiDisByV2ints(BattleV2(0, 0), BattleV2(1e30f, 0)), INT32_MAX);
  EXPECT_EQ(BatTool::GetDisSquareByV2ints(BattleV2(kNan, 0), 1, 1), 0);
  EXPECT_EQ(BatTool::GetDisSquareByV2ints(BattleV2(-1e6f, 0), 0, 0), INT32_MAX);
}

TEST(BatToolGeometryTest, FartherThanComparesSquaresWithAWrappingProduct) {
  struct Case {
    BattleV2 a, b;
    int32_t units;
    bool farther;
  } cases[] = {
      {{0, 0}, {1, 1}, 141, true},  // 20000 > 19881
      {{0, 0}, {1, 1}, 142, false},
      {{0, 0}, {1, 0}, 100, false},  // exactly the distance is not farther
      {{0, 0}, {1, 0}, 99, true},
      {{2, 2}, {2, 2}, 0, false},
      {{0, 0}, {4, 8}, 46340, false},  // the largest square that fits in 32 bits
      // Past 46340 the 32-bit square wraps negative, as the rules' integers do: even a cell
      // and itself are then "farther".
      {{2, 2}, {2, 2}, 46341, true},
      {{2, 2}, {2, 2}, -46341, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BatTool::GetIfGreatToTwoV2Int(c.a, c.b, c.units), c.farther) << c.b.x << "," << c.b.y << " " << c.units;

  // Logic positions count 0.025 world units a unit.
  EXPECT_FALSE(BatTool::GetIfGreatToTwoV2(BattleV2(0, 0), BattleV2(2.5f, 0), 100));
  EXPECT_TRUE(BatTool::GetIfGreatToTwoV2(BattleV2(0, 0), BattleV2(2.5f, 0), 99));
  EXPECT_FALSE(BatTool::GetIfGreatToTwoV2(BattleV2(kNan, 0), BattleV2(0, 0), 0));
}

TEST(BatToolGeometryTest, AxisAndSquaredCellDistances) {
  struct Case {
    BattleV2 a, b;
    int32_t axis;
  } cases[] = {
      {{0, 0}, {3, -1}, 34},
      {{0, 0}, {-1, 3}, 34},
      {{0, 0}, {1.9f, 0.9f}, 10},  // each difference cut before weighting
      {{2, 2}, {2, 2}, 0},
      // Saturated differences: 10 × and 4 × 2147483647 wrap around in 32 bits.
      {{0, 0}, {1e10f, 1e10f}, -14},
  };
  for (const Case& c : cases) EXPECT_EQ(BatTool::GetDisByV2ints(c.a, c.b), c.axis) << c.b.x << "," << c.b.y;

  EXPECT_EQ(BatTool::GetDisSquareByV2ints(BattleV2(0, 0), 3, 4), 25);
  EXPECT_EQ(BatTool::GetDisSquareByV2ints(BattleV2(0.5f, 0), 1, 1), 1);  // 1.25, cut
  EXPECT_EQ(BatTool::GetDisSquareByV2ints(BattleV2(2, 3), 2, 3), 0);
}

TEST(BatToolGeometryTest, ForwardIsANewUnitVectorOrZero) {
  const BattleV2 from(1, 1);
  std::shared_ptr<BattleV2> forward = BatTool::GetForwardByTowPos(from, BattleV2(4, 5));
  EXPECT_EQ(forward->x, 0.6f);
  EXPECT_EQ(forward->y, 0.8f);
  EXPECT_NE(forward, BatTool::GetForwardByTowPos(from, BattleV2(4, 5)));
  // Not longer than 0.00001: no direction.
  forward = BatTool::GetForwardByTowPos(from, BattleV2(1.000005f, 1));
  EXPECT_EQ(forward->x, 0.0f);
  EXPECT_EQ(forward->y, 0.0f);
  EXPECT_EQ(from.x, 1.0f);
}

TEST(BatToolGeometryTest, DeeperInACampsHalf) {
  struct Case {
    BattleV2 a, b;
    int32_t camp;
    bool deeper;
  } cases[] = {
      {{1, 3}, {0, 4}, 2, true},  {{1, 3}, {2, 3}, 2, true},  {{1, 3}, {0, 3}, 2, false}, {{1, 3}, {1, 3}, 2, false},
      {{1, 3}, {4, 2}, 2, false}, {{1, 3}, {4, 2}, 1, true},  {{1, 3}, {0, 3}, 1, true},  {{1, 3}, {2, 3}, 1, false},
      {{1, 3}, {1, 3}, 1, false}, {{1, 3}, {0, 4}, 1, false}, {{1, 3}, {4, 2}, 0, false}, {{1, 3}, {0, 4}, 3, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BatTool::IfBForAMoreLong(c.a, c.b, c.camp), c.deeper)
        << "camp " << c.camp << ": " << c.b.x << "," << c.b.y;
}

TEST(BatToolGeometryTest, AnglesFromTheFacing) {
  const BattleV2 origin(0, 0);
  struct Case {
    BattleV2 facing, to;
    float angle;
  } cases[] = {
      {{0, 1}, {1, 0}, 1.57f},              // a quarter turn clockwise
      {{0, 1}, {-1, 0}, -1.57f + 6.283f},   // anticlockwise: 6.283 added, not 2π
      {{0, 1}, {0, 1}, 0.0f},               // straight ahead
      {{0, 1}, {0, 0}, 1.57f},              // no direction: angle 0
      {{1, 0}, {0, 0.000005f}, 0.0f},       // not longer than 0.00001: no direction either
      {{0, 1}, {-1, -1}, 3.926f},           // π/2 + 3π/4 > π, not brought back
      {{0, -1}, {0, 1}, -3.141f + 6.283f},  // −π/2 − π/2
      {{-0.0f, 0}, {1, 0}, 3.141f},         // the facing's angle is atan2's: (−0, 0) is π
      {{0, 0}, {1, 0}, 0.0f},
      {{kNan, 1}, {1, 0}, 0.0f},  // not a number cuts to 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(BatTool::GetHuDuByTwoV2AndForw(c.facing, origin, c.to), c.angle)
        << "facing " << c.facing.x << "," << c.facing.y << " to " << c.to.x << "," << c.to.y;
}

TEST(BatToolGeometryTest, CellAnglesAndTheOneThatReadsXTwice) {
  const BattleV2 up(0, 1);
  // Toward a cell given as two integers.
  EXPECT_EQ(BatTool::GetHuDuByTwoV2intAndForw(up, BattleV2(0, 0), 1, 0), 1.57f);
  EXPECT_EQ(BatTool::GetHuDuByTwoV2intAndForw(up, BattleV2(2, 2), 2, 3), 0.0f);
  // From a cell: the direction is (b.x − x, b.x − y), so toward (1, 5) from (0, 0) it is (1, 1):
  // π/2 − π/4, where the direction (1, 5) would give 0.197.
  EXPECT_EQ(BatTool::GetHuDuByTwoV2intAndForw(up, 0, 0, BattleV2(1, 5)), 0.785f);
  EXPECT_EQ(BatTool::GetHuDuByTwoV2intAndForw(up, 3, 3, BattleV2(3, -7)), 1.57f);  // (0, 0): no direction
}

TEST(BatToolGeometryTest, AngleAndDotQueriesLeaveTheirScratchInTheBattlesState) {
  BatToolState state;
  BattleV2* direction = state.b_fow.get();
  const float angle = BatTool::GetHuDuByTwoV2AndForw(BattleV2(0, 1), BattleV2(1, 1), BattleV2(4, 5), &state);
  EXPECT_EQ(state.putRadiu, angle);
  EXPECT_EQ(state.b_fow.get(), direction);  // changed in place
  EXPECT_EQ(state.b_fow->x, 0.6f);
  EXPECT_EQ(state.b_fow->y, 0.8f);

  // A short offset is kept as it is; a long one normalised.
  EXPECT_EQ(BatTool::GetDotByTwoV2AndForw(BattleV2(0, 0), BattleV2(0.0009f, 0), BattleV2(-1, 0), &state), 1.0f);
  EXPECT_EQ(state.b_fow->x, 0.0009f);
  EXPECT_EQ(BatTool::GetDotByTwoV2AndForw(BattleV2(0, 0), BattleV2(0, -3), BattleV2(1, 0), &state), 0.0f);
  EXPECT_EQ(state.b_fow->y, -1.0f);
  EXPECT_EQ(state.putRadiu, angle);  // the dot query leaves the angle alone
}

TEST(BatToolGeometryTest, DotOfTheDirectionWithTheFacing) {
  struct Case {
    BattleV2 from, to, facing;
    float dot;
  } cases[] = {
      {{0, 0}, {0.0009f, 0}, {-1, 0}, 1},  // under 0.001 apart: 1 whatever the facing
      {{5, 5}, {5, 5}, {0, -1}, 1},       {{0, 0}, {0.001f, 0}, {-1, 0}, -1},  // 0.001 apart is a direction
      {{0, 0}, {3, 4}, {1, 0}, 0.6f},     {{1, 1}, {1, 4}, {0, 2}, 2},         // the facing is not normalised
  };
  for (const Case& c : cases)
    EXPECT_EQ(BatTool::GetDotByTwoV2AndForw(c.from, c.to, c.facing), c.dot) << c.to.x << "," << c.to.y;
}

TEST(BatToolGeometryTest, SectorsCompareTheDotWithTheHalfAngleCosine) {
  EXPECT_EQ(std::bit_cast<uint32_t>(BatTool::GetShanXingMinDot(90)), 0x3f3504f3u);
  EXPECT_EQ(BatTool::GetShanXingMinDot(0), 1.0f);
  EXPECT_EQ(BatTool::GetShanXingMinDot(360), -1.0f);
  // 3.1415927 is a little over π: a 120-degree sector reaches a dot just under 0.5.
  EXPECT_EQ(std::bit_cast<uint32_t>(BatTool::GetShanXingMinDot(120)), 0x3effffffu);

  const BattleV2 pos(0, 0), up(0, 1);
  struct Case {
    BattleV2 target;
    int32_t degrees;
    bool whole;  // 0 and 360 take everything
    bool inside;
  } cases[] = {
      // 0 and 360 taken whole
      {{0, -3}, 0, true, true},
      {{0, -3}, 360, true, true},
      {{3, 1}, 0, true, true},
      {{3, 0.01f}, 90, true, false},  // only 0 and 360 are
      // 360 by the dot: cos π rounds to −1 in single precision
      {{0, -3}, 360, false, true},
      // 0 by the dot: straight ahead or on the centre
      {{0, 3}, 0, false, true},
      {{0, 0}, 0, false, true},
      {{0.01f, 3}, 0, false, false},
      // exactly on the edge: 1/√2 against cos π/4, the same bits
      {{1, 1}, 90, false, true},
      {{-1, 1}, 90, false, true},
      {{1, 0.99f}, 90, false, false},
      // the dot 0 against cos π/2, a little below 0
      {{3, 0}, 180, false, true},
      {{0, -3}, 180, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BatTool::GetIfInShanXing(pos, c.target, up, c.degrees, c.whole), c.inside)
        << c.target.x << "," << c.target.y << " in " << c.degrees << (c.whole ? " whole" : "");
}

TEST(BatToolGeometryTest, BoxAndProjectileEnds) {
  const BattleV2 up(0, 1);
  struct Case {
    BattleV2 offset;
    bool box;         // centred box, every edge inside
    bool projectile;  // swept box: the back end is outside
  } cases[] = {
      // the ends: the swept box leaves its back end out
      {{0, 1}, true, true},
      {{0, -1}, true, false},
      {{0, -0.99f}, true, true},
      {{0, 1.01f}, false, false},
      {{0, -1.01f}, false, false},
      // the sides: exactly half the width across is in
      {{0.5f, 0}, true, true},
      {{-0.5f, 0}, true, true},
      {{0.51f, 0}, false, false},
      {{0.5f, 0.5f}, true, true},
      // the centre itself
      {{0, 0}, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BatTool::GetPointIfCompleteInBox(c.offset, up, 1, 2), c.box) << c.offset.x << "," << c.offset.y;
    const BattleV2 start(3, -2);
    const BattleV2 end(start.x + c.offset.x, start.y + c.offset.y);
    EXPECT_EQ(BatTool::GetLineCircular(start, end, up, 1, 2), c.projectile) << c.offset.x << "," << c.offset.y;
  }
  // The offset handed in is not changed.
  const BattleV2 offset(0, 0.5f);
  BatTool::GetPointIfCompleteInBox(offset, up, 1, 2);
  EXPECT_EQ(offset.y, 0.5f);
}

TEST(BatToolGeometryTest, DisplayLookups) {
  struct Case {
    const char* name;
    int32_t id;
    const char* sprite;  // of the id
  } cases[] = {
      {"BuffUIFX_FanJia", 15, "ZT_FANSHANG"}, {"BuffUIFX_BingDong", 11, "ZT_BINGDONG"},
      {"BuffUIFX_ChanRao", 12, "ZT_CANRAO"},  {"BuffUIFX_ZuZhou", 26, "ZT_ZUZHOU"},
      {"BuffUIFX_fanjia", -1, "ZT_BINGDONG"}, {"", -1, "ZT_BINGDONG"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BatTool::GetNumberFxIdByString(c.name), c.id) << c.name;
    EXPECT_EQ(BatTool::GetNumberFxStrById(c.id), c.sprite) << c.id;
  }
  EXPECT_EQ(BatTool::GetNumberFxStrById(99), "ZT_BINGDONG");
}

}  // namespace
}  // namespace Veyrun
