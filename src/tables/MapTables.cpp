#include "tables/MapTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticTanSuoMapPool>;
template struct Tables::PoolMaker<StaticTanSuoFogPool>;
template struct Tables::PoolMaker<StaticTanSuoArtResourcePool>;

}  // namespace Veyrun
