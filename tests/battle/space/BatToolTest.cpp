/*
 * Checks the arithmetic under the battle queries: cell to logic and world positions, board point
 * to cell index, and the truncated clockwise angle. These are pure functions tested against tables
 * of exact values. A second group installs the model and battle layers and checks that the
 * formation helpers reach the same geometry through its seam. With the developer tools built in, a
 * last test covers the bench model's lookup of main skills by camp and level.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleServices.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleMapModel.h"
#include "battle/space/BattleV2.h"
#include "core/DataPool.h"
#include "framework/tools/geometry/FormationGeometry.h"
#include "framework/tools/text/AITool.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/TableTestSupport.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

// Exact: the battle's arithmetic is bit-for-bit.
testing::AssertionResult Is(const BattleV2& v, float x, float y) {
  // Plain equality has no tolerance. It treats −0 and +0 as equal, and a NaN component fails the
  // check.
  if (v.x == x && v.y == y) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << v.x << ", " << v.y << ") is not (" << x << ", " << y << ")";
}

testing::AssertionResult Is(const Engine::Vector3& v, float x, float y, float z) {
  if (v.x == x && v.y == y && v.z == z) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << v.x << ", " << v.y << ", " << v.z << ") is not (" << x << ", " << y
                                     << ", " << z << ")";
}

// The comparison is made in double so that the digits of the float show. 1.0f / 30.0f is a
// different float, about 0.0333333351, and using it would shift whatever is timed in frames.
TEST(BatToolTest, AFrameIsTheSinglePrecisionValueOf0_033333) {
  EXPECT_EQ(static_cast<double>(BatTool::normalFrameTime), 0.03333299979567528);
  EXPECT_NE(BatTool::normalFrameTime, 1.0f / 30.0f);
}

// A cell maps to ((column − 2) × 2.5, (row − 4) × 2.5), so (4, 7) gives (5, 7.5). Rows −1 and 8
// convert by the same formula, without clamping.
TEST(BatToolTest, CellsConvertToTheirCentres) {
  struct Case {
    float column, row;
    float x, y;
  } cases[] = {
      {0, 0, -5, -10}, {2, 4, 0, 0}, {4, 7, 5, 7.5f}, {4, 8, 5, 10}, {2, -1, 0, -12.5f},
  };
  for (const Case& c : cases) {
    const BattleV2 cell(c.column, c.row);
    std::shared_ptr<BattleV2> logic = BatTool::GetVector2ByV2Int(cell);
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(Is(*logic, c.x, c.y)) << "cell " << c.column << "," << c.row;
    // The world has the logic y as its depth, on the ground.
    EXPECT_TRUE(Is(BatTool::GetVector3ByV2Int(cell), c.x, 0, c.y));
    EXPECT_TRUE(Is(BatTool::GetVector3ByV2Int(Engine::Vector2(c.column, c.row)), c.x, 0, c.y));
    EXPECT_TRUE(Is(BatTool::GetV3ByV2(*logic), c.x, 0, c.y));
  }
  // Each answer is a vector of its own.
  EXPECT_NE(BatTool::GetVector2ByV2Int(BattleV2(0, 0)), BatTool::GetVector2ByV2Int(BattleV2(0, 0)));
}

TEST(BatToolTest, BoardPointsGiveTheCellIndexUnderThem) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x, y;
    int32_t index;
  } cases[] = {
      {0, 0, 17},           {-250, -350, 0}, {250, 550, 50},  // the far edges are inside, past the last cell
      {249.9f, 549.9f, 44}, {250.5f, 0, -1}, {-250.5f, 0, -1}, {0, -350.1f, -1}, {0, 550.1f, -1}, {-249.9f, -349.9f, 0},
      {-150.5f, 0, 16},  // truncated toward zero, not floored
      {49.6f, 0, 17},    // truncated, not rounded
      {nan, 0, -1},         {0, nan, -1},    {nan, nan, -1},   {inf, 0, -1},     {0, -inf, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(BatTool::GetIntPosFiveEightByCamPos(c.x, c.y), c.index) << c.x << "," << c.y;
}

// The result is the facing's angle minus the direction's, cut to three decimals, plus 6.283 when
// negative. From (2, 1) to (1, 2) the direction is 2.356, so −2.356 + 6.283 = 3.927.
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

// A zero facing is not a special case that yields 0: its signed zeros reach the arctangent and can
// turn the result by half a circle. Replacing −0 with +0 on the way would change these answers.
TEST(BatToolTest, TheSignsOfAZeroFacingCountAsInTheArctangent) {
  // atan2 of a zero vector is ±0 or ±pi by the signs of its zeros; a zero direction normalises to
  // (+0, +0), whose angle is 0.
  struct Case {
    BattleV2 facing;
    float angle;
  } cases[] = {
      {{0.0f, 0.0f}, 0.0f},
      {{0.0f, -0.0f}, 0.0f},
      {{-0.0f, 0.0f}, 3.141f},   // pi truncates to 3.141
      {{-0.0f, -0.0f}, 3.142f},  // -pi truncates to -3.141, + 6.283
  };
  for (const Case& c : cases) {
    const float toPlusX = BatTool::GetHuDuByTwoV2AndForw(c.facing, BattleV2(0, 0), BattleV2(1, 0));
    const float noDirection = BatTool::GetHuDuByTwoV2AndForw(c.facing, BattleV2(2, 1), BattleV2(2, 1));
    // The sign bits are printed to tell the cases apart on failure, since all four facings compare
    // equal.
    EXPECT_EQ(toPlusX, c.angle) << std::signbit(c.facing.x) << std::signbit(c.facing.y);
    EXPECT_EQ(noDirection, c.angle) << std::signbit(c.facing.x) << std::signbit(c.facing.y);
  }
}

// Subtracting in the other order would exchange the first two answers, 1.570 and 4.713.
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
  // Both layers are installed before Boot runs, so that the booted program finds them.
  void SetUp() override {
    EntryTest::SetUp();
    modelLayer = Models::Install();
    battle = Battle::Install();
    Boot();
  }
  // The battle layer ends before the base teardown and the model layer after it, so the models are
  // still installed while the base fixture cleans up.
  void TearDown() override {
    battle.End();
    EntryTest::TearDown();
    modelLayer.End();
  }
  InstallScope modelLayer;
  InstallScope battle;
};

TEST_F(BattleServicesTest, FormationHelpersUseTheFormationMapAndTheBattleGeometry) {
  EXPECT_TRUE(FormationGeometrySeam::Installed());
  Engine::LogRecorder log;
  std::array<int32_t, 9> marks{3, 1, 1, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({0, 0}, marks), (FormationCell{0, 7}));
  DataPool::instance->models->battleBZMapModel->now_L = 6;
  // The marks are set afresh, so the second answer cannot depend on anything the first call left
  // in the array.
  marks = {3, 1, 1, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({0, 0}, marks), (FormationCell{0, 5}));
  // Both cells are equally far from (2, 1). Their angles are 5.498 for (3, 2) and 3.927 for (1,
  // 2), and the smaller one is answered although it is listed second.
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{3, 2, 0}, {1, 2, 0}}), (FormationCell{1, 2}));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
  IFormationGeometry& geometry = FormationGeometrySeam::Get();
  EXPECT_FLOAT_EQ(geometry.Angle({2, 1}, {3, 2}), 5.498f);
  EXPECT_FLOAT_EQ(geometry.Distance({0, 0}, {3, 4}), 5.0f);
  // Without the formation map the lines are a fresh map's, and that is logged.
  DataPool::instance->models->battleBZMapModel.reset();
  EXPECT_EQ(geometry.FormationLines(), 8);
  EXPECT_EQ(log.Count("no formation map model"), 1u);
}

#if VEYRUN_DEV_TOOLS
// One main-skill line: id, level, and the defaults of every other column.
std::string MainSkillLine(int32_t id, int32_t level) {
  // Fields are joined with commas and not quoted, so a value holding a comma would shift the
  // columns after it. Lists inside a field use the bar instead.
  std::vector<std::string> c = {std::to_string(id),
                                std::to_string(level),
                                "0|0",
                                "0|0",
                                "name",
                                "desc",
                                "icon",
                                "1",
                                "0",
                                "300",
                                "60",
                                "0",
                                "5",
                                "0",
                                "0",
                                "7",
                                "",
                                "null",
                                "0",
                                "ani",
                                "1",
                                "0|100|120",
                                "1",
                                "next"};
  std::string line;
  for (size_t i = 0; i < c.size(); ++i) line += (i ? "," : "") + c[i];
  return line + "\r\n";
}

TEST(BattleCeShiModelTest, MainSkillsAreTheCampsRowsAtTheBenchLevel) {
  // The model is handed no table, yet its answers change with this store, so the store must stay
  // alive while the model is asked.
  StaticDataPool store;
  Tables::TableReport report("Config/SkillMain");
  store.staticMainSkillPool = Tables::Testing::LoadPool<StaticMainSkillPool>(
      MainSkillLine(60001, 1) + MainSkillLine(60001, 2) + MainSkillLine(60002, 1) + MainSkillLine(60002, 2) +
          MainSkillLine(60002, 3),
      report);
  ASSERT_TRUE(report.empty());
  BattleCeShiModel model;
  // 60009 has no row, and the 0 entries below match none either; such slots are skipped without
  // leaving a gap in the answer. 60002 also has a row at level 3, so the level must match exactly
  // and the highest is not taken.
  model.camp1MainSkiIds = {60002, 60009, 60001};
  model.camp2MainSkiIds = {60001, 0, 0};
  model.ceShiMainSkiLv = 2;

  struct Case {
    int camp;
    std::vector<std::pair<int32_t, int32_t>> rows;  // id, level
  } cases[] = {
      {1, {{60002, 2}, {60001, 2}}},  // slot order; an id the table lacks is left out
      {2, {{60001, 2}}},
      // Any camp but 1 reads camp 2's slots.
      {0, {{60001, 2}}},
      {3, {{60001, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& row : model.GetMainSkillVoListByCamp(c.camp)) got.emplace_back(row->id, row->level);
    EXPECT_EQ(got, c.rows) << "camp " << c.camp;
  }

  // The rows outlive a reload of the table.
  auto held = model.GetMainSkillVoListByCamp(2);
  store.staticMainSkillPool.reset();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0]->id, 60001);
  EXPECT_TRUE(model.GetMainSkillVoListByCamp(1).empty());
}
#endif

}  // namespace
}  // namespace Veyrun
