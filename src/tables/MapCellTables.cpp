#include "tables/MapCellTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticTanSuoNPCPool>;
template struct Tables::PoolMaker<StaticTanSuoEnemyPool>;
template struct Tables::PoolMaker<StaticTanSuoResourcePool>;
template struct Tables::PoolMaker<StaticTanSuoBuildingPool>;
template struct Tables::PoolMaker<StaticTanSuoFollowPool>;
template struct Tables::PoolMaker<StaticTanSuoMapEventPool>;
template struct Tables::PoolMaker<StaticTanSuoChuanSongPool>;

}  // namespace Veyrun
