#pragma once
// Tower, boss and raid tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticWuJinPool final : public Tables::MinimalPool {};
class StaticWuXianBossPool final : public Tables::MinimalPool {};
class StaticWXBossRankPool final : public Tables::MinimalPool {};
class StaticZJWXBossPool final : public Tables::MinimalPool {};
class StaticShuangMianBossPool final : public Tables::MinimalPool {};
class StaticShuangMianBossDamagePool final : public Tables::MinimalPool {};
class StaticShouLingZhanPool final : public Tables::MinimalPool {};
class StaticShouLingZhanShopPool final : public Tables::MinimalPool {};
class StaticWuJinPool2 final : public Tables::MinimalPool {};

}  // namespace Veyrun
