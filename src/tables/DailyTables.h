#pragma once
// Daily dungeon and task tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticEverydayTaskPool final : public Tables::MinimalPool {};
class StaticEverydayFuBenEnemyPool final : public Tables::MinimalPool {};
class StaticEverydayFuBenPool final : public Tables::MinimalPool {};
class StaticEverydayFuBenResourcePool final : public Tables::MinimalPool {};

}  // namespace Veyrun
