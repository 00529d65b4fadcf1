#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/pathfinding/AStarPath.h"
#include "framework/tools/Tools.h"

namespace Veyrun {
namespace {

// 20 by 20 cells of 10 units, all blocked except `open` (cell x, cell y pairs). The grid's rows
// are the world's z here, as the battle maps pass it.
std::shared_ptr<AStarSpace::AStarPath> Grid(std::initializer_list<std::pair<int, int>> open) {
  std::string walk(400, '1');
  for (auto [x, y] : open) walk[y * 20 + x] = '0';
  return std::make_shared<AStarSpace::AStarPath>(
      std::make_shared<AStarSpace::Map>(20, 20, 10, 10, walk, "", "", false));
}

TEST(ToolsWalkTest, CornersAwayFromTheEnemyFirstThenZXAndBothFlipped) {
  const Engine::Vector3 hit{100.7f, 3, 100.2f};                     // cell (10, 10); truncated to (100, 100)
  const Engine::Vector3 my{50, 0, 80}, enemyRightBelow{60, 0, 70};  // x: −, z: +
  const struct {
    std::initializer_list<std::pair<int, int>> open;
    Engine::Vector3 expected;
  } cases[] = {
      {{{9, 11}, {9, 9}, {11, 11}, {11, 9}}, {90, 0, 110}},  // away from the enemy
      {{{9, 9}, {11, 11}, {11, 9}}, {90, 0, 90}},            // z flipped
      {{{11, 11}, {11, 9}}, {110, 0, 110}},                  // x flipped
      {{{11, 9}}, {110, 0, 90}},                             // both
      {{{8, 12}, {11, 9}}, {110, 0, 90}},                    // ring 1 before ring 2
      {{{7, 13}}, {70, 0, 130}},                             // ring 3
      {{{6, 14}}, {130, 0, 70}},  // none walkable: the last corner tested (ring 3, both flipped)
  };
  for (const auto& c : cases) {
    const auto astar = Grid(c.open);
    EXPECT_EQ(Tools::GetCanMovePoint(*astar, hit, my, enemyRightBelow), c.expected);
  }
}

TEST(ToolsWalkTest, RingsTwoToFiveWhenLeftOfAndNotAboveTheEnemy) {
  const Engine::Vector3 hit{100, 0, 100};
  const Engine::Vector3 my{50, 0, 70}, enemy{60, 0, 70};  // x: −, z: − (equal z)
  EXPECT_EQ(Tools::GetCanMovePoint(*Grid({{9, 9}, {8, 8}}), hit, my, enemy), Engine::Vector3(80, 0, 80))
      << "ring 1 is skipped";
  EXPECT_EQ(Tools::GetCanMovePoint(*Grid({{15, 15}}), hit, my, enemy), Engine::Vector3(150, 0, 150));
  EXPECT_EQ(Tools::GetCanMovePoint(*Grid({}), hit, my, enemy), Engine::Vector3(150, 0, 150))
      << "the last corner tested, ring 5";
  // Right of the enemy: rings 1 to 3 with x sign +.
  EXPECT_EQ(Tools::GetCanMovePoint(*Grid({{11, 9}}), hit, enemy + Engine::Vector3(20, 0, 0), enemy),
            Engine::Vector3(110, 0, 90));
}

TEST(ToolsWalkTest, SecondPointStepsOneCellAwayByZ) {
  const Engine::Vector3 check{1, 2, 3};
  EXPECT_EQ(Tools::GetCanMovePoint2(check, 10, {50, 0, 80}, {0, 0, 70}, true), Engine::Vector3(60, 2, 3));
  EXPECT_EQ(Tools::GetCanMovePoint2(check, 10, {50, 0, 70}, {0, 0, 70}, false), Engine::Vector3(40, 2, 3));
}

}  // namespace
}  // namespace Veyrun
