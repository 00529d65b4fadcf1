#pragma once
// Walkable-map text and exploration map tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticTanSuoMapPool final : public Tables::MinimalPool {};
class StaticTanSuoFogPool final : public Tables::MinimalPool {};
class StaticTanSuoArtResourcePool final : public Tables::MinimalPool {};

}  // namespace Veyrun
