#include "tables/DailyTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticEverydayTaskPool>;
template struct Tables::PoolMaker<StaticEverydayFuBenEnemyPool>;
template struct Tables::PoolMaker<StaticEverydayFuBenPool>;
template struct Tables::PoolMaker<StaticEverydayFuBenResourcePool>;

}  // namespace Veyrun
