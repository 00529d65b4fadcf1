#pragma once
// Buff and summon tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticBuffPool final : public Tables::MinimalPool {};
class StaticZhaoHuanPool final : public Tables::MinimalPool {};
class StaticBattleBuffPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
