#include "battle/space/BatTool.h"

#include <cmath>

#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "battle/core/DetMath.h"

namespace Veyrun {
namespace {

// Single-precision angle of (x, y); 0 for the zero vector, whatever the signs of its zeros.
float AngleOf(float x, float y) {
  if (x == 0 && y == 0) return 0;
  return static_cast<float>(DetMath::Atan2(static_cast<double>(y), static_cast<double>(x)));
}

}  // namespace

BatToolState::BatToolState() : b_fow(std::make_shared<BattleV2>(0.0f, 0.0f)) {}

std::shared_ptr<BattleV2> BatTool::GetVector2ByV2Int(const BattleV2& cell) {
  VEYRUN_HOTFIX(&BatTool::GetVector2ByV2Int, cell);
  return std::make_shared<BattleV2>(cell.x * mapFloor_L - 5, mapFloor_L * cell.y - 10);
}

Engine::Vector3 BatTool::GetVector3ByV2Int(const BattleV2& cell) {
  using Sig = Engine::Vector3 (*)(const BattleV2&);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&BatTool::GetVector3ByV2Int), "BatTool.GetVector3ByV2Int", cell);
  return Engine::Vector3(cell.x * mapFloor_L - 5, 0, mapFloor_L * cell.y - 10);
}

Engine::Vector3 BatTool::GetVector3ByV2Int(Engine::Vector2 cell) {
  using Sig = Engine::Vector3 (*)(Engine::Vector2);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&BatTool::GetVector3ByV2Int), "BatTool.GetVector3ByV2IntOfVector2", cell);
  return Engine::Vector3(cell.x * mapFloor_L - 5, 0, cell.y * mapFloor_L - 10);
}

Engine::Vector3 BatTool::GetV3ByV2(const BattleV2& pos) {
  VEYRUN_HOTFIX(&BatTool::GetV3ByV2, pos);
  return Engine::Vector3(pos.x, 0, pos.y);
}

int32_t BatTool::GetIntPosFiveEightByCamPos(float p_x, float p_y) {
  VEYRUN_HOTFIX(&BatTool::GetIntPosFiveEightByCamPos, p_x, p_y);
  if (p_y > 550 || p_x < -250 || p_x > 250 || p_y < -350) return -1;
  // NaN fails every bound test above; it is no point of the board.
  if (std::isnan(p_x) || std::isnan(p_y)) return -1;
  const int32_t column = (BattleMath::ToInt32(p_x) + 250) / 100;
  const int32_t row = (BattleMath::ToInt32(p_y) + 350) / 100;
  return row * 5 + column;
}

float BatTool::GetHuDuByTwoV2AndForw(const BattleV2& facing, const BattleV2& from, const BattleV2& to) {
  VEYRUN_HOTFIX(&BatTool::GetHuDuByTwoV2AndForw, facing, from, to);
  std::shared_ptr<BattleV2> direction = to.Jian3(from);
  const float length = direction->magnitude();
  if (length > 0) {
    direction->x = direction->x / length;
    direction->y = direction->y / length;
  }
  const float angle = AngleOf(facing.x, facing.y) - AngleOf(direction->x, direction->y);
  // Truncation toward zero is exact; the scaling and the division round once each.
  float result = std::trunc(angle * 1000.0f) / 1000.0f;
  if (result < 0) result += 6.283f;
  return result;
}

}  // namespace Veyrun
