#pragma once
// The shown rules of the exploration cells that code outside the cell refresh reads too.

#include <cstdint>
#include <vector>

namespace Veyrun {

class TanSuoMapVo;
struct StaticTanSuoEnemyVo;

// Whether the enemy row has a cell on its map for that progress: the finished tasks and the map's
// record (null reads as a map with nothing killed).
bool TanSuoEnemyShown(const StaticTanSuoEnemyVo& row, const std::vector<int32_t>& finishedTaskIds,
                      const TanSuoMapVo* map);

}  // namespace Veyrun
