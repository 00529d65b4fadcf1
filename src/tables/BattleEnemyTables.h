#pragma once
// Battle enemy and battle map tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticGameMapPool final : public Tables::MinimalPool {};
class StaticBattleEnemyPool final : public Tables::MinimalPool {};
class StaticEnemyShuXingPool final : public Tables::MinimalPool {};
class StaticFuBenPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
