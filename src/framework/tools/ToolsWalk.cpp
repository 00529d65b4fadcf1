/*
 * Works out where a unit should step in relation to an enemy, from positions alone or with the
 * grid's walkable test. Both methods only compute a point and move nothing.
 */
#include "base/HotFix.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/tools/Tools.h"

namespace Veyrun {

Engine::Vector3 Tools::GetCanMovePoint(const AStarSpace::AStarPath& astar, Engine::Vector3 hitPoint, Engine::Vector3 my,
                                       Engine::Vector3 followEnemy) {
  VEYRUN_HOTFIX(&Tools::GetCanMovePoint, astar, hitPoint, my, followEnemy);
  // 64-bit values keep the corner sums below from overflowing.
  const int64_t hx = AStarSpace::TruncCell(hitPoint.x), hz = AStarSpace::TruncCell(hitPoint.z);
  const int64_t c = astar.cellWidth;
  const int32_t sx = my.x < followEnemy.x ? -1 : 1;
  const int32_t sz = my.z > followEnemy.z ? 1 : -1;
  const int32_t corners[4][2] = {{sx, sz}, {sx, -sz}, {-sx, sz}, {-sx, -sz}};
  // With the enemy at greater x and at equal or greater z, rings 2 to 5 are tried, otherwise 1 to
  // 3. For hit point (10, 20), cell width 2, my (0, 0) and enemy (5, 5), the first corner tried is
  // (6, 16).
  const bool wide = my.x < followEnemy.x && my.z <= followEnemy.z;
  int64_t x = hx, z = hz;
  for (int32_t l = wide ? 2 : 1; l <= (wide ? 5 : 3); ++l) {
    for (const auto& corner : corners) {
      x = hx + corner[0] * l * c;
      z = hz + corner[1] * l * c;
      // CanMove takes 32-bit cells, so a corner outside that range counts as blocked instead of
      // being narrowed.
      const bool fits = x >= INT32_MIN && x <= INT32_MAX && z >= INT32_MIN && z <= INT32_MAX;
      if (fits && astar.CanMove(static_cast<int32_t>(x), static_cast<int32_t>(z)))
        return {static_cast<float>(x), 0, static_cast<float>(z)};
    }
  }
  return {static_cast<float>(x), 0, static_cast<float>(z)};
}

Engine::Vector3 Tools::GetCanMovePoint2(Engine::Vector3 checkV3, int32_t cellWid, Engine::Vector3 my,
                                        Engine::Vector3 followEnemy, bool meActive) {
  VEYRUN_HOTFIX(&Tools::GetCanMovePoint2, checkV3, cellWid, my, followEnemy, meActive);
  // Equal z takes the minus side.
  const float x = my.z > followEnemy.z ? my.x + static_cast<float>(cellWid) : my.x - static_cast<float>(cellWid);
  return {x, checkV3.y, checkV3.z};
}

}  // namespace Veyrun
