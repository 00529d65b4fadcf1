#pragma once
// Exploration cell tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticTanSuoNPCPool final : public Tables::MinimalPool {};
class StaticTanSuoEnemyPool final : public Tables::MinimalPool {};
class StaticTanSuoResourcePool final : public Tables::MinimalPool {};
class StaticTanSuoBuildingPool final : public Tables::MinimalPool {};
class StaticTanSuoFollowPool final : public Tables::MinimalPool {};
class StaticTanSuoMapEventPool final : public Tables::MinimalPool {};
class StaticTanSuoChuanSongPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
