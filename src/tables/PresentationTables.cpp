#include "tables/PresentationTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticMusicPool>;
template struct Tables::PoolMaker<StaticBiaoQingPool>;
template struct Tables::PoolMaker<StaticCitySetPool>;
template struct Tables::PoolMaker<StaticRandomNamePool>;
template struct Tables::PoolMaker<StaticBoxShowPool>;

}  // namespace Veyrun
