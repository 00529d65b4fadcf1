#include "tables/GuideTables.h"

namespace Veyrun {

// The makers of this file's pools compile here, once.
template struct Tables::PoolMaker<StaticGuidePool>;
template struct Tables::PoolMaker<StaticBattleGuidePool>;
template struct Tables::PoolMaker<StaticTanSuoGuidePool>;
template struct Tables::PoolMaker<StaticGuideOpenPool>;
template struct Tables::PoolMaker<StaticGuideStepPool>;
template struct Tables::PoolMaker<StaticBuZhenGuidePool>;

}  // namespace Veyrun
