#pragma once
// Presentation and naming tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticMusicPool final : public Tables::MinimalPool {};
class StaticBiaoQingPool final : public Tables::MinimalPool {};
class StaticCitySetPool final : public Tables::MinimalPool {};
class StaticRandomNamePool final : public Tables::MinimalPool {};
class StaticBoxShowPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
