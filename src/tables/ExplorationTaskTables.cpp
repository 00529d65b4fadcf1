#include "tables/ExplorationTaskTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticTanSuoTaskPool>;
template struct Tables::PoolMaker<StaticTanSuoSelfTalkPool>;
template struct Tables::PoolMaker<StaticTanSuoProgressPool>;
template struct Tables::PoolMaker<StaticTanSuoTaskHuiGuPool>;

}  // namespace Veyrun
