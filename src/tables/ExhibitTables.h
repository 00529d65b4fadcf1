#pragma once
// Exhibit tables: the pools. Their columns are not read yet; each pool counts its rows.

#include "tables/pools/TablePool.h"

namespace Veyrun {

class StaticChenLiePinTaoZhuangPool final : public Tables::MinimalPool {};
class StaticChenLiePinPool final : public Tables::MinimalPool {};
class StaticChenLiePinStarPool final : public Tables::MinimalPool {};
class StaticChenLiePinJueXingPool final : public Tables::MinimalPool {};
class StaticChenLiePinDianPool final : public Tables::MinimalPool {};

}  // namespace Veyrun
