/*
 * Checks the battle's two-component vector, above all which operations make a new vector and which
 * change the one they are called on. That difference matters because vectors are passed around as
 * shared pointers, so an in-place change reaches every holder. Results go through one exact
 * comparison helper, and operands are compared again afterwards where they must stay as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "battle/space/BattleV2.h"

namespace Veyrun {
namespace {

// Exact: the battle's arithmetic is bit-for-bit.
testing::AssertionResult Is(const BattleV2& v, float x, float y) {
  // Uses == with no tolerance, so a NaN component fails and a negative zero equals zero.
  if (v.x == x && v.y == y) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << v.x << ", " << v.y << ") is not (" << x << ", " << y << ")";
}

TEST(BattleV2Test, OperationsMakeNewVectors) {
  auto a = std::make_shared<BattleV2>(4.0f, 1.0f);
  const BattleV2 b(1.0f, 5.0f);
  auto copy = a->Clone();
  copy->x = 9;
  EXPECT_EQ(a->x, 4.0f);

  auto sum = a->Jia(b);
  // Jian2 takes the start first and the end second, so passing b and a gives a - b = (4 - 1, 1 -
  // 5). Jian3 subtracts its argument from the vector and gives the same result here.
  auto fromB = BattleV2::Jian2(b, *a);
  auto minusB = a->Jian3(b);
  auto twice = a->Cheng(2.5f);
  auto half = a->Chu(2.0f);
  EXPECT_TRUE(Is(*sum, 5, 6));
  EXPECT_TRUE(Is(*fromB, 3, -4));
  EXPECT_TRUE(Is(*minusB, 3, -4));
  EXPECT_TRUE(Is(*twice, 10, 2.5f));
  EXPECT_TRUE(Is(*half, 2, 0.5f));
  EXPECT_EQ(minusB->magnitude(), 5.0f);
  // 4 * 1 + 1 * 5 = 9.
  EXPECT_EQ(BattleV2::Dot(*a, b), 9.0f);
  // None of them touched their operands.
  EXPECT_TRUE(Is(*a, 4, 1));
  EXPECT_TRUE(Is(b, 1, 5));
}

TEST(BattleV2Test, OffsetConstructorAndInPlaceDifference) {
  // The two-vector constructor also takes start, then end: (3 - 1, 0 - 1).
  EXPECT_TRUE(Is(BattleV2(BattleV2(1, 1), BattleV2(3, 0)), 2, -1));
  EXPECT_TRUE(Is(BattleV2(), 0, 0));

  BattleV2 v(7, 7);
  v.Jian4(BattleV2(1, 2), BattleV2(4, -2));
  EXPECT_TRUE(Is(v, 3, -4));
  // The start may be the vector itself: both components are read before either is written.
  v.Jian4(v, BattleV2(10, 10));
  // The vector was (3, -4), so the result is 10 - 3 = 7 and 10 + 4 = 14.
  EXPECT_TRUE(Is(v, 7, 14));
}

TEST(BattleV2Test, DivisionByZeroIsPlainFloatDivision) {
  auto inf = BattleV2(1, -1).Chu(0.0f);
  EXPECT_EQ(inf->x, std::numeric_limits<float>::infinity());
  EXPECT_EQ(inf->y, -std::numeric_limits<float>::infinity());
  // NaN equals nothing, itself included, so it needs isnan and not a comparison.
  EXPECT_TRUE(std::isnan(BattleV2(0, 0).Chu(0.0f)->x));
}

TEST(BattleV2Test, NormalizeAndNormalizedChangeTheVectorTheyAreCalledOn) {
  struct Case {
    float x, y;
    float nx, ny;
  } cases[] = {
      {0, 0, 0, 0},        {0.00001f, 0, 0, 0},  // the length must exceed 0.00001
      {0.00002f, 0, 1, 0}, {3, 4, 0.6f, 0.8f},  {0, -2, 0, -1},
  };
  using Op = BattleV2& (BattleV2::*)();
  // Pointers to members run both names through one table, which holds them to the same behaviour,
  // although normalized sounds as if it made a copy.
  const struct {
    Op op;
    const char* name;
  } ops[] = {{&BattleV2::Normalize, "Normalize"}, {&BattleV2::normalized, "normalized"}};
  for (const auto& op : ops) {
    for (const Case& c : cases) {
      // Built anew for each case because the call overwrites it. A length of exactly 0.00001 or
      // less gives (0, 0), not the unchanged vector.
      BattleV2 v(c.x, c.y);
      BattleV2& answer = (v.*op.op)();
      EXPECT_EQ(&answer, &v) << op.name;
      EXPECT_TRUE(Is(v, c.nx, c.ny)) << op.name << " of (" << c.x << ", " << c.y << ")";
    }
  }
}

TEST(BattleV2Test, NormalizedOnASharedVectorChangesItForEveryHolder) {
  auto holder = std::make_shared<BattleV2>(3.0f, 4.0f);
  std::shared_ptr<BattleV2> other = holder;
  // A caller that needs the old value must clone before this call.
  other->normalized();
  EXPECT_TRUE(Is(*holder, 0.6f, 0.8f));
}

TEST(BattleV2Test, LerpClampsTAndMakesANewVector) {
  const BattleV2 a(1, 2);
  const BattleV2 b(5, -6);
  struct Case {
    float t, x, y;
  } cases[] = {
      {-1, 1, 2}, {0, 1, 2}, {0.25f, 2, 0}, {1, 5, -6}, {7, 5, -6},
  };
  for (const Case& c : cases) {
    // At t = 0.25 the result is 1 + 0.25 * 4 = 2 and 2 - 0.25 * 8 = 0. Below 0 the start is
    // returned, and above 1 the end.
    auto v = BattleV2::Lerp(a, b, c.t);
    EXPECT_TRUE(Is(*v, c.x, c.y)) << "t = " << c.t;
  }
  EXPECT_TRUE(Is(a, 1, 2));
  EXPECT_TRUE(Is(b, 5, -6));
}

TEST(BattleV2Test, NamedConstantsAreMadeOnceAndShared) {
  struct Case {
    const std::shared_ptr<BattleV2>& (*get)();
    float x, y;
  } cases[] = {
      {&BattleV2::zero, 0, 0},  {&BattleV2::one, 1, 1},   {&BattleV2::up, 0, 1},
      {&BattleV2::down, 0, -1}, {&BattleV2::left, -1, 0}, {&BattleV2::right, 1, 0},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.get(), nullptr);
    EXPECT_TRUE(Is(*c.get(), c.x, c.y));
    // The first get is the table's function and the second belongs to the shared pointer. Equal
    // addresses mean one shared object, so writing to a constant would change it for all its
    // users.
    EXPECT_EQ(c.get().get(), c.get().get());
  }
  // A clone is free to change.
  auto moved = BattleV2::zero()->Clone();
  moved->x = 3;
  EXPECT_TRUE(Is(*BattleV2::zero(), 0, 0));
  EXPECT_EQ(BattleV2::forward, Engine::Vector3(0, 0, 1));
  EXPECT_EQ(BattleV2::back, Engine::Vector3(0, 0, -1));
}

}  // namespace
}  // namespace Veyrun
