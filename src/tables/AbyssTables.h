#pragma once
// Abyss and race-trial tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticShenYuanPool final : public Tables::MinimalPool {};
class StaticShenYuanBuffPool final : public Tables::MinimalPool {};
class StaticShenYuanBattlePool final : public Tables::MinimalPool {};
class StaticShenYuanRewardPool final : public Tables::MinimalPool {};
class StaticShenGeShiLianBoxPool final : public Tables::MinimalPool {};
class StaticShenGeShiLianMapPool final : public Tables::MinimalPool {};
class StaticShenGeShiLianPool final : public Tables::MinimalPool {};
class StaticShenGeShiLianRewardPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
