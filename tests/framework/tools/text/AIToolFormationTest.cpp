#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "framework/tools/geometry/FormationGeometry.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// Lines of the formation map set by the test; plain geometry otherwise.
class TestGeometry final : public IFormationGeometry {
 public:
  int32_t FormationLines() override { return lines; }
  float Distance(FormationCell from, FormationCell to) override { return plain.Distance(from, to); }
  float Angle(FormationCell from, FormationCell to) override { return plain.Angle(from, to); }
  int32_t lines = 8;
  IFormationGeometry& plain = FormationGeometrySeam::Get();
};

class AIToolFormationTest : public ::testing::Test {
 protected:
  void SetUp() override { FormationGeometrySeam::Set(&geometry); }
  void TearDown() override { FormationGeometrySeam::Set(nullptr); }
  TestGeometry geometry;
};

TEST_F(AIToolFormationTest, ACellBeyondLineThreeComesBackUnchangedAndRetBlUntouched) {
  const std::vector<FormationFighter> enemies{{1, 6, 0}, {2, 7, 0}};
  const std::vector<FormationFighter> ours{{2, 4, 3}};
  for (bool initial : {true, false}) {
    for (bool assault : {true, false}) {
      bool retBl = initial;
      EXPECT_EQ(AITool::GetShowPosWhenHeroBuZhen(assault, {2, 4}, enemies, ours, retBl), (FormationCell{2, 4}));
      EXPECT_EQ(retBl, initial);
    }
  }
}

TEST_F(AIToolFormationTest, AnAssaultHeroLeapsToTheFarthestEmptyLineOfItsColumn) {
  // Column 1: the hero at line 0, a friend at line 1, an enemy at line 7; lines 0–7.
  const std::vector<FormationFighter> enemies{{1, 7, 0}, {0, 6, 0}};
  const std::vector<FormationFighter> ours{{1, 0, 3}, {1, 1, 0}};
  bool retBl = false;
  EXPECT_EQ(AITool::GetShowPosWhenHeroBuZhen(true, {1, 0}, enemies, ours, retBl), (FormationCell{1, 6}));
  EXPECT_TRUE(retBl);
  // With a map of 5 lines the farthest empty line is 4.
  geometry.lines = 5;
  retBl = false;
  EXPECT_EQ(AITool::GetShowPosWhenHeroBuZhen(true, {1, 0}, {{1, 3, 0}}, ours, retBl), (FormationCell{1, 4}));
  EXPECT_TRUE(retBl);
}

TEST_F(AIToolFormationTest, AssaultHeroesOfOneColumnTakeTheFarLinesInTurn) {
  // Heroes at lines 0 and 2; empty lines 7 and 6 (a mark of 1 elsewhere). The hero at line 0
  // takes line 7, so the one at line 2 gets line 6.
  std::array<int32_t, 9> marks{3, 1, 3, 1, 1, 1, 0, 0, 1};
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({0, 2}, marks), (FormationCell{0, 6}));
  EXPECT_EQ(marks, (std::array<int32_t, 9>{0, 1, 0, 1, 1, 1, 3, 3, 1}));
  // No empty line: nobody moves.
  std::array<int32_t, 9> full{3, 1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({0, 0}, full), (FormationCell{0, 0}));
}

TEST_F(AIToolFormationTest, MoreLinesThanMarksStayWithinTheMarks) {
  geometry.lines = 12;
  std::array<int32_t, 9> marks{3, 1, 1, 1, 1, 1, 1, 1, 0};
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({4, 0}, marks), (FormationCell{4, 8}));
}

TEST_F(AIToolFormationTest, ANonAssaultHeroFacesTheNearestEnemyTiesByTheSmallerAngle) {
  bool retBl = true;
  // No enemies: its own cell; one enemy: that one, whatever its duty.
  EXPECT_EQ(AITool::GetShowPosWhenHeroBuZhen(false, {2, 1}, {}, {}, retBl), (FormationCell{2, 1}));
  EXPECT_FALSE(retBl);
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{4, 7, 3}}), (FormationCell{4, 7}));
  // The assault enemy at (2, 5) is nearest but not a candidate while others exist.
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{0, 6, 0}, {2, 5, 3}, {3, 6, 0}}), (FormationCell{3, 6}));
  // Equal distances: (1, 2) lies at 3.927 rad clockwise, (3, 2) at 5.498; the smaller wins in
  // either order.
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{3, 2, 0}, {1, 2, 0}}), (FormationCell{1, 2}));
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{1, 2, 0}, {3, 2, 0}}), (FormationCell{1, 2}));
  // Only assault enemies: all of them are candidates.
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{0, 7, 3}, {2, 4, 3}}), (FormationCell{2, 4}));
}

TEST(AIToolFormationFallbackTest, WithoutTheBattleLibraryAPlainGeometryAnswersWithALogLine) {
  FormationGeometrySeam::Set(nullptr);
  Engine::LogRecorder log;
  EXPECT_EQ(AITool::GetShowPosesWhenHeroBuZhen({2, 1}, {{3, 2, 0}, {1, 2, 0}}), (FormationCell{1, 2}));
  EXPECT_TRUE(log.Contains("the battle library is not installed"));
  EXPECT_FALSE(FormationGeometrySeam::Installed());
  std::array<int32_t, 9> marks{3, 1, 1, 1, 1, 1, 1, 0, 0};
  // The fallback's map has 8 lines.
  EXPECT_EQ(AITool::GetShowPosesWhenBuZhenOfTuXi({0, 0}, marks), (FormationCell{0, 7}));
}

}  // namespace
}  // namespace Veyrun
