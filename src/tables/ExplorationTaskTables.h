#pragma once
// Exploration task and progress tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticTanSuoTaskPool final : public Tables::MinimalPool {};
class StaticTanSuoSelfTalkPool final : public Tables::MinimalPool {};
class StaticTanSuoProgressPool final : public Tables::MinimalPool {};
class StaticTanSuoTaskHuiGuPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
