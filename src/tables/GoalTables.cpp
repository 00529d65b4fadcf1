#include "tables/GoalTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticMuBiaoTaskPool>;
template struct Tables::PoolMaker<StaticMuBiaoJumpPool>;
template struct Tables::PoolMaker<StaticJiTanPool>;
template struct Tables::PoolMaker<StaticJiTanOpenPool>;
template struct Tables::PoolMaker<StaticJiTanExpPool>;
template struct Tables::PoolMaker<StaticMuShenPool>;
template struct Tables::PoolMaker<StaticMuShenExpPool>;

}  // namespace Veyrun
