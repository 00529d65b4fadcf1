#pragma once
// Tutorial tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticGuidePool final : public Tables::MinimalPool {};
class StaticBattleGuidePool final : public Tables::MinimalPool {};
class StaticTanSuoGuidePool final : public Tables::MinimalPool {};
class StaticGuideOpenPool final : public Tables::MinimalPool {};
class StaticGuideStepPool final : public Tables::MinimalPool {};
class StaticBuZhenGuidePool final : public Tables::MinimalPool {};

}  // namespace Veyrun
