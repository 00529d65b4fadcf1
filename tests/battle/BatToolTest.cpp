/*
 * Pins down the vector class, the angle helper and the formation helpers that rest on them. The
 * first three tests call BattleV2 and BatTool directly. The last goes through the installed
 * services: the fixture installs models and battle, boots, and then AITool answers from the
 * formation map held in DataPool while the geometry seam supplies angles and distances.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/BattleServices.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "framework/tools/AITool.h"
#include "framework/tools/FormationGeometry.h"
#include "models/BattleMapModel.h"
#include "models/ModelFactory.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

TEST(BattleV2Test, OperationsMakeNewVectors) {
  auto a = std::make_shared<BattleV2>(4.0f, 1.0f);
  auto copy = a->Clone();
  // Clone returns a shared pointer, so writing through it shows that the copy has storage of its
  // own.
  copy->x = 9;
  EXPECT_EQ(a->x, 4.0f);
  // Jian3 subtracts per component: (4 - 1, 1 - 5) = (3, -4), whose length is 5.
  auto d = a->Jian3(BattleV2(1.0f, 5.0f));
  EXPECT_EQ(d->x, 3.0f);
  EXPECT_EQ(d->y, -4.0f);
  EXPECT_EQ(d->magnitude(), 5.0f);
  EXPECT_EQ(a->x, 4.0f);
}

// The angle is cut to three decimals before 6.283 is added to a negative one. For (2, 1) to (3, 2)
// that is -0.785 + 6.283 = 5.498.
TEST(BatToolTest, ZeroFacingMeasuresTheDirectionClockwiseFromPlusX) {
  const BattleV2 zero(0, 0);
  struct Case {
    BattleV2 from, to;
    float angle;
  } cases[] = {
      {{0, 0}, {3, 0}, 0.0f},     // along +x
      {{0, 0}, {0, -2}, 1.570f},  // a quarter turn clockwise
      {{1, 1}, {-4, 1}, 3.142f},  // -pi truncates to -3.141, + 6.283
      {{2, 1}, {2, 5}, 4.713f},   // -pi/2 truncates to -1.570, + 6.283
      {{2, 1}, {1, 2}, 3.927f},  {{2, 1}, {3, 2}, 5.498f}, {{2, 1}, {2, 1}, 0.0f},  // no direction
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(BatTool::GetHuDuByTwoV2AndForw(zero, c.from, c.to), c.angle) << c.to.x << "," << c.to.y;
}

TEST(BatToolTest, TheFacingAngleComesFirst) {
  // Facing +y (pi/2), target along +x: 1.5707963 truncates to 1.570.
  EXPECT_FLOAT_EQ(BatTool::GetHuDuByTwoV2AndForw(BattleV2(0, 1), BattleV2(0, 0), BattleV2(5, 0)), 1.570f);
  // Facing +x, target along +y: -1.570 + 6.283.
  EXPECT_FLOAT_EQ(BatTool::GetHuDuByTwoV2AndForw(BattleV2(1, 0), BattleV2(0, 0), BattleV2(0, 5)), 4.713f);
  // The facing's length does not matter.
  EXPECT_EQ(BatTool::GetHuDuByTwoV2AndForw(BattleV2(0, 7), BattleV2(0, 0), BattleV2(5, 0)),
            BatTool::GetHuDuByTwoV2AndForw(BattleV2(0, 1), BattleV2(0, 0), BattleV2(5, 0)));
}

class BattleServicesTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Models::Install();
    Battle::Install();
    Boot();
  }
  void TearDown() override {
    // The geometry is held statically, so it is cleared here to keep it from reaching the next
    // test.
    FormationGeometry::Set(nullptr);
    EntryTest::TearDown();
  }
};

TEST_F(BattleServicesTest, FormationHelpersUseTheFormationMapAndTheBattleGeometry) {
  EXPECT_TRUE(FormationGeometry::Installed());
  Engine::LogRecorder log;
  std::array<int32_t, 9> marks{3, 1, 1, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({0, 0}, marks), (FormationCell{0, 7}));
  DataPool::instance->battleBZMapModel->now_L = 6;
  // Refilled so that both calls start from the same nine values; only now_L differs between them.
  marks = {3, 1, 1, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({0, 0}, marks), (FormationCell{0, 5}));
  // Both cells lie sqrt(2) from (2, 1), so distance cannot separate them. The expected one has the
  // smaller angle, 3.927 against 5.498.
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{3, 2, 0}, {1, 2, 0}}), (FormationCell{1, 2}));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
  IFormationGeometry& geometry = FormationGeometry::Get();
  EXPECT_FLOAT_EQ(geometry.Angle({2, 1}, {3, 2}), 5.498f);
  EXPECT_FLOAT_EQ(geometry.Distance({0, 0}, {3, 4}), 5.0f);
}

}  // namespace
}  // namespace Veyrun
